/*
 * Streams the mixer's samples into a WAV file. The header goes out first with a length of zero,
 * listen adds one step's sound at a time, and finish writes the header again with the real length.
 */
#include "session/sound_recording.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/audio/mixer.hpp"
#include "platform/runtime/room.hpp"

namespace ixla {
namespace {

using engine::Mixer;

constexpr int channels = 2;
constexpr int bytes_per_sample = 2;
constexpr int header_bytes = 44;

// Low byte first, as WAV wants it: 258 in two bytes becomes 2, 1.
void put(std::ofstream& file, std::uint32_t value, int bytes) {
  for (int byte = 0; byte < bytes; ++byte) file.put(static_cast<char>(value >> (8 * byte) & 0xff));
}

/// The header of plain PCM, which says how much sound follows.
void putHeader(std::ofstream& file, std::uint32_t soundBytes) {
  file << "RIFF";
  // This size leaves out the first eight bytes of the file: 1000 bytes of sound give 1036.
  put(file, header_bytes - 8 + soundBytes, 4);
  file << "WAVEfmt ";
  put(file, 16, 4);  // the length of what follows about the format
  put(file, 1, 2);   // plain PCM
  put(file, channels, 2);
  put(file, Mixer::sample_rate, 4);
  put(file, Mixer::sample_rate * channels * bytes_per_sample, 4);
  put(file, channels * bytes_per_sample, 2);
  put(file, 8 * bytes_per_sample, 2);
  file << "data";
  put(file, soundBytes, 4);
}

}  // namespace

SoundRecording::SoundRecording(const std::filesystem::path& file) : path_(file), out_(file, std::ios::binary) {
  putHeader(out_, 0);
  // Flushed so that a failure shows in the check here, not after a whole recording.
  out_.flush();
  check();
}

void SoundRecording::listen(Mixer& mixer) {
  const int frames = Mixer::sample_rate / room_speed();
  for (const float sample : mixer.render(frames)) {
    // Clamped first, since a sample of 1.5 would not fit into 16 bits. Negative values keep their
    // two's complement bits.
    put(out_, static_cast<std::uint16_t>(std::lround(std::clamp(sample, -1.0F, 1.0F) * 32767)), bytes_per_sample);
  }
  bytes_ += static_cast<std::uint32_t>(frames * channels * bytes_per_sample);
}

void SoundRecording::finish() {
  out_.seekp(0);
  putHeader(out_, bytes_);
  // Closing writes out what is still buffered, so the check must follow it. An earlier failure
  // stays set in the stream.
  out_.close();
  check();
}

void SoundRecording::check() const {
  if (!out_) throw std::runtime_error("cannot write " + path_.string());
}

}  // namespace ixla
