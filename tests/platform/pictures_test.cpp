/*
 * Loads small assets from a temporary folder and checks the shapes and masks read from them, then
 * does one kind of damage at a time and checks that loading throws an AssetError. Each damage is a
 * function run on a fresh PictureAssets, before Pictures and Camera are built from its catalogue.
 */
#include "platform/graphics/pictures.hpp"

#include <gmock/gmock.h>

#include "platform/graphics/camera.hpp"
#include "platform/picture_assets.hpp"

namespace ixla::engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Pictures, ShapesComeFromTheDescriptionAndMasksFromTheFirstFrame) {
  const PictureAssets assets;
  const Pictures pictures(assets.catalogue());
  const SpriteShape& flag = pictures.shape(PictureAssets::flag);
  EXPECT_EQ(flag.box, (Box{0, 0, 1, 3}));
  // The mask holds one entry for each of the 4x4 pixels, row by row: column 1 of row 1 is 1 * 4 +
  // 1 = 5.
  std::vector<bool> redPixel(16);
  redPixel[5] = true;  // The green one beside it lies outside the box.
  EXPECT_EQ(flag.mask, redPixel);
  EXPECT_EQ(pictures.shape(PictureAssets::letters).box, (Box{0, 0, 7, 4}));
  // This sprite isn't described as precise, so it gets no mask, and its box falls back to the full
  // 8x5 frame.
  EXPECT_TRUE(pictures.shape(PictureAssets::letters).mask.empty());
  EXPECT_TRUE(pictures.shape({}).box.is_empty());
}

TEST(Pictures, DamagedAssetsAreRefusedWithTheFileAndTheReason) {
  using Harm = std::function<void(const PictureAssets&, const char* file)>;
  const auto text = [](const char* bytes) -> Harm {
    return [=](const PictureAssets& assets, const char* file) { assets.write(file, bytes); };
  };
  const auto edit = [](void (*change)(std::string&)) -> Harm {
    return [=](const PictureAssets& assets, const char* file) {
      std::string bytes = read_asset(assets.file(file));
      change(bytes);
      assets.write(file, bytes);
    };
  };
  const Harm remove = [](const auto& assets, const char* file) { std::filesystem::remove(assets.file(file)); };
  // Serves two cases: 9x4 is neither the 8x4 that the sprite needs nor a size that a font can
  // split into equal cells.
  const Harm resize = [](const auto& assets, const char* file) { assets.paint(file, 9, 4, {}); };
  // The file is the one the message must name, not always the one harmed: emptying sprites.toml is
  // reported against flag.png, which then has no description.
  const struct {
    const char* file;
    Harm harm;
    const char* reason;
  } cases[] = {
      {"sprites/flag.png", remove, "is missing"},
      {"sprites/flag.png", text(""), "not a whole PNG"},
      {"sprites/flag.png", resize, "is 9x4, but its description asks for 8x4"},
      {"sprites/flag.png", [](const auto& assets, auto) { assets.write("sprites/sprites.toml", ""); }, "described"},
      {"sprites/poster.png", edit([](std::string& bytes) { bytes.resize(bytes.size() / 2); }), "cut short"},
      {"sprites/poster.png", edit([](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; }), "checksum"},
      {"sprites/sprites.toml", text("flag = { size = [4, 0] }"), "line 1"},
      {"sprites/sprites.toml", text("flag = { size = [4, 4], frame = 2 }"), "unknown key frame"},
      {"sprites/sprites.toml", text("flag = { size = [4, 4], box = [3, 0, 1, 3] }"), "box is empty"},
      {"backgrounds/tiles.png", text("These are words, not a picture."), "not a whole PNG"},
      {"fonts/plain.png", resize, "equal cells"},
      {"shaders/shd_chromatic.glsl", text("#version 330 core\nnonsense"), "does not compile"},
  };
  for (const auto& [file, harm, reason] : cases) {
    const PictureAssets assets;
    harm(assets, file);
    // Both are built inside the lambda so that a refusal by either one is caught.
    const auto start = [&] {
      const Pictures pictures(assets.catalogue());
      const Camera camera(pictures);
    };
    EXPECT_THAT(start, ThrowsMessage<AssetError>(AllOf(HasSubstr(file), HasSubstr(reason))));
  }
}

}  // namespace
}  // namespace ixla::engine
