/*
 * Plays short tone files through the mixer and reads them with OggReader, then compares what comes
 * out with what the tones must give. The playing functions are not handed a mixer: they reach the
 * one that is alive, so each test keeps one while it plays. Tests of loudness listen to a loopback
 * output in steps of a sixtieth of a second, while tests of voices and lengths need no output. The
 * later tests take Ogg files apart with libogg and write them again, to get files that are
 * damaged, chained or marked with a loop.
 */
#include <gmock/gmock.h>
#include <ogg/ogg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <numbers>

#include "platform/audio/mixer.hpp"
#include "platform/audio/ogg_reader.hpp"
#include "platform/storage/storage.hpp"

namespace ixla::engine {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<float>;

// Sine waves of amplitude 0.8.
constexpr Sound beep{0};   // Half a second of 440 Hz.
constexpr Sound chord{1};  // One second of 220 Hz on the left and 330 Hz on the right.

// The values are offsets into interleaved stereo samples: left is on the even places, right on the
// odd ones.
enum Ear { left, right };

// The assets folder is made canonical first, so that its parent is the real one even where a link
// or a relative path leads to it.
fs::path tones_folder() { return fs::canonical(find_assets_folder()).parent_path() / "tests/platform/tones"; }
// The order of the names sets the numbers of the sounds: beep is Sound{0} and chord is Sound{1}.
Catalogue tones_in(const fs::path& folder) { return {.folder = folder, .sounds = {"beep", "chord"}}; }

double peak(const Samples& samples, Ear ear) {
  float highest = 0;
  for (std::size_t i = ear; i < samples.size(); i += 2) highest = std::max(highest, std::abs(samples[i]));
  return highest;
}

template <AudioOutput output>
class AudioTest : public testing::Test {
 protected:
  // Each step updates the mixer, takes a sixtieth of a second of sound and then moves the clock on
  // by as much, in microseconds. Sound and clock must go on together, since fades are timed by the
  // clock.
  Samples listen(int steps) {
    Samples heard;
    for (int step = 0; step < steps; ++step) {
      mixer.update();
      std::ranges::copy(mixer.render(Mixer::sample_rate / 60), std::back_inserter(heard));
      clock.sleep_until(clock.now() + 1e6 / 60);
    }
    return heard;
  }

  /// What is heard once a change has settled.
  Samples settled() {
    // The first two steps are thrown away, because they may still hold the old level or the way to
    // the new one.
    listen(2);
    return listen(2);
  }

