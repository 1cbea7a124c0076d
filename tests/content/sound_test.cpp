#include <tremor/ivorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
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

constexpr std::size_t tenth = engine::Mixer::sample_rate / 10;  // frames

/// A music file's samples, decoded whole: stereo, at the mixer's rate.
std::vector<std::int16_t> decoded(const engine::SoundFile& file) {
  engine::OggReader reader(file.path);
  EXPECT_EQ(reader.channels(), 2);
  EXPECT_EQ(reader.rate(), engine::Mixer::sample_rate);
  std::vector<std::int16_t> samples(reader.frames() * reader.channels());
  samples.resize(reader.read(samples, false).size());
  return samples;
}

/// The level of `frames` stereo frames from frame `at`, in dB of full scale.
double levelOf(std::span<const std::int16_t> samples, std::size_t at, std::size_t frames) {
  double power = 0;
  for (std::size_t i = 2 * at; i < 2 * (at + frames); ++i) power += std::pow(samples[i] / 32768.0, 2);
  return 10 * std::log10(std::max(power / (2 * frames), 1e-12));
}

/// The largest step from one stereo frame to the next among `frames` frames from frame `at`.
int largestStep(std::span<const std::int16_t> samples, std::size_t at, std::size_t frames) {
  int step = 0;
  for (std::size_t i = 2 * at; i + 2 < 2 * (at + frames); ++i)
    step = std::max(step, std::abs(samples[i + 2] - samples[i]));
  return step;
}

/// The level of each tenth of a second of the last `seconds` of a music file, in dB of full scale.
std::vector<double> lastLevels(std::span<const std::int16_t> samples, int seconds) {
  const std::size_t frames = samples.size() / 2;
  const std::size_t tenths = std::min<std::size_t>(10 * seconds, frames / tenth);
  std::vector<double> levels;
  for (std::size_t at = frames - tenths * tenth; at < frames; at += tenth) {
    levels.push_back(levelOf(samples, at, tenth));
  }
  return levels;
}

/// Each track of the random sequence is heard once before the next, so it ends as a piece ends: it falls away to near
/// silence, once it has died away no note starts again, and the last sound dies away rather than stops. It starts
/// from silence too. The sequence is silent for little more than a second between tracks.
TEST(Music, EveryTrackOfTheRandomSequenceDiesAwayAtItsEnd) {
  constexpr double diedAway = -40;  // dB
  constexpr double silence = -55;
  constexpr double ripple = 6;  // dB that a decaying note may swell again
  constexpr double quiet = -50;
  constexpr long longestLastRest = 15;  // tenths of a second, the most that the sequence falls silent between tracks
  constexpr std::size_t start = tenth / 100;  // frames that start from silence
  constexpr double startsFromSilence = 20;    // dB under the track's level
  for (const Sound track : randomSequence()) {
    const engine::SoundFile& file = gameAssets().sounds[track];
    SCOPED_TRACE(file.path.filename().string());
    const std::vector<std::int16_t> samples = decoded(file);
    const std::vector<double> levels = lastLevels(samples, 2);
    double quietest = 0;
    double rise = 0;
    for (const double level : levels) {
      if (quietest < diedAway) rise = std::max(rise, level - quietest);
      quietest = std::min(quietest, level);
    }
    EXPECT_LT(rise, ripple);
    EXPECT_LT(levels.back(), silence);
    const auto lastSound = std::ranges::find_if(levels.rbegin(), levels.rend(), [&](double l) { return l >= quiet; });
    EXPECT_LE(lastSound - levels.rbegin(), longestLastRest) << "tenths of a second under " << quiet << " dB at the end";

    const std::size_t frames = samples.size() / 2;
    const int last = std::max(std::abs(samples[2 * frames - 2]), std::abs(samples[2 * frames - 1]));
    EXPECT_LE(last, largestStep(samples, frames - tenth / 10, tenth / 10)) << "the music stops";
    EXPECT_LT(levelOf(samples, 0, start), levelOf(samples, 0, frames) - startsFromSilence)
        << "the music starts at once";
  }
}

/// The frames that a music file's loop repeats.
struct Loop {
  std::int64_t start = 0;
  std::int64_t length = 0;
};

