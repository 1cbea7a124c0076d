#pragma once

#include "resources/resources.hpp"

namespace ixla {

/// Where a kick hurts: a strip in front of the feet. The player makes it anew in each step that the foot is out, and
/// the victim's cool-down keeps one kick from hurting more than once.
class obj_ixla_AttHitBox : public Object<obj_ixla_AttHitBox> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ixla_AttHitBox"};

  int facing = 1;

  void endStep() override;
  void draw() override;

 private:
  Box area() const;
};

}  // namespace ixla
