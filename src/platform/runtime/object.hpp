#pragma once

#include <cstddef>
#include <memory>

#include "platform/runtime/instance.hpp"

namespace ixla {

/// The base of every object type `T`, which must also have a `static constexpr ObjectInfo info`. `Base` is its parent
/// object, or a plain class of shared behaviour that derives from that parent.
template <class T, class Base = Instance>
class Object : public Base {
 public:
  using Self = T;
  using Parent = Base;
  using ParentObject = typename Base::Self;

 protected:
  using Base::Base;
};

/// Keeps an instance beyond one handler. It reads as empty once the instance is gone, and while it is deactivated.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& instance) : Handle(&instance) {}
  Handle(T* instance) : instance_(instance) {
    if (instance_ == nullptr) return;
    if (!instance_->lifeline_) instance_->lifeline_ = std::make_shared<char>();
    lifeline_ = instance_->lifeline_;
  }

  explicit operator bool() const { return !lifeline_.expired() && instance_->exists(); }
  T* get() const { return *this ? static_cast<T*>(instance_) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  /// Destroys the instance, if it is still there.
  void destroy() const {
    if (*this) instance_->instance_destroy();
  }

 private:
  Instance* instance_ = nullptr;
  std::weak_ptr<void> lifeline_;
};

/// The existing instances of a type, oldest first. A loop over them skips those destroyed, and leaves out those
/// created, while it runs.
template <class T>
class Instances {
 public:
  struct End {};

  explicit Instances(const ObjectType& type) : list_(&type.instances), end_(list_->size()) { skip_absent(); }

  Instances begin() const { return *this; }
  End end() const { return {}; }
  bool operator==(End) const { return next_ == end_; }
  T& operator*() const { return static_cast<T&>(*(*list_)[next_]); }
  void operator++() {
    ++next_;
    skip_absent();
  }

  T* first() const { return next_ == end_ ? nullptr : &**this; }
  int count() const {
    int total = 0;
    for (auto rest = *this; rest != End{}; ++rest) ++total;
    return total;
  }

 private:
  void skip_absent() {
    while (next_ < end_ && !(*list_)[next_]->exists()) ++next_;
  }

  const std::vector<Instance*>* list_;
  std::size_t next_ = 0;
  std::size_t end_;
};

template <class T>
Instances<T> with() {
  return Instances<T>(object_type<T>);
}

inline Instances<Instance> with(const ObjectType& type) { return Instances<Instance>(type); }

/// Create has run when this returns.
Instance& instance_create(double x, double y, const ObjectType& type);

template <class T>
T& instance_create(double x, double y) {
  return static_cast<T&>(instance_create(x, y, object_type<T>));
}

/// The oldest instance, or null.
template <class T>
T* instance_first() {
  return with<T>().first();
}

template <class T>
bool instance_exists() {
  return instance_first<T>() != nullptr;
}

template <class T>
int instance_number() {
  return with<T>().count();
}

/// The instance whose origin is nearest, or null.
template <class T>
T* instance_nearest(double x, double y) {
  T* nearest = nullptr;
  for (T& other : with<T>()) {
    if (!nearest || point_distance(x, y, other.x, other.y) < point_distance(x, y, nearest->x, nearest->y)) {
      nearest = &other;
    }
  }
  return nearest;
}

template <class T>
void instance_create_if_missing() {
  if (!instance_exists<T>()) instance_create<T>(0, 0);
}

template <class... T>
void instance_destroy_all() {
  for (const ObjectType* type : {&object_type<T>...}) {
    for (Instance& instance : with(*type)) instance.instance_destroy();
  }
}

// A deactivated instance has no events, alarms or motion, and no query finds it.

void instance_deactivate_all(const Instance& except);
void instance_activate_all();
void instance_activate_object(const ObjectType& type);

template <class T>
void instance_activate_object() {
  instance_activate_object(object_type<T>);
}

}  // namespace ixla
