#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/census.hpp"
#include "platform/graphics/image.hpp"
#include "platform/graphics/surface.hpp"

namespace ixla::engine {

/// Where texels come from: the atlas, unless it names a surface or a frame of a sheet.
struct Source {
  Texture surface;
  int sheet = -1;
  int frame = 0;
  bool tiled = false;  ///< Interpolation reaches round to the opposite edge.

  bool operator==(const Source&) const = default;
};

struct Area {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

/// One frame of a picture, ready to be drawn.
struct Patch {
  Source source;
  Box ink;                  ///< The part of the frame that is drawn; the rest is transparent.
  Area texels{0, 0, 1, 1};  ///< Where that part lies in the source, from 0 to 1.
};

struct Corner {
  float x = 0;  ///< In the drawing's pixels.
  float y = 0;
  float u = 0;
  float v = 0;
  Pixel tint;  ///< Premultiplied; an alpha of 0 makes it additive.
};

/// Corners in order round the shape. A triangle repeats its last one.
using Quad = std::array<Corner, 4>;

struct ShaderSetup {
  Shader shader;
  std::map<std::string_view, float> uniforms;
  std::map<std::string_view, Texture> samplers;
};

/// Consecutive quads that take one draw call.
struct Batch {
  Source source;
  bool interpolated = false;
  std::shared_ptr<const ShaderSetup> shader;  ///< Empty for plain drawing.
  int quads = 0;
};

/// All that was drawn into a surface or onto the screen, in order.
struct Drawing {
  int width = 0;
  int height = 0;
  int grain = 1;
  Pixel backdrop;
  std::vector<Quad> quads;
  std::vector<Batch> batches;
  /// Outside these parts, something opaque is known to be drawn over the backdrop.
  std::vector<Area> uncovered{bounds()};
  [[no_unique_address]] Census<Drawing> census;

  Area bounds() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
  /// The drawings whose pixels this one reads.
  std::vector<Texture> sources() const;
  /// Cuts every quad down to the parts that are `uncovered`.
  void cut_to_uncovered();
};

}  // namespace ixla::engine
