#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/camera.hpp"
#include "core/dj.hpp"
#include "platform/audio/ogg_reader.hpp"
#include "session/session.hpp"
#include "support/game_test.hpp"

namespace ixla {
namespace {

struct Level {
  double left = 0;
  double right = 0;
  double peak = 0;

  double both() const { return (left + right) / 2; }
};

/// The real game, heard on the loopback device.
class Hearing : public GameTest {
 protected:
  Hearing() { launch(); }

  /// These tests skip the logo screen, so its sound must not ring on into them.
  void launch() {
    relaunch(true);
    audio_stop_sound(snd_ui_plmLogo);
  }

  Level listen(int steps) {
    Level level;
    int frames = 0;
    for (int i = 0; i < steps; ++i) {
      step();
      const auto samples = session().engine().mixer.render(engine::Mixer::sample_rate / room_speed());
      for (std::size_t at = 0; at < samples.size(); at += 2, ++frames) {
        level.left += samples[at] * samples[at];
        level.right += samples[at + 1] * samples[at + 1];
        level.peak = std::max<double>({level.peak, abs(samples[at]), abs(samples[at + 1])});
      }
    }
    return {std::sqrt(level.left / frames), std::sqrt(level.right / frames), level.peak};
  }

  Level blastAt(double offset) {
    listen(240);
    session().seed(1);
    play("spawn obj_fx_xplosionMed " + string(viewCentre().x + offset) + " " + string(viewCentre().y));
    return listen(30);
  }
};

TEST_F(Hearing, TheMenusTrackStartsAndFadesIntoTheNext) {
  play("room men_Main");
  EXPECT_LT(listen(5).peak, 0.001);
  listen(300);
  const double menu = listen(30).both();
  EXPECT_GT(menu, 0.01);

  scr_dj_fadeToTrack(music_blipclash);
  listen(6);
  EXPECT_LT(listen(1).both(), menu / 3);
  EXPECT_GT(listen(90).both(), 0.01);
  EXPECT_FALSE(audio_is_playing(music_menuLoop_01));
}

TEST_F(Hearing, TheVolumeSettingScalesTheMusic) {
  const auto menuAt = [&](double volume) {
    launch();
    play("room men_Main");
    listen(30);
    global.musicVol = volume;
    scr_dj_setNewVolume();
    listen(3);
    return listen(60).both();
  };
  EXPECT_NEAR(menuAt(0.3) / menuAt(0.9), 1.0 / 3, 0.02);
  EXPECT_LT(menuAt(0), 0.001);
}

TEST_F(Hearing, ABlastIsQuieterFarAwayAndOnTheSideWhereItHappened) {
  global.musicVol = 0;
  arena(1000);
  const Level near = blastAt(0);
  const Level farRight = blastAt(900);
  const Level left = blastAt(-240);
  EXPECT_NEAR(near.left / near.right, 1, 0.1);
  EXPECT_LT(farRight.both(), near.both() * 0.7);
  EXPECT_GT(farRight.right, farRight.left * 1.5);
  EXPECT_GT(left.left, left.right * 1.5);
}

TEST_F(Hearing, ManyRainsThunderNoLouderAndNoMoreOftenThanOne) {
  const auto storm = [&](int rains) {
    launch();
    global.musicVol = 0;
    arena();
    audio_stop_sound(sfx_thunder);
    for (int i = 0; i < rains; ++i) play(i % 2 == 0 ? "spawn obj_rain 400 0" : "spawn obj_fx_rainBG 400 0");
    return listen(60).both();
  };
  const double one = storm(1);
  EXPECT_GT(one, 0.01);
  EXPECT_NEAR(storm(16) / one, 1, 0.05);

  int quietSteps = 0;
  for (int i = 0; i < 1800; ++i, listen(1)) quietSteps += audio_is_playing(sfx_thunder) ? 0 : 1;
  EXPECT_GT(quietSteps, 600);
}

TEST_F(Hearing, AHeavyFightOverTheMusicDoesNotClip) {
  arena(1000);
  listen(600);
  play("weapon 1; aim 1200 380; press MouseLeft");
  for (int volley = 0; volley < 10; ++volley) {
    play("spawn obj_fx_xplosionBig 1100 380; spawn obj_fx_xplosionMed 1050 380; spawn obj_fx_xplosionMed 1200 380");
    const double peak = listen(15).peak;
    EXPECT_GT(peak, 0.2);
    EXPECT_LE(peak, 1);
  }
}

/// The level of each tenth of a second of the last `seconds` of a music file, in dB of full scale.
std::vector<double> lastLevels(const engine::SoundFile& file, int seconds) {
  engine::OggReader reader(file.path);
  std::vector<std::int16_t> samples(reader.frames() * reader.channels());
  samples.resize(reader.read(samples, false).size());
  const std::size_t tenth = reader.rate() / 10 * reader.channels();
  const std::size_t tenths = std::min<std::size_t>(10 * seconds, samples.size() / tenth);
  std::vector<double> levels;
  for (std::size_t at = samples.size() - tenths * tenth; at < samples.size(); at += tenth) {
    double power = 0;
    for (std::size_t i = at; i < at + tenth; ++i) power += std::pow(samples[i] / 32768.0, 2);
    levels.push_back(10 * std::log10(std::max(power / tenth, 1e-12)));
  }
  return levels;
}

/// Each track of the random sequence is heard once before the next, so it ends as a piece ends: it falls away to near
/// silence, and once it has died away no note starts again.
TEST(Music, EveryTrackOfTheRandomSequenceDiesAwayAtItsEnd) {
  constexpr double diedAway = -40;  // dB
  constexpr double silence = -55;
  constexpr double ripple = 6;  // dB that a decaying note may swell again
  for (const Sound track : randomSequence()) {
    const engine::SoundFile& file = gameAssets().sounds[track];
    SCOPED_TRACE(file.path.filename().string());
    const std::vector<double> levels = lastLevels(file, 2);
    double quietest = 0;
    double rise = 0;
    for (const double level : levels) {
      if (quietest < diedAway) rise = std::max(rise, level - quietest);
      quietest = std::min(quietest, level);
    }
    EXPECT_LT(rise, ripple);
    EXPECT_LT(levels.back(), silence);
  }
}

}  // namespace
}  // namespace ixla
