#pragma once

#include <cassert>

namespace ixla::engine {

/// Base of the engine's services. Game code calls free functions, which reach the one living service through this.
template <class Service>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static Service& current() {
    assert(living_ != nullptr);
    return static_cast<Service&>(*living_);
  }
  /// The living service, or null where none lives.
  static Service* find() { return static_cast<Service*>(living_); }

 protected:
  Current() {
    assert(living_ == nullptr);
    living_ = this;
  }
  ~Current() { living_ = nullptr; }

 private:
  static inline Current* living_ = nullptr;
};

}  // namespace ixla::engine
