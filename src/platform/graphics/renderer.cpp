/*
 * Drawings become OpenGL calls in two stages: first the surfaces that a drawing takes its pixels
 * from are rendered into targets of their own, then its batches are played into the framebuffer
 * that is bound. A target is found again for as long as its drawing lives, so an unchanged surface
 * costs nothing in the next frame. The vertex array and both buffers are bound once, in the
 * constructor, and uploads and draw calls rely on their staying bound.
 */
#include "platform/graphics/renderer.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>

#include "platform/graphics/cutting.hpp"
#include "platform/graphics/graphics.hpp"

namespace ixla::engine {
namespace {

constexpr const char* plain_code = R"(#version 330 core
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 colour;

void main() { colour = tint * texture(picture, uv); })";

// Every texel stays a flat square; only the one window pixel that straddles two of them is mixed.
constexpr const char* enlarging_code = R"(#version 330 core
uniform sampler2D picture;
uniform float zoom;
in vec2 uv;
out vec4 colour;

void main() {
  vec2 size = vec2(textureSize(picture, 0));
  vec2 seam = floor(uv * size + 0.5);
  colour = texture(picture, (seam + clamp((uv * size - seam) * zoom, -0.5, 0.5)) / size);
})";

// Two triangles that share the diagonal from corner 0 to corner 2; the corners run round the quad.
constexpr std::array<GLuint, 6> quad_indices{0, 1, 2, 0, 2, 3};

GlName new_buffer() {
  return generate(glGenBuffers, [](GLuint name) { glDeleteBuffers(1, &name); });
}

void describe_attribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Anything but floats is normalised, so a tint byte of 255 reaches the shader as 1.
  glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Corner), reinterpret_cast<void*>(offset));
}

void clear(Pixel backdrop) {
  glClearColor(backdrop.red / 255.F, backdrop.green / 255.F, backdrop.blue / 255.F, backdrop.alpha / 255.F);
  glClear(GL_COLOR_BUFFER_BIT);
}

bool has_opaque_tints(const Quad& quad) {
  return std::ranges::all_of(quad, [](const Corner& corner) { return corner.tint.is_opaque(); });
}

/// A first quad with nothing under it needs no blending.
bool starts_on_nothing(const Drawing& drawing) {
  // With two quads the second might lie over the first and would have to blend with it. The list
  // of batches must not be empty.
  return drawing.backdrop == Pixel{} && drawing.batches.front().quads == 1;
}

}  // namespace

Box fit_picture(int windowWidth, int windowHeight) {
  // A picture of 320 by 240 in a window of 800 by 480 becomes 640 by 480, with 80 pixels free on
  // either side. The lower limit of 1 keeps a window without area from giving an empty box.
  const int width = std::max(1, std::min(windowWidth, windowHeight * picture_width / picture_height));
  const int height = std::max(1, std::min(windowHeight, windowWidth * picture_height / picture_width));
  const int left = (windowWidth - width) / 2;
  const int top = (windowHeight - height) / 2;
  return {left, top, left + width - 1, top + height - 1};
}

Renderer::Renderer(const Pictures& pictures)
    : plain_("the plain shader", plain_code),
      enlarging_("the enlarging shader", enlarging_code),
      atlas_(Atlas::width, pictures.atlas().height()),
      nothing_(1, 1),
      sheets_(pictures),
      layout_(generate(glGenVertexArrays, [](GLuint name) { glDeleteVertexArrays(1, &name); })),
      corners_(new_buffer()),
      indices_(new_buffer()) {
  // The order is kept, as a batch names its shader by index.
  for (const auto& [file, code] : pictures.shaders()) programs_.emplace_back(file, code);
  for (const Atlas::Piece& piece : pictures.atlas().pieces()) atlas_.paste(piece.pixels, piece.x, piece.y);
  nothing_.paste(Image(1, 1), 0, 0);
  // The vertex array comes first because it records the index buffer and the attributes bound
  // after it; an attribute in turn takes the array buffer bound at that moment.
  glBindVertexArray(layout_.get());
  glBindBuffer(GL_ARRAY_BUFFER, corners_.get());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.get());
  describe_attribute(0, 2, GL_FLOAT, offsetof(Corner, x));
  describe_attribute(1, 2, GL_FLOAT, offsetof(Corner, u));
  describe_attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, tint));
  // Colours are already multiplied by their alpha, so the source is added as it is.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

