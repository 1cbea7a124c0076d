#pragma once

#include <string>
#include <utility>

#include "platform/graphics/image.hpp"

namespace ixla::engine {

// OpenGL's objects as values that free themselves. Their context must be current whenever they are touched.

class GlName {
 public:
  using Release = void (*)(unsigned name);

  GlName(unsigned name, Release release) : name_(name), release_(release) {}
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)), release_(other.release_) {}
  GlName& operator=(GlName&& other) noexcept {
    std::swap(name_, other.name_);
    std::swap(release_, other.release_);
    return *this;
  }
  ~GlName() { release_(name_); }

  unsigned get() const { return name_; }

 private:
  unsigned name_;
  Release release_;
};

/// A new object from one of the `glGen` functions.
GlName generate(void (*make)(int, unsigned*), GlName::Release release);

class GlTexture {
 public:
  /// Its contents are undefined at first. Throws std::runtime_error when the GPU cannot hold it.
  GlTexture(int width, int height);

  unsigned name() const { return name_.get(); }
  int width() const { return width_; }
  int height() const { return height_; }
  void paste(const Image& image, int left, int top);
  void bind(int unit, bool interpolated, bool tiled = false) const;

 private:
  GlName name_;
  int width_;
  int height_;
};

/// A texture that can be drawn into.
class GlTarget {
 public:
  GlTarget(int width, int height);

  const GlTexture& texture() const { return texture_; }
  unsigned framebuffer() const { return framebuffer_.get(); }
  void bind() const;

 private:
  GlTexture texture_;
  GlName framebuffer_;
};

/// A fragment shader joined to the one vertex shader, which hands it `uv` and `tint`. It reads the sampler `picture`.
class GlProgram {
 public:
  /// Throws an AssetError with the compiler's words when the code is wrong.
  GlProgram(const std::filesystem::path& file, const std::string& fragmentCode);

  void use() const;
  /// -1 for a name that the shader does not use; setting that does nothing.
  int uniform(std::string_view name) const;

 private:
  GlName name_;
};

}  // namespace ixla::engine
