#version 330 core
// Pulls red and blue apart. They are scaled about the top left corner, so the fringes grow towards the bottom right.

uniform sampler2D picture;
uniform float aberrationStrength;
uniform float centerBuffer;
uniform float vignetteStrength;

in vec2 uv;
in vec4 tint;
out vec4 colour;

void main() {
  float fromCentre = distance(uv, vec2(0.5));
  float spread = max(fromCentre - centerBuffer, 0.0) * 0.02 * aberrationStrength;
  vec4 texel = texture(picture, uv);
  texel.r = texture(picture, uv * (1.0 + spread)).r;
  texel.b = texture(picture, uv * (1.0 - spread)).b;
  colour = tint * vec4(texel.rgb * (1.0 - fromCentre * vignetteStrength), texel.a);
}
