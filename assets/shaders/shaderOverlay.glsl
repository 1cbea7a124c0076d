#version 330 core
// Lights the picture with an overlay blend: mid-grey changes nothing, black and white stay as they are.

uniform sampler2D picture;
uniform sampler2D texOverlay;

in vec2 uv;
in vec4 tint;
out vec4 colour;

void main() {
  vec4 base = tint * texture(picture, uv);
  vec4 light = texture(texOverlay, uv);
  // Both halves of the blend move a value by its distance from the nearer end of the range. Colours are
  // premultiplied, so the light's alpha already weighs the move.
  vec3 room = min(base.rgb, base.a - base.rgb);
  colour = vec4(base.rgb + room * (2.0 * light.rgb - light.a), base.a);
}
