#pragma once

#include "effects/fading.hpp"

namespace ixla {

/// A shot that does all its work in its first step, along a straight line, and then only fades.
class Hitscan : public Fading<> {
 public:
  double dir = 0;  ///< For its creator to set.

  void create() override;
  void step() override;
  void draw() override { drawStretched(sprite_index); }

 protected:
  struct Kind {
    double range;
    double fadeRate;
    const ObjectType& impact;  ///< What it leaves at the end of its line.
    double shake = 0;          ///< What it sets the view's shake to once it has struck, if anything.
  };

  explicit Hitscan(const Kind& kind)
      : Fading(kind.fadeRate), range(kind.range), impact(kind.impact), shake(kind.shake) {}

  /// Hurts whatever it hurts. `range` is already cut short at the first solid, and may be cut shorter.
  virtual void strike() = 0;

  /// Hurts every shootable entity on the line.
  void pierce(double damage) const;
  /// Lays a sprite that hangs down from its origin along the line.
  void drawStretched(Sprite sprite) const;
  Point pointAt(double distance) const;

  double range;

 private:
  const ObjectType& impact;
  double shake;
  bool hitTarget = false;
};

/// A nail, from the nail gun or the spray gun. It stops at the first thing that it can hurt.
class obj_fx_bulletTrail : public Object<obj_fx_bulletTrail, Hitscan> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_bulletTrail", .sprite = spr_fx_bullettrail};

  obj_fx_bulletTrail();

  void create() override;

 private:
  void strike() override;
};

class obj_fx_railTrail : public Object<obj_fx_railTrail, Hitscan> {
 public:
  static constexpr ObjectInfo info{.name = "obj_fx_railTrail", .sprite = spr_fx_railTrail};

  obj_fx_railTrail();

  void create() override;
  void draw() override;

 private:
  void strike() override;
};

}  // namespace ixla