/// The loop that a file marks by its LOOPSTART and LOOPLENGTH comments, if it marks one. A mark it lacks is -1.
std::optional<Loop> markedLoop(const engine::SoundFile& file) {
  std::FILE* stream = std::fopen(file.path.c_str(), "rb");
  OggVorbis_File decoder;
  if (stream == nullptr) throw std::runtime_error("cannot be read");
  if (ov_open(stream, &decoder, nullptr, 0) != 0) {
    std::fclose(stream);
    throw std::runtime_error("cannot be decoded");
  }
  vorbis_comment* comments = ov_comment(&decoder, -1);
  const auto mark = [&](std::string tag) -> std::optional<std::int64_t> {
    const char* value = vorbis_comment_query(comments, tag.data(), 0);
    if (value == nullptr) return std::nullopt;
    return std::stoll(value);
  };
  const std::optional<std::int64_t> start = mark("LOOPSTART");
  const std::optional<std::int64_t> length = mark("LOOPLENGTH");
  ov_clear(&decoder);
  if (!start && !length) return std::nullopt;
  return Loop{start.value_or(-1), length.value_or(-1)};
}

/// A looped track goes on across its join as one piece. No tenth of a second there falls far under the track's
/// level; the step across the join is no larger than the music's own steps beside it; and what the file holds just
/// before the loop's start is what ends the loop, so the start already holds the echoes of the loop's last bar. A
/// track that the random sequence also plays once ends as a piece ends, so its file marks a loop without the ending.
TEST(Music, EveryLoopedTrackGoesOnAcrossItsJoin) {
  constexpr std::array loopedTracks{music_menuLoop_01, music_SpaceAmbient2, music_LvLComplete,
                                    music_blipclash,   music_crazySuckLing, music_wahlala};
  constexpr double dip = 15;                 // dB under the track's level
  constexpr std::size_t heard = 30 * tenth;  // frames on each side of the join
  constexpr std::size_t beside = tenth / 10;
  constexpr std::size_t leadIn = tenth / 20;
  constexpr double unlike = 0.5;  // how far what leads into the start may differ from the loop's end, in level
  for (const Sound track : loopedTracks) {
    const engine::SoundFile& file = gameAssets().sounds[track];
    SCOPED_TRACE(file.path.filename().string());
    const std::vector<std::int16_t> samples = decoded(file);
    const std::size_t frames = samples.size() / 2;
    const std::optional<Loop> marked = markedLoop(file);
    EXPECT_EQ(marked.has_value(), std::ranges::find(randomSequence(), track) != randomSequence().end());
    const Loop loop = marked.value_or(Loop{0, static_cast<std::int64_t>(frames)});
    ASSERT_GE(loop.start, 0);
    ASSERT_GT(loop.length, 0);
    ASSERT_LE(loop.start + loop.length, static_cast<std::int64_t>(frames));
    const auto start = static_cast<std::size_t>(loop.start);
    const auto end = start + static_cast<std::size_t>(loop.length);

    // The join as it is heard: the end of the loop, then its start again.
    const std::size_t before = std::min(heard, end - start);
    std::vector<std::int16_t> join(samples.begin() + 2 * (end - before), samples.begin() + 2 * end);
    join.insert(join.end(), samples.begin() + 2 * start, samples.begin() + 2 * (start + before));
    double lowest = 0;
    for (std::size_t at = 0; at + tenth <= 2 * before; at += tenth / 10) {
      lowest = std::min(lowest, levelOf(join, at, tenth));
    }
    EXPECT_GT(lowest, levelOf(samples, 0, frames) - dip) << "a dip at the join";

    const int jump = largestStep(join, before - 1, 2);
    EXPECT_LE(jump, std::max(largestStep(join, before - beside, beside), largestStep(join, before, beside)))
        << "a click at the join";

    double difference = 0;
    double leading = 0;
    double ending = 0;
    for (std::size_t i = 2 * (start - std::min(leadIn, start)); i < 2 * start; ++i) {
      const double lead = samples[i];
      const double last = samples[i + 2 * (end - start)];
      difference += (lead - last) * (lead - last);
      leading += lead * lead;
      ending += last * last;
    }
    EXPECT_LE(difference, unlike * unlike * std::max(leading, ending)) << "the loop's start follows other music";
  }
}

namespace fs = std::filesystem;
using engine::Mixer;

