#pragma once

#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace ixla::engine::disk {

inline std::error_code last_error() { return {errno, std::generic_category()}; }

/// A file descriptor that closes itself.
class Handle {
 public:
  explicit Handle(int descriptor = -1) : descriptor_(descriptor) {}
  Handle(Handle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  int get() const { return descriptor_; }
  explicit operator bool() const { return descriptor_ >= 0; }

  /// Syncs and closes a file written through it, and tells whether all of it reached the disk.
  std::error_code sync_and_close() {
    std::error_code error = fsync(descriptor_) == 0 ? std::error_code() : last_error();
    if (::close(std::exchange(descriptor_, -1)) != 0 && !error) error = last_error();
    return error;
  }

 private:
  int descriptor_;
};

}  // namespace ixla::engine::disk
