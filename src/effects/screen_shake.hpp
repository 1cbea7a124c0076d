#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Rocks the view for a moment. It is independent of `global.shake`, which moves the view but does not turn it.
class obj_screenShake : public Object<obj_screenShake> {
 public:
  static constexpr ObjectInfo info{.name = "obj_screenShake", .sprite = spr_core, .visible = false};

  void step() override;

 private:
  double shake_timer = 0;
};

}  // namespace ixla