  // The sounds and the clock stand before the mixer that is built from them: members are destroyed
  // in reverse order, so both outlive it.
  Sounds sounds{tones_in(tones_folder())};
  SimulatedClock clock;
  Mixer mixer{sounds, clock, output};
};

using Audio = AudioTest<AudioOutput::loopback>;
using SilentAudio = AudioTest<AudioOutput::none>;

TEST_F(SilentAudio, SoundsKeepTheirLengths) {
  EXPECT_DOUBLE_EQ(audio_sound_length(beep), 0.5);
  audio_play_sound(beep, 1, false);
  audio_play_sound(chord, 1, true);
  // 29 steps are 0.483 seconds, just short of the beep's half second, and 31 steps are 0.517, just
  // past it. The looping chord must still sound after 331 steps, more than five times its length.
  listen(29);
  EXPECT_TRUE(audio_is_playing(beep));
  listen(2);
  EXPECT_FALSE(audio_is_playing(beep));
  listen(300);
  EXPECT_TRUE(audio_is_playing(chord));
  audio_stop_sound(chord);
  EXPECT_EQ(mixer.voice_count(), 0);
  EXPECT_FALSE(audio_is_playing(Sound{}));
}

TEST_F(SilentAudio, WhenVoicesRunOutTheLowestPriorityGivesWay) {
  audio_play_sound(chord, 5, false);
  // Far more beeps are asked for than there are voices, yet the chord keeps its own through its
  // higher priority.
  for (int i = 0; i < 1000; ++i) audio_play_sound(beep, 2, false);
  EXPECT_EQ(mixer.voice_count(), Mixer::most_voices);
  EXPECT_TRUE(audio_is_playing(chord));

  // The next beep fills the place that the chord leaves, so all voices have priority 2 again. A
  // newcomer of priority 1 is then turned away, while one of priority 2 gets in: a tie goes to the
  // newer sound.
  audio_stop_sound(chord);
  audio_play_sound(beep, 2, false);
  audio_play_sound(chord, 1, false);
  EXPECT_FALSE(audio_is_playing(chord));
  audio_play_sound(chord, 2, false);
  EXPECT_TRUE(audio_is_playing(chord));
}

TEST_F(SilentAudio, PrioritiesMayFallBetweenWholeNumbers) {
  // If priorities were cut to whole numbers, 0.5 and 0 would tie and the chord would get in, as
  // ties go to the newcomer.
  for (int i = 0; i < Mixer::most_voices; ++i) audio_play_sound(beep, 0.5, false);
  audio_play_sound(chord, 0, false);
  EXPECT_FALSE(audio_is_playing(chord));
  audio_play_sound(chord, 0.75, false);
  EXPECT_TRUE(audio_is_playing(chord));
}

TEST(AudioEmitters, MayOutliveTheMixer) {
  const Sounds sounds(tones_in(tones_folder()));
  const SimulatedClock clock;
  // Made before the mixer and so destroyed after it: its destructor has to cope with a mixer that
  // is gone.
  const AudioEmitter emitter;
  const Mixer mixer(sounds, clock, AudioOutput::none);
  audio_play_sound_on(emitter, beep, true, 1);
  EXPECT_EQ(mixer.voice_count(), 1);
}

TEST_F(Audio, AnEmitterFadesWithDistanceAndPansGently) {
  AudioEmitter emitter;
  audio_emitter_falloff(emitter, 100, 300, 2);
  audio_listener_position(1000, 1000);
  audio_play_sound_on(emitter, beep, true, 1);
  const auto heardAt = [&](double dx, double dy) {
    audio_emitter_position(emitter, 1000 + dx, 1000 + dy);
    return settled();
  };

  const Samples centre = heardAt(0, 0);
  const double full = peak(centre, left);
  EXPECT_NEAR(peak(centre, right), full, 0.01);
  EXPECT_NEAR(peak(heardAt(0, 50), left) / full, 1, 0.03);
  // Up to 100 away the sound is at its full level, and beyond that it falls as (100 / distance)
  // squared: 1/4 at 200 and 1/36 at 600. The 300 given above does not stop the fall, or 600 would
  // still give 1/9.
  EXPECT_NEAR(peak(heardAt(0, -200), left) / full, 1. / 4, 0.01);
  EXPECT_NEAR(peak(heardAt(0, 600), left) / full, 1. / 36, 0.002);

  const auto rightOverLeft = [](const Samples& heard) { return peak(heard, right) / peak(heard, left); };
  EXPECT_LT(rightOverLeft(heardAt(10, 0)), 1.1);
  // Even far to one side the other ear hears something, more than a tenth of the louder one.
  EXPECT_THAT(rightOverLeft(heardAt(400, 0)), testing::AllOf(testing::Gt(2), testing::Lt(10)));
  EXPECT_LT(rightOverLeft(heardAt(-400, 0)), 0.5);
}

TEST_F(Audio, AnEmitterTakesItsSoundWithIt) {
  {
    // The emitter dies at the end of this block, and the looping beep has to end with it.
    const AudioEmitter emitter;
    audio_play_sound_on(emitter, beep, true, 1);
    EXPECT_GT(peak(settled(), left), 0.4);
  }
  EXPECT_FALSE(audio_is_playing(beep));
  EXPECT_LT(peak(settled(), left), 1e-4);
}

TEST_F(Audio, MusicIsAsLoudAsEffectsAndFadesOnTheClock) {
  audio_play_sound(beep, 1, false);
  const double full = peak(settled(), left);
  audio_stop_sound(beep);
  audio_play_sound(chord, 5, true);
  EXPECT_NEAR(peak(settled(), left) / full, 1, 0.05);

  // The gain goes from 1 to 0.2 in 2000 milliseconds. After 60 steps, one second, it is halfway,
  // at 0.6.
  audio_sound_gain(chord, 0.2, 2000);
  listen(60);
  EXPECT_NEAR(peak(listen(1), left) / full, 0.6, 0.04);
  listen(60);
  // The gain belongs to the sound and not to one playing of it, so the chord starts again at 0.2.
  audio_stop_sound(chord);
  audio_play_sound(chord, 5, false);
  EXPECT_NEAR(peak(settled(), left) / full, 0.2, 0.02);
  // With the four steps in settled this makes 62, past the end of the chord's one second, so the
  // rest must be silent.
  listen(58);
  EXPECT_LT(peak(listen(30), left), 1e-4);
}

TEST_F(Audio, MusicLoopsWithoutLosingASample) {
  audio_play_sound(chord, 5, true);
  // Sixty steps last as long as the chord, so each stretch holds one whole round with the loop's
  // seam, and two stretches must match sample by sample.
  listen(60);
  const Samples second = listen(60);
  const Samples third = listen(60);
  const double amplitude = peak(second, left);
  ASSERT_GT(amplitude, 0.4);
  EXPECT_THAT(third, testing::Pointwise(testing::FloatNear(0.01), second));

  // A sine changes fastest where it crosses zero, by amplitude * 2 * pi * frequency a second, here
  // divided down to one sample. A jump of more than three times that between neighbours would be a
  // click.
  const double steepestSlope = amplitude * 2 * std::numbers::pi * 220 / Mixer::sample_rate;
  for (std::size_t i = 2; i < second.size(); i += 2) ASSERT_LT(std::abs(second[i] - second[i - 2]), 3 * steepestSlope);
}

TEST_F(Audio, MusicComesBackAfterALongStall) {
  audio_play_sound(chord, 5, true);
  // Three seconds are taken in one go, with no update and no step of the clock between.
  mixer.render(3 * Mixer::sample_rate);
  EXPECT_GT(peak(settled(), right), 0.4);
}

TEST_F(Audio, AHeavyFightDoesNotClip) {
  for (int step = 0; step < 30; ++step) {
    // Twenty tones of amplitude 0.8 started together could add up to 16, so the mix has to be held
    // down to 1. The lower limit rules out that it is simply muted.
    for (int i = 0; i < 20; ++i) audio_play_sound(beep, 1, false);
    const double loudest = peak(listen(1), left);
    ASSERT_LE(loudest, 1.0001);
    ASSERT_GT(loudest, 0.1);
  }
}

/// The pages of the Ogg file written again as the stream `serial`, numbered from `first`, each packet changed by `edit`
/// first. Unless `isPagePerPacket`, each page holds the packets it held, so that every granule position stays where it
/// was.
std::vector<std::string> rewritten_pages(const std::string& file, int serial, long first, bool isPagePerPacket,
                                         const std::function<void(ogg_packet& packet)>& edit = {}) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  std::copy(file.begin(), file.end(), ogg_sync_buffer(&sync, static_cast<long>(file.size())));
  ogg_sync_wrote(&sync, static_cast<long>(file.size()));
  ogg_stream_state in;
  ogg_stream_state out;
  // A libogg stream takes only pages with its own serial number, so the files read here must carry
  // the serial 1.
  ogg_stream_init(&in, 1);
  ogg_stream_init(&out, serial);
  out.pageno = first;
  std::vector<std::string> pages;
  // One call gives at most one page, hence the loop. The bytes are copied at once, because the
  // page points into memory that the stream uses again.
  const auto flush = [&](ogg_page& page) {
    while (ogg_stream_flush(&out, &page) != 0) {
      pages.emplace_back(reinterpret_cast<const char*>(page.header), page.header_len);
      pages.back().append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  };
  for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
    ogg_stream_pagein(&in, &page);
    for (ogg_packet packet; ogg_stream_packetout(&in, &packet) == 1;) {
      if (edit) edit(packet);
      // The stream copies the packet's bytes, so `edit` may point the packet at a buffer of its
      // own.
      ogg_stream_packetin(&out, &packet);
      if (isPagePerPacket) flush(page);
    }
    flush(page);
  }
  ogg_stream_clear(&in);
  ogg_stream_clear(&out);
  ogg_sync_clear(&sync);
  return pages;
}

