#pragma once

#include "core/timer.hpp"
#include "resources/resources.hpp"

namespace ixla {

/// Rocks the view for a moment. It is independent of `global.shake`, which moves the view but does not turn it.
class obj_screenShake : public Object<obj_screenShake> {
 public:
  static constexpr ObjectInfo info{.name = "obj_screenShake", .sprite = spr_core, .visible = false};

  void step() override;

 private:
  static constexpr double shake_time = 0.1;  ///< Seconds.

  Timer shake_timer{shake_time};
};

}  // namespace ixla
