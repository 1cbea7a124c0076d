/*
 * Converts between bytes and Base64 text by passing bits through a queue, in by eight and out by
 * six, or the reverse.
 */
#include "platform/storage/files.hpp"

namespace ixla {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char padding = '=';
constexpr int letter_bits = 6;
constexpr int byte_bits = 8;
constexpr std::size_t group_letters = 4;

/// Takes bits in pieces of one size and gives them out in pieces of another.
class BitQueue {
 public:
  void push(unsigned piece, int bits) {
    // Bits already popped are left above size_, where pop masks them off.
    queue_ = queue_ << bits | piece;
    size_ += bits;
  }
  unsigned pop(int bits) {
    size_ -= bits;
    return queue_ >> size_ & ((1U << bits) - 1);
  }
  int size() const { return size_; }

 private:
  unsigned queue_ = 0;
  int size_ = 0;
};

}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string text;
  BitQueue bits;
  for (const unsigned char byte : bytes) {
    bits.push(byte, byte_bits);
    while (bits.size() >= letter_bits) text += alphabet[bits.pop(letter_bits)];
  }
  // Fills the last letter with zero bits: the byte 77 gives T, its last two bits become 010000,
  // which is Q, and the result is "TQ==".
  if (bits.size() > 0) {
    bits.push(0, letter_bits - bits.size());
    text += alphabet[bits.pop(letter_bits)];
  }
  while (text.size() % group_letters != 0) text += padding;
  return text;
}

std::optional<std::string> base64_decode(std::string_view text) {
  if (text.size() % group_letters != 0) return std::nullopt;
  // A third padding sign stays in the text and fails the lookup below. Fewer than eight bits left
  // at the end are dropped.
  for (int pads = 0; pads < 2 && text.ends_with(padding); ++pads) text.remove_suffix(1);
  std::string bytes;
  BitQueue bits;
  for (const char letter : text) {
    const std::size_t piece = alphabet.find(letter);
    if (piece == std::string_view::npos) return std::nullopt;
    bits.push(piece, letter_bits);
    if (bits.size() >= byte_bits) bytes += static_cast<char>(bits.pop(byte_bits));
  }
  return bytes;
}

}  // namespace ixla