/// The pages of the Ogg file written again with a packet on each, as the stream `serial` numbered from `first`.
std::vector<std::string> page_by_packet(const std::string& file, int serial, long first) {
  return rewritten_pages(file, serial, first, true);
}

std::string joined(const std::vector<std::string>& pages) {
  std::string file;
  for (const std::string& page : pages) file += page;
  return file;
}

TEST(SoundFiles, ADamagedOneIsNamedWithTheReason) {
  const std::string whole = read_asset(tones_folder() / "music/chord.ogg");
  const std::vector<std::string> pages = page_by_packet(whole, 1, 0);
  // A second stream after the first, its pages numbered on from the first's, so that none is lost.
  const std::string chained =
      joined(pages) + joined(page_by_packet(read_asset(tones_folder() / "music/ramp.ogg"), 2, std::ssize(pages)));
  std::vector<std::string> lost = pages;
  // The pages keep their numbers, so the missing one shows as a gap in the count.
  lost.erase(lost.begin() + std::ssize(lost) / 2);
  // Each kind of damage has its own trace: "harm" breaks the checksum of the last page, while
  // cutting at the last "OggS", which starts each page, leaves whole pages but none that ends the
  // stream.
  const std::pair<std::string, const char*> cases[] = {
      {"", "chord.ogg: is not Ogg Vorbis"},
      {std::string(9000, 'x'), "chord.ogg: is not Ogg Vorbis"},
      {whole.substr(0, 200), "chord.ogg: is cut short"},
      {std::string(whole).replace(whole.size() - 50, 4, "harm"), "chord.ogg: is damaged"},
      {whole.substr(0, whole.rfind("OggS")), "chord.ogg: is cut short"},
      {whole.substr(0, whole.size() - 1), "chord.ogg: is cut short"},
      {joined(lost), "chord.ogg: is damaged"},
      // Sound files that the game does not play: three tones, each on a channel of its own, and two streams.
      {read_asset(tones_folder() / "music/triad.ogg"), "chord.ogg: must be one stream, mono or stereo"},
      {chained, "chord.ogg: must be one stream, mono or stereo"},
  };
  const TemporaryFolder folder;
  fs::copy(tones_folder(), folder.path(), fs::copy_options::recursive);
  for (const auto& [bytes, message] : cases) {
    // The stream is a temporary, so the file is written out and closed before Sounds reads it.
    std::ofstream(folder.path() / "music/chord.ogg", std::ios::binary) << bytes;
    EXPECT_THAT([&] { Sounds{tones_in(folder.path())}; },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
  }
}

/// The Ogg file with its comments replaced, each `NAME=value`.
std::string with_comments(const std::string& file, const std::vector<std::string>& comments) {
  std::string header("\3vorbis");
  const auto add_length = [&](std::size_t length) {
    // Vorbis writes lengths in four bytes, the lowest first: 9000 is 0x2328 and becomes 28 23 00
    // 00.
    for (int byte = 0; byte < 4; ++byte) header += static_cast<char>(length >> (8 * byte) & 0xff);
  };
  add_length(0);  // no vendor
  add_length(comments.size());
  for (const std::string& comment : comments) {
    add_length(comment.size());
    header += comment;
  }
  // The framing bit, which must be set at the end of a Vorbis comment header.
  header += '\1';
  return joined(rewritten_pages(file, 1, 0, false, [&](ogg_packet& packet) {
    // Packets count from 0, and the second header packet of a Vorbis stream holds the comments.
    if (packet.packetno == 1) {
      packet.packet = reinterpret_cast<unsigned char*>(header.data());
      packet.bytes = static_cast<long>(header.size());
    }
  }));
}

std::vector<std::int16_t> read_all(OggReader& reader, std::size_t frames, bool loop) {
  // In odd portions, so that the loop's end falls within one.
  constexpr std::size_t portion = 999;
  std::vector<std::int16_t> samples(frames * reader.channels());
  for (std::size_t at = 0; at < samples.size();) {
    const std::size_t wanted = std::min(portion * reader.channels(), samples.size() - at);
    const std::size_t got = reader.read(std::span(samples).subspan(at, wanted), loop).size();
    at += got;
    // A short portion means that the reader has come to its end, so the result is cut to what was
    // read.
    if (got < wanted) {
      samples.resize(at);
      break;
    }
  }
  return samples;
}

/// The left of the stereo ramp rises evenly through its half second, and the right is a tone that rises in pitch, so
/// that no two stretches of it sound alike.
TEST(SoundFiles, ALoopGoesOnFromTheMarksInTheFileWhereTheyFit) {
  const fs::path ramp = tones_folder() / "music/ramp.ogg";
  OggReader plain(ramp);
  const std::int64_t frames = plain.frames();
  const std::vector<std::int16_t> whole = read_all(plain, frames, false);
  ASSERT_EQ(std::ssize(whole), 2 * frames);

  const auto loop = [](std::int64_t start, std::int64_t length) {
    return std::vector<std::string>{"LOOPSTART=" + std::to_string(start), "LOOPLENGTH=" + std::to_string(length)};
  };
  struct Case {
    std::vector<std::string> comments;
    std::int64_t start;
    std::int64_t end;
  };
  // The end is the start plus the length and is itself not played: 4321 + 9000 = 13321. A loop may
  // reach exactly to the last frame, but not one frame further. A mark that is missing, given
  // twice or not a plain whole number makes both count for nothing.
  const Case cases[] = {
      {loop(4321, 9000), 4321, 13321},
      {loop(1000, frames - 1000), 1000, frames},
      {{"TITLE=ramp", "LOOPLENGTH=9000", "LOOPSTART=0"}, 0, 9000},
      // Marks that do not fit: the whole file loops.
      {loop(1000, frames - 999), 0, frames},
      {loop(4321, 0), 0, frames},
      {loop(-1, 9000), 0, frames},
      {loop(4321, -9000), 0, frames},
      {{"LOOPSTART=4321"}, 0, frames},
      {{"LOOPLENGTH=9000"}, 0, frames},
      {{"LOOPSTART=4321", "LOOPLENGTH=9000", "LOOPSTART=100"}, 0, frames},
      {{"LOOPSTART=4321.0", "LOOPLENGTH=9000"}, 0, frames},
      {{"LOOPSTART=4321", "LOOPLENGTH=9000 "}, 0, frames},
      {{"LOOPSTART=", "LOOPLENGTH=9000"}, 0, frames},
      {{"LOOPSTART=99999999999999999999", "LOOPLENGTH=9000"}, 0, frames},
  };
  const TemporaryFolder folder;
  const fs::path marked = folder.path() / "marked.ogg";
  for (const auto& [comments, start, end] : cases) {
    SCOPED_TRACE(testing::PrintToString(comments));
    std::ofstream(marked, std::ios::binary) << with_comments(read_asset(ramp), comments);

    // Without looping the marks change nothing: twice the length is asked for, and just the whole
    // file comes.
    OggReader once(marked);
    EXPECT_EQ(read_all(once, 2 * frames, false), whole);

    // The first round begins at the start of the file, and only the later ones at the loop's
    // start. The factor 2 is for the two channels.
    std::vector<std::int16_t> expected(whole.begin(), whole.begin() + 2 * end);
    while (std::ssize(expected) < 6 * frames)
      expected.insert(expected.end(), whole.begin() + 2 * start, whole.begin() + 2 * end);
    expected.resize(6 * frames);
    OggReader looped(marked);
    EXPECT_EQ(read_all(looped, 3 * frames, true), expected);
  }
}

}  // namespace
}  // namespace ixla::engine
