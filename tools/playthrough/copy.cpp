/*
 * Forks the process, lets the child do the work, and pipes its answer back to the parent as raw
 * bytes.
 */
#include "playthrough/copy.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "platform/storage/storage.hpp"

namespace ixla::playthrough {
namespace {

/// It must never return or throw into the code that the copy shares with its maker.
[[noreturn]] void answer(int pipeEnd, const std::function<std::string()>& work) noexcept {
  engine::Storage::current().detach();
  const std::string bytes = work();
  // _exit skips the exit handlers and static destructors inherited from the parent. An incomplete
  // write ends in status 1, which the parent turns into an exception.
  _exit(write(pipeEnd, bytes.data(), bytes.size()) == std::ssize(bytes) ? 0 : 1);
}

std::string readAll(int pipeEnd) {
  std::string bytes;
  std::array<char, 16384> piece;
  for (ssize_t size = 0; (size = read(pipeEnd, piece.data(), piece.size())) > 0;) bytes.append(piece.data(), size);
  return bytes;
}

}  // namespace

std::string bytesFromCopy(const std::function<std::string()>& work) {
  std::array<int, 2> ends{};
  const pid_t copy = pipe(ends.data()) == 0 ? fork() : -1;
  if (copy < 0) throw std::runtime_error("cannot copy the game");
  const auto [reading, writing] = ends;
  // Were the parent to keep its writing end open, readAll would never reach the end of the data.
  close(copy == 0 ? reading : writing);
  if (copy == 0) answer(writing, work);

  // Read before waiting: an answer larger than the pipe's buffer would otherwise block both
  // processes for good.
  const std::string bytes = readAll(reading);
  close(reading);
  int status = 0;
  if (waitpid(copy, &status, 0) != copy || status != 0) throw std::runtime_error("a copy of the game crashed");
  return bytes;
}

}  // namespace ixla::playthrough
