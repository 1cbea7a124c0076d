#pragma once

#include "core/global.hpp"
#include "player/gunner.hpp"

namespace ixla {

/// The player on foot. The one instance travels through a whole stage, deaths included.
class obj_ixla : public Object<obj_ixla, Gunner> {
 public:
  static constexpr ObjectInfo info{
      .name = "obj_ixla", .sprite = spr_ixla_R_idle, .mask = spr_ixla_mask, .depth = 42, .persistent = true};

  obj_ixla() : Object(Gait{}) {}

  bool inBall = false;
  bool attacking = false;  ///< In the middle of a kick.
  bool throwing = false;   ///< In the middle of throwing the drone.
  bool droneHome = true;
  bool triggeredDeath = false;  ///< The death overlay has opened.
  Weapon currentWpn = Weapon::drone;
  /// Where the right stick points, or straight ahead while it rests.
  double gpAimAngle = 0;
  AudioEmitter s_emit;

  void playSound(Sound sound, int priority = 5) const { audio_play_sound_on(s_emit, sound, false, priority); }

  void create() override;
  void alarm0() override { sticking = false; }
  void alarm1() override { attacking = false; }
  void mouseLeftHeld() override;
  void step() override;
  void draw() override;
  void animationEnd() override;
  void onFatalHit() override;
  Motion motion() const override;
  void resume(const Motion& earlier) override;

 private:
  void land() override;
  void playFootstep() const override { playSound(snd_ixla_jland2); }

  void listen();
  void holdWall(const Controls& controls);
  void fall();
  void jump(const Controls& controls);
  void jumpOffWall(int away, bool pushingIntoWall);
  void faceAwayFromWall();
  void changeForm(const Controls& controls);
  void setBall(bool rolledUp);
  void pullTrigger(const Controls& controls);
  void startKick();
  void swingKick();
  void aimWithStick();

  void drawDeath();
  void drawBall();
  void drawOnFoot();

  // Pushing away from a wall first holds on to it for a moment, which leaves time to jump. It works once a contact.
  bool canStick = false;
  bool sticking = false;
  bool gpAim = false;
};

}  // namespace ixla
