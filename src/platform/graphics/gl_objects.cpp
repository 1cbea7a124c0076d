/*
 * Wraps OpenGL textures, framebuffers and shader programs in objects that own their names. A
 * texture is sized once and then filled by pasting; a target pairs a texture with a framebuffer
 * that draws into it; a program links a given fragment shader to the shared vertex shader. Binding
 * changes the context's global state, and nothing here puts it back.
 */
#include "platform/graphics/gl_objects.hpp"

#include <epoxy/gl.h>

#include <array>

#include "platform/catalogue.hpp"

namespace ixla::engine {
namespace {

// With `targetScale` at 2 divided by the size, x 0 on a target 960 wide lands on -1 and x 960 on 2
// - 1 = 1. A negative y scale turns the picture over: 0 then lands on 1 and the height on -1.
constexpr const char* vertex_code = R"(#version 330 core
uniform vec2 targetScale;  // From pixels, counted from the top left, to clip space.

layout(location = 0) in vec2 cornerPlace;
layout(location = 1) in vec2 cornerTexel;
layout(location = 2) in vec4 cornerTint;
out vec2 uv;
out vec4 tint;

void main() {
  gl_Position = vec4(cornerPlace * targetScale - sign(targetScale), 0.0, 1.0);
  uv = cornerTexel;
  tint = cornerTint;
})";

/// Asks a shader or a program whether a stage of its making went well, and throws its log if not.
void require(GLuint object, GLenum stage, PFNGLGETSHADERIVPROC ask, PFNGLGETSHADERINFOLOGPROC readLog,
             const std::filesystem::path& file) {
  GLint succeeded = GL_FALSE;
  ask(object, stage, &succeeded);
  if (succeeded == GL_TRUE) return;
  // Zeroed and passed with its full size, so the log stays terminated; a longer one is cut at 1023
  // characters.
  std::array<char, 1024> log{};
  readLog(object, log.size(), nullptr, log.data());
  throw AssetError(file, std::string("does not compile: ") + log.data());
}

void attach(GLuint program, GLenum kind, const char* code, const std::filesystem::path& file) {
  // The name is released on return, but OpenGL keeps an attached shader until its program is
  // deleted.
  const GlName shader(glCreateShader(kind), glDeleteShader);
  glShaderSource(shader.get(), 1, &code, nullptr);
  glCompileShader(shader.get());
  require(shader.get(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
  glAttachShader(program, shader.get());
}

}  // namespace

GlName generate(void (*make)(int, unsigned*), GlName::Release release) {
  GLuint name = 0;
  make(1, &name);
  return {name, release};
}

GlTexture::GlTexture(int width, int height)
    : name_(generate(glGenTextures, [](GLuint name) { glDeleteTextures(1, &name); })), width_(width), height_(height) {
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  if (std::max(width, height) > largest) throw std::runtime_error("a picture is too large for this graphics card");
  // Binding also sets the filter, which is needed here: OpenGL's default one expects mipmaps, and
  // none are made.
  bind(0, false);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void GlTexture::paste(const Image& image, int left, int top) {
  glBindTexture(GL_TEXTURE_2D, name());
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
}

void GlTexture::bind(int unit, bool interpolated, bool tiled) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name());
  // Filter and wrapping belong to the texture, not to the unit, so each bind sets them anew and
  // the last one decides.
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, interpolated ? GL_LINEAR : GL_NEAREST);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, tiled && interpolated ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

GlTarget::GlTarget(int width, int height)
    : texture_(width, height),
      framebuffer_(generate(glGenFramebuffers, [](GLuint name) { glDeleteFramebuffers(1, &name); })) {
  // A generated name becomes a framebuffer only when first bound, and attaching acts on the bound
  // one. The new target stays bound.
  bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
}

void GlTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  glViewport(0, 0, texture_.width(), texture_.height());
}

GlProgram::GlProgram(const std::filesystem::path& file, const std::string& fragmentCode)
    : name_(glCreateProgram(), glDeleteProgram) {
  attach(name_.get(), GL_VERTEX_SHADER, vertex_code, file);
  attach(name_.get(), GL_FRAGMENT_SHADER, fragmentCode.c_str(), file);
  glLinkProgram(name_.get());
  require(name_.get(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, file);
}

void GlProgram::use() const { glUseProgram(name_.get()); }

int GlProgram::uniform(std::string_view name) const {
  return glGetUniformLocation(name_.get(), std::string(name).c_str());
}

}  // namespace ixla::engine
