/*
 * Switches music in stages that are driven by alarms. A request stores nextTrack, fades the old
 * track and arms alarm 0, which starts the new one; a step later alarm 1 makes it currentTrack and
 * opens switchLock. In the random sequence alarm 3 asks for another track when one ends, and alarm
 * 4 ends the wait between skips. The free functions pass requests on to the obj_DJ instances.
 */
#include "core/dj.hpp"

#include "core/global.hpp"

namespace ixla {
namespace {

constexpr std::array musicSet{
    music_rw01,      music_AmbiCrush01, music_BitStomp01,    music_confusionIsABlessing, music_whatsTheQuestion,
    music_blipclash, music_wahlala,     music_crazySuckLing, music_caveNoize01,          music_caveNoize02,
    music_dsynrw,    music_rw02,        music_min01};
constexpr double fadeSpeed = 250;       // milliseconds
constexpr double volumeFade = 10;       // milliseconds
constexpr double skipCoolDownTime = 3;  // seconds
constexpr int musicPriority = 5;

const ObjectTypes<obj_DJ> types;

}  // namespace

void obj_DJ::create() {
  musicVolume = global.musicVol;
  sfxVolume = global.sfxVol;
  fadeToTrack(music_menuLoop_01);
}

void obj_DJ::fadeCurrentTrack(double gain, double milliseconds) const {
  if (currentTrack) audio_sound_gain(currentTrack, gain, milliseconds);
}

void obj_DJ::armSwitch() {
  switchLock = true;
  // Turns the fade time into steps: at 60 steps a second, 60 * 250 / 1000 = 15.
  alarm[0] = room_speed() * fadeSpeed / 1000;
}

void obj_DJ::fadeToTrack(Sound track) {
  rndModeOn = false;
  nextTrack = track;
  // During a switch only nextTrack changes. Alarm 0 reads it when it fires, so the latest request
  // wins.
  if (nextTrack == currentTrack || switchLock) return;
  fadeCurrentTrack(0, fadeSpeed);
  armSwitch();
}

void obj_DJ::fadeOut() {
  fadeCurrentTrack(0, fadeSpeed);
  // The lock is not set here, so a request for another track can still re-arm alarm 0 with the
  // shorter delay.
  alarm[0] = room_speed() * 0.5;
}

void obj_DJ::playRandomTrack() {
  if (!rndModeOn) fadeCurrentTrack(0, fadeSpeed);
  rndModeOn = true;
  constexpr int last = musicSet.size() - 1;
  int pick = irandom_range(0, last);
  // Steps to a neighbour so that the current track is not picked again: with 13 tracks, 4 becomes
  // 5, and the last index, 12, becomes 11.
  if (musicSet[pick] == currentTrack) pick += pick < last ? 1 : -1;
  nextTrack = musicSet[pick];
  armSwitch();
}

/// The old track has faded: the new one starts.
void obj_DJ::alarm0() {
  if (currentTrack) audio_stop_sound(currentTrack);
  // Kept apart from nextTrack, which a request may change before alarm 1 runs.
  startedTrack = nextTrack;
  // An earlier fade may have left this track's gain at 0.
  audio_sound_gain(startedTrack, global.musicVol, 0);
  audio_play_sound(startedTrack, musicPriority, !rndModeOn);
  const double currTrackLen = audio_sound_length(startedTrack);
  if (rndModeOn) alarm[3] = room_speed() * currTrackLen;
  alarm[1] = 1;
}

/// The switch is over, unless another track was asked for in the one step since it started.
void obj_DJ::alarm1() {
  currentTrack = startedTrack;
  switchLock = false;
  if (nextTrack == currentTrack) return;
  fadeCurrentTrack(0, fadeSpeed);
  armSwitch();
}

/// A track of the random sequence has ended.
void obj_DJ::alarm3() {
  // Leaving the random sequence does not stop this alarm, so the mode is checked again.
  if (rndModeOn) playRandomTrack();
}

void obj_DJ::keyHeld(Key key) {
  if (key != vk_f4 || !rndModeOn || skipCoolDown) return;
  skipCoolDown = true;
  alarm[4] = skipCoolDownTime * room_speed();
  playRandomTrack();
}

void scr_dj_fadeToTrack(Sound track) {
  for (auto& dj : with<obj_DJ>()) dj.fadeToTrack(track);
}

void scr_dj_fadeOut() {
  for (auto& dj : with<obj_DJ>()) dj.fadeOut();
}

void scr_dj_setNewVolume() {
  for (const auto& dj : with<obj_DJ>()) dj.fadeCurrentTrack(global.musicVol, volumeFade);
}

void scr_dj_playRNDTrack() {
  for (auto& dj : with<obj_DJ>()) dj.playRandomTrack();
}

std::span<const Sound> randomSequence() { return musicSet; }

}  // namespace ixla
