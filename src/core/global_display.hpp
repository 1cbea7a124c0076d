#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// The space in which overlays and text boxes draw.
inline constexpr int guiWidth = 480;
inline constexpr int guiHeight = 270;

/// Moves the camera, and puts the lit and distorted room on the screen before anything else draws there.
class obj_GlobalDisplay : public Object<obj_GlobalDisplay> {
 public:
  static constexpr ObjectInfo info{.name = "obj_GlobalDisplay", .depth = 1410065407.0F, .persistent = true};

  bool viewFollow = true;      ///< While clear, someone else places the view and only the shake is added here.
  bool overlayActive = false;  ///< Whether the light map is blended in.

  void create() override;
  void step() override;
  void drawGui() override;

 private:
  void lookAheadOf(const Instance& player);
  void composeFrame(double scale) const;

  // Where the view's corner is heading, and where it has got to.
  double viewx = 0;
  double viewy = 0;
  double viewx2 = 0;
  double viewy2 = 0;
  Surface surf_cam;
};

/// It exists from the first room on, and stays active through a pause.
inline obj_GlobalDisplay& globalDisplay() { return *instance_first<obj_GlobalDisplay>(); }

}  // namespace ixla
