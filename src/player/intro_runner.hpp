#pragma once

#include "player/runner.hpp"

namespace ixla {

/// The player in the opening room: slow, floating and unarmed. It is locked and unseen until the cutscene lets it go,
/// and leads the view itself.
class obj_ixla_noise : public Object<obj_ixla_noise, Runner> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_ixla_noise", .sprite = spr_ixla_n_R_idle, .mask = spr_ixla_mask, .depth = -100};

  obj_ixla_noise() : Object(Gait{.groundFric = 0.5, .airFric = 0.01, .vxMax = 2, .vyMax = 2, .gravNorm = 0.15}) {}

  bool fadeIn = false;

  void create() override;
  void roomEnd() override;
  void step() override;
  void endStep() override { moveAndPush(); }
  void draw() override;

 private:
  void appear();
};

}  // namespace ixla