/// The sound in a file that `ixla-replay --sound` writes, as interleaved stereo, once its header is seen to be right.
std::vector<std::int16_t> soundIn(const fs::path& wav) {
  const std::string bytes = engine::read_asset(wav);
  const auto number = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (int byte = 3; byte >= 0; --byte) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + byte));
    return value;
  };
  EXPECT_EQ(number(4), bytes.size() - 8);
  EXPECT_EQ(number(24), Mixer::sample_rate);
  EXPECT_EQ(number(40), bytes.size() - 44);
  std::vector<std::int16_t> samples((bytes.size() - 44) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto low = static_cast<std::uint8_t>(bytes[44 + 2 * i]);
    const auto high = static_cast<std::uint8_t>(bytes[45 + 2 * i]);
    samples[i] = static_cast<std::int16_t>(high << 8 | low);
  }
  return samples;
}

/// How many frames after the step that starts it the track is heard: where what is heard ten seconds into the track
/// fits the file best. The fit must be close, or it is not the track that is heard.
std::size_t lagOf(std::span<const std::int16_t> heard, std::size_t start, std::span<const std::int16_t> track) {
  constexpr std::size_t into = 100 * tenth;
  constexpr std::size_t span = 2000;
  constexpr std::size_t longest = 1000;
  std::optional<std::size_t> best;
  double leastError = 0.01;  // of what is heard
  for (std::size_t lag = 0; lag < longest; ++lag) {
    double heardPower = 0;
    double trackPower = 0;
    double both = 0;
    for (std::size_t i = 2 * into; i < 2 * (into + span); ++i) {
      const double sample = heard[2 * (start + lag) + i];
      heardPower += sample * sample;
      trackPower += static_cast<double>(track[i]) * track[i];
      both += sample * track[i];
    }
    // What is left of the heard sound when the track, at its best gain, is taken away.
    const double error = (heardPower - both * both / trackPower) / heardPower;
    if (error < leastError) std::tie(best, leastError) = std::pair(lag, error);
  }
  if (!best) throw std::runtime_error("the track is not heard");
  return *best;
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
  constexpr std::size_t second = 10 * tenth;
  constexpr double deepestDip = 15;  // dB under the track's level, in a tenth of a second
  const LoopingRoom& looping = GetParam();
  const engine::SoundFile& file = gameAssets().sounds[looping.track];
  const std::vector<std::int16_t> track = decoded(file);
  const std::size_t fileEnd = track.size() / 2;
  const std::optional<Loop> marked = markedLoop(file);
  const std::size_t loopEnd = marked ? marked->start + marked->length : fileEnd;
  const std::size_t last = std::max(loopEnd, fileEnd) + 5 * second;

  relaunch(true);
  const engine::TemporaryFolder folder;
  SoundRecording recording(folder.path() / "heard.wav");
  std::size_t heardFrames = 0;
  std::optional<std::size_t> start;
  session().afterStep = [&] {
    if (!start && audio_is_playing(looping.track)) start = heardFrames;
    heardFrames += Mixer::sample_rate / room_speed();
    recording.listen(session().engine().mixer);
  };
  play(looping.commands);
  int steps = 0;
  for (; !start || heardFrames < *start + last + second; ++steps) {
    ASSERT_LT(steps, 30'000) << "the track does not start";
    step();
  }
  EXPECT_TRUE(audio_is_playing(looping.track));
  recording.finish();
  const std::vector<std::int16_t> heard = soundIn(folder.path() / "heard.wav");
  ASSERT_EQ(heard.size(), 2 * heardFrames);

  const std::size_t begin = *start + lagOf(heard, *start, track);
  const std::size_t join = begin + loopEnd;
  const double level = levelOf(heard, begin + second, loopEnd - 6 * second);
  double deepest = 0;
  for (std::size_t at = join - 5 * second; at < begin + last; at += tenth) {
    deepest = std::max(deepest, level - levelOf(heard, at, tenth));
  }
  EXPECT_LT(deepest, deepestDip) << "under the track's level of " << level << " dB";
  // A click is a step across the join larger than any of the music's own within a hundredth of a second of it.
  constexpr std::size_t beside = tenth / 10;
  EXPECT_LE(largestStep(heard, join - 1, 2),
            std::max(largestStep(heard, join - beside, beside), largestStep(heard, join, beside)));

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
