#pragma once

#include "world/entity.hpp"

namespace ixla {

struct Controls;

/// The player in the last level. It flies anywhere on the screen, always faces right, and flies on while it burns.
class obj_ixla_jet : public Object<obj_ixla_jet, obj_par_Entity> {
 public:
  static constexpr ObjectInfo info{.name = "obj_ixla_jet", .sprite = spr_ixla_jet_1_0, .depth = 2};

  /// Seconds between two shots.
  static constexpr double reloadPeriod = 0.2;

  double reload_timer = -reloadPeriod;
  bool xploded = false;  ///< Its end is on the way.
  AudioEmitter s_emit;

  /// Ends the level a second from now.
  void win() { alarm[1] = room_speed(); }
  void explode() const;

  void create() override;
  void alarm0() override;
  void alarm1() override;
  void alarm3() override;
  void alarm4() override;
  void mouseLeftHeld() override { fire(); }
  void step() override;
  void draw() override;

 private:
  enum Throttle { braking, cruising, thrusting };
  enum VertMotion { level, diving, climbing };

  void flySideways(const Controls& controls);
  void flyUpOrDown(const Controls& controls);
  void puffExhaust() const;
  void fire();

  Throttle throttle = cruising;
  VertMotion vertMotion = level;
};

/// Sets the jet on fire, unless it burns already. A second later the death overlay opens.
void scr_playerJet_hitHazard(obj_ixla_jet& jet);

}  // namespace ixla