void Renderer::show(const Texture& frame, unsigned framebuffer, int width, int height) {
  begin_frame();
  const Box place = fit_picture(width, height);
  const bool fitsExactly = frame && place.width() == frame->width && place.height() == frame->height;
  // At its exact size the frame is played straight into the window, without a target between.
  // Either way, rendering comes before the window's framebuffer is bound, because it binds targets
  // of its own.
  if (fitsExactly) {
    render_sources(*frame);
  } else if (frame) {
    render(frame);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // OpenGL counts rows from the bottom: in a window 480 high, a picture whose last row is 449
  // starts at 30.
  glViewport(place.left, height - 1 - place.bottom, place.width(), place.height());
  const bool hasBars = place.width() < width || place.height() < height;
  // A null frame never fits exactly, so the first test keeps it from being dereferenced. Clearing
  // ignores the viewport and blackens the bars as well.
  if (!fitsExactly || hasBars || needs_clearing(*frame)) clear({});
  if (fitsExactly) {
    play(*frame, Rows::upwards);
  } else if (frame) {
    enlarge(frame, place);
  }
}

Image Renderer::read(const Texture& frame) {
  begin_frame();
  if (!frame) return {picture_width, picture_height, {0, 0, 0, 255}};
  const GlTarget& target = render(frame);
  Image image(target.texture().width(), target.texture().height());
  target.bind();
  // Targets hold their top row first, so the rows arrive in the image's order and need no flip.
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // A premultiplied colour over black is the colour itself, so only the alpha has to change.
  for (Pixel& pixel : image.pixels) pixel.alpha = 255;
  return image;
}

void Renderer::begin_frame() {
  drawCalls_ = 0;
  sheets_.begin_frame();
}

const GlTarget& Renderer::render(const Texture& drawing) {
  for (const Rendered& rendered : rendered_) {
    if (rendered.drawing.lock() == drawing) return rendered.target;
  }
  // Sources go before the target is chosen: until it is marked with its drawing, a source could
  // take the same one.
  render_sources(*drawing);
  // The grain makes a target coarser: 640 pixels with a grain of 2 take 320.
  Rendered& rendered = free_target(drawing->width / drawing->grain, drawing->height / drawing->grain);
  rendered.drawing = drawing;
  rendered.target.bind();
  if (needs_clearing(*drawing)) clear(drawing->backdrop);
  play(*drawing, Rows::downwards);
  return rendered.target;
}

Renderer::Rendered& Renderer::free_target(int width, int height) {
  for (Rendered& rendered : rendered_) {
    const GlTexture& texture = rendered.target.texture();
    if (rendered.drawing.expired() && texture.width() == width && texture.height() == height) return rendered;
  }
  // No target fits, so those of dead drawings are dropped, whatever their size, before a new one
  // is made. In a list, references to the others stay valid.
  rendered_.remove_if([](const Rendered& rendered) { return rendered.drawing.expired(); });
  return rendered_.emplace_back(Rendered{GlTarget(width, height)});
}

/// The shortest lists go first, so that the GPU has work while the long ones are handed over.
void Renderer::render_sources(const Drawing& drawing) {
  std::vector<Texture> sources = drawing.sources();
  std::ranges::sort(sources, {}, [](const Texture& source) { return source->quads.size(); });
  // A surface first rendered in the middle of play would leave another framebuffer bound.
  for (const Texture& source : sources) render(source);
}

/// Draws into the framebuffer that is bound and, if need be, cleared. The drawing's sources have been rendered.
void Renderer::play(const Drawing& drawing, Rows rows) {
  // Clip space is two units high; the sign decides which row comes first.
  const float down = rows == Rows::downwards ? 2 : -2;
  int first = 0;
  for (const Batch& batch : drawing.batches) {
    // A batch knows only how many quads it has, so its start is the sum of those before it.
    const auto quads = std::span(drawing.quads).subspan(first, batch.quads);
    const bool onNothing = &batch == &drawing.batches.front() && starts_on_nothing(drawing);
    (onNothing || is_opaque(batch, quads) ? glDisable : glEnable)(GL_BLEND);
    bind_source(batch);
    const GlProgram& program = use_shader(batch.shader.get());
    glUniform2f(program.uniform("targetScale"), 2.F / drawing.width, down / drawing.height);
    // Interpolation and shaders may reach beyond the ink.
    if (batch.source.sheet >= 0 && !batch.interpolated && !batch.shader) {
      draw_quads(sheets_.frame(batch.source.sheet, batch.source.frame).ink.trim(quads));
    } else {
      draw_quads(quads);
    }
    first += batch.quads;
  }
}

void Renderer::upload(std::span<const Quad> quads) {
  glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
  if (quads.size() <= indexedQuads_) return;
  // Room grows to a power of two: 100 quads write indices for 128, and the buffer is left alone
  // until more are needed. Quad 1 gets 4, 5, 6, 4, 6, 7.
  indexedQuads_ = std::bit_ceil(quads.size());
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
    for (const GLuint corner : quad_indices) indices.push_back(quad * std::tuple_size_v<Quad> + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

const GlProgram& Renderer::use_shader(const ShaderSetup* setup) {
  const GlProgram& program = setup != nullptr ? programs_[setup->shader.index] : plain_;
  program.use();
  if (setup == nullptr) return program;
  for (const auto& [name, value] : setup->uniforms) glUniform1f(program.uniform(name), value);
  // Unit 0 belongs to the batch's own picture. A sampler without a surface reads one transparent
  // pixel.
  for (int unit = 1; const auto& [name, sampled] : setup->samplers) {
    (sampled ? render(sampled).texture() : nothing_).bind(unit, false);
    glUniform1i(program.uniform(name), unit++);
  }
  return program;
}

/// Whether nothing shows through the batch's quads, as far as is known.
bool Renderer::is_opaque(const Batch& batch, std::span<const Quad> quads) {
  const Source& source = batch.source;
  // A surface is judged by its backdrop alone, and a batch from the atlas never counts as opaque.
  const bool opaqueTexels = source.sheet >= 0 ? sheets_.frame(source.sheet, source.frame).opaque
                                              : source.surface && source.surface->backdrop.is_opaque();
  return opaqueTexels && !batch.shader && std::ranges::all_of(quads, has_opaque_tints);
}

/// Clearing is wasted when the first batch replaces every pixel that is not covered later.
bool Renderer::needs_clearing(const Drawing& drawing) {
  if (drawing.batches.empty()) return true;
  const Batch& batch = drawing.batches.front();
  const auto quads = std::span(drawing.quads).first(batch.quads);
  // Only a surface is sure to be drawn whole: a sheet is trimmed to its ink.
  const bool replaces = is_opaque(batch, quads) || (batch.source.surface && starts_on_nothing(drawing));
  // One quad must fill an area by itself; two that share it do not count, which costs a clear but
  // no wrong pixel.
  const auto isFilled = [&](const Area& part) {
    return std::ranges::any_of(quads, [&](const Quad& quad) { return fills(quad, part); });
  };
  return !replaces || !std::ranges::all_of(drawing.uncovered, isFilled);
}

void Renderer::bind_source(const Batch& batch) {
  const Source& source = batch.source;
  const GlTexture& texture = source.sheet >= 0 ? sheets_.frame(source.sheet, source.frame).texture
                             : source.surface  ? render(source.surface).texture()
                                               : atlas_;
  texture.bind(0, batch.interpolated, source.tiled);
}

void Renderer::draw_quads(std::span<const Quad> quads) {
  upload(quads);
  glDrawElements(GL_TRIANGLES, quads.size() * quad_indices.size(), GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
}

void Renderer::enlarge(const Texture& frame, const Box& place) {
  // The quad is one unit wide and high, so a scale of 2 spreads it over the viewport; the minus
  // puts the top row at the top.
  static constexpr Quad whole{{{0, 0, 0, 0}, {1, 0, 1, 0}, {1, 1, 1, 1}, {0, 1, 0, 1}}};
  const bool wholeZoom = place.width() % frame->width == 0;
  render(frame).texture().bind(0, !wholeZoom);
  glDisable(GL_BLEND);
  enlarging_.use();
  glUniform2f(enlarging_.uniform("targetScale"), 2, -2);
  // At 1 the shader samples the very point it was given, which is what a shrunken picture needs.
  // At 3, pixel centres lie at least a sixth of a texel from a seam, so all reach the clamp and
  // hit texel centres.
  glUniform1f(enlarging_.uniform("zoom"), std::max(1.F, static_cast<float>(place.width()) / frame->width));
  draw_quads({&whole, 1});
}

}  // namespace ixla::engine
