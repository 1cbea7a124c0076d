#include <tremor/ivorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <vector>

#include "core/camera.hpp"
#include "core/dj.hpp"
#include "platform/audio/ogg_reader.hpp"
#include "platform/storage/storage.hpp"
#include "session/session.hpp"
#include "session/sound_recording.hpp"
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

namespace fs = std::filesystem;
using engine::Mixer;

/// Where a music file's loop ends, in its frames: where its LOOPSTART and LOOPLENGTH say, or else at its end.
std::int64_t loopEndOf(const engine::SoundFile& file) {
  OggVorbis_File decoder;
  std::FILE* stream = std::fopen(file.path.c_str(), "rb");
  if (stream == nullptr || ov_open(stream, &decoder, nullptr, 0) != 0) throw std::runtime_error("cannot decode");
  std::int64_t end = ov_pcm_total(&decoder, -1);
  vorbis_comment* comments = ov_comment(&decoder, -1);
  char start[] = "LOOPSTART";
  char length[] = "LOOPLENGTH";
  if (vorbis_comment_query_count(comments, start) == 1 && vorbis_comment_query_count(comments, length) == 1) {
    end = std::stoll(vorbis_comment_query(comments, start, 0)) + std::stoll(vorbis_comment_query(comments, length, 0));
  }
  ov_clear(&decoder);
  return end;
}

/// The sound in a file that `ixla-replay --sound` writes, as interleaved stereo, once its header is seen to be right.
std::vector<float> soundIn(const fs::path& wav) {
  const std::string bytes = engine::read_asset(wav);
  const auto number = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (int byte = 3; byte >= 0; --byte) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + byte));
    return value;
  };
  EXPECT_EQ(number(4), bytes.size() - 8);
  EXPECT_EQ(number(24), Mixer::sample_rate);
  EXPECT_EQ(number(40), bytes.size() - 44);
  std::vector<float> samples((bytes.size() - 44) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto low = static_cast<std::uint8_t>(bytes[44 + 2 * i]);
    const auto high = static_cast<std::uint8_t>(bytes[45 + 2 * i]);
    samples[i] = static_cast<float>(static_cast<std::int16_t>(high << 8 | low)) / 32767;
  }
  return samples;
}

/// Mean power, in dB of full scale, of the stereo frames from `first` up to `end`.
double levelOf(const std::vector<float>& samples, std::int64_t first, std::int64_t end) {
  double power = 0;
  for (std::int64_t i = 2 * first; i < 2 * end; ++i) power += samples[i] * samples[i];
  return 10 * std::log10(std::max(power / static_cast<double>(2 * (end - first)), 1e-12));
}

/// The sharpest bend, the change from one step between neighbouring frames of one ear to the next, among the frames
/// from `first` up to `end`. A click bends the sound more sharply than any music around it.
double sharpestBend(const std::vector<float>& samples, std::int64_t first, std::int64_t end) {
  double sharpest = 0;
  for (std::int64_t i = 2 * first; i < 2 * end; ++i) {
    sharpest = std::max<double>(sharpest, std::abs(samples[i] - 2 * samples[i - 2] + samples[i - 4]));
  }
  return sharpest;
}

/// How many frames after the step that starts it the track is heard: where what is heard ten seconds into the track
/// fits the file best. The fit must be close, or it is not the track that is heard.
std::int64_t lagOf(const std::vector<float>& samples, std::int64_t start, const engine::SoundFile& file) {
  constexpr std::int64_t into = 10 * Mixer::sample_rate;
  constexpr std::int64_t span = 2000;
  constexpr std::int64_t longest = 1000;
  engine::OggReader reader(file.path);
  std::vector<std::int16_t> track(2 * (into + span));
  reader.read(track, false);
  std::int64_t best = -1;
  double leastError = 0.01;  // of what is heard
  for (std::int64_t lag = 0; lag < longest; ++lag) {
    double heardPower = 0;
    double trackPower = 0;
    double both = 0;
    for (std::int64_t i = 2 * into; i < 2 * (into + span); ++i) {
      const double heard = samples[2 * (start + lag) + i];
      heardPower += heard * heard;
      trackPower += std::pow(track[i] / 32768.0, 2);
      both += heard * track[i] / 32768.0;
    }
    // What is left of the heard sound when the track, at its best gain, is taken away.
    const double error = (heardPower - both * both / trackPower) / heardPower;
    if (error < leastError) std::tie(best, leastError) = std::pair(lag, error);
  }
  if (best < 0) throw std::runtime_error("the track is not heard");
  return best;
}

