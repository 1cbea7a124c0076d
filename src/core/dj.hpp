#pragma once

#include <span>

#include "resources/resources.hpp"

namespace ixla {

/// The music player: one track at a time, with a short fade between them.
class obj_DJ : public Object<obj_DJ> {
 public:
  static constexpr ObjectInfo info{.name = "obj_DJ", .persistent = true};

  // The options menu's working copies of the volumes.
  double musicVolume = 0;
  double sfxVolume = 0;

  Sound currentTrack;

  void fadeToTrack(Sound track);
  void fadeOut();
  void playRandomTrack();
  void fadeCurrentTrack(double gain, double milliseconds) const;

  void create() override;
  void alarm0() override;
  void alarm1() override;
  void alarm3() override;
  void alarm4() override { skipCoolDown = false; }
  void keyHeld(Key key) override;

 private:
  void armSwitch();

  Sound nextTrack;
  Sound startedTrack;
  bool rndModeOn = false;
  bool switchLock = false;
  bool skipCoolDown = false;
};

// Requests to the music player. While there is none, they do nothing.

/// Loops the track, and leaves the random sequence.
void scr_dj_fadeToTrack(Sound track);
/// Fades out, and after half a second starts the requested track from its beginning.
void scr_dj_fadeOut();
void scr_dj_setNewVolume();
/// Starts the random sequence, or moves on in it.
void scr_dj_playRNDTrack();
/// The tracks of the random sequence. Each is played once, and then another.
std::span<const Sound> randomSequence();

}  // namespace ixla