/// A room that loops a track, and how play brings the track on there.
struct LoopingRoom {
  const char* name;
  Sound track;
  const char* commands;
  bool throughTheReplayRunner = false;
};

void PrintTo(const LoopingRoom& room, std::ostream* out) { *out << room.name; }

const LoopingRoom loopingRooms[]{
    {"JetLevel", music_blipclash, "room jl_0_0", true},
    {"LastFightOfStage2", music_crazySuckLing, "room rm_sc02_preboss; move obj_ixla 872 800"},
    {"LastFightOfStage3", music_crazySuckLing, "room rm_sc03_hangar; move obj_ixla 136 400"},
    {"ClosingStory", music_wahlala, "room out00_story"},
};

class LoopedTrack : public GameTest, public testing::WithParamInterface<LoopingRoom> {};

/// The track is heard, a step of sound for each step, from the step it starts in until five seconds past both the end
/// of its loop and the end of its file, so that a loop that ran on past its marks would be heard too.
TEST_P(LoopedTrack, GoesOnPastItsJoinWithNoDipAndNoClick) {
  constexpr std::int64_t second = Mixer::sample_rate;
  constexpr double deepestDip = 15;     // dB under the track's level, in a tenth of a second
  constexpr double sharpestJoin = 1.5;  // times the sharpest bend within a hundredth of a second of the join
  const LoopingRoom& looping = GetParam();
  const engine::SoundFile& file = gameAssets().sounds[looping.track];
  const std::int64_t rate = engine::OggReader(file.path).rate();
  const std::int64_t loopEnd = loopEndOf(file) * second / rate;
  const std::int64_t fileEnd = static_cast<std::int64_t>(file.seconds * second);

  relaunch(true);
  const engine::TemporaryFolder folder;
  SoundRecording recording(folder.path() / "heard.wav");
  std::int64_t heard = 0;
  std::optional<std::int64_t> start;
  session().afterStep = [&] {
    if (!start && audio_is_playing(looping.track)) start = heard;
    heard += Mixer::sample_rate / room_speed();
    recording.listen(session().engine().mixer);
  };
  play(looping.commands);
  int steps = 0;
  for (; !start || heard < *start + std::max(loopEnd, fileEnd) + 6 * second; ++steps) {
    ASSERT_LT(steps, 30'000) << "the track does not start";
    step();
  }
  EXPECT_TRUE(audio_is_playing(looping.track));
  recording.finish();
  const std::vector<float> samples = soundIn(folder.path() / "heard.wav");
  ASSERT_EQ(std::ssize(samples), 2 * heard);

  const std::int64_t begin = *start + lagOf(samples, *start, file);
  const std::int64_t join = begin + loopEnd;
  const double level = levelOf(samples, begin + second, join - 5 * second);
  double deepest = 0;
  for (std::int64_t at = join - 5 * second; at < begin + std::max(loopEnd, fileEnd) + 5 * second; at += second / 10) {
    deepest = std::max(deepest, level - levelOf(samples, at, at + second / 10));
  }
  EXPECT_LT(deepest, deepestDip) << "under the track's level of " << level << " dB";
  // The bends of the frames either side of the join, give or take one.
  const double bendAtJoin = sharpestBend(samples, join - 1, join + 3);
  const double bendNearby = std::max(sharpestBend(samples, join - second / 100, join - 1),
                                     sharpestBend(samples, join + 3, join + second / 100));
  EXPECT_LT(bendAtJoin, sharpestJoin * bendNearby);

  if (!looping.throughTheReplayRunner) return;
  std::string replay = looping.commands;
  std::ranges::replace(replay, ';', '\n');
  std::ofstream(folder.path() / "heard.replay") << replay << "\nstep " << steps << '\n';
  const fs::path runner = fs::read_symlink("/proc/self/exe").parent_path() / "ixla-replay";
  const std::string command = "'" + runner.string() + "' --sound '" + (folder.path() / "replayed.wav").string() +
                              "' '" + (folder.path() / "heard.replay").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(engine::read_asset(folder.path() / "replayed.wav") == engine::read_asset(folder.path() / "heard.wav"))
      << "the replay runner heard otherwise";
}

INSTANTIATE_TEST_SUITE_P(, LoopedTrack, testing::ValuesIn(loopingRooms),
                         [](const auto& room) { return std::string(room.param.name); });

}  // namespace
}  // namespace ixla
