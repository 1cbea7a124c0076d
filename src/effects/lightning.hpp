#pragma once

#include <vector>

#include "effects/carried_glow.hpp"

namespace ixla {

/// A stroke of lightning: a glowing head that hops a few times, sheds sparks and draws a line where it has been.
class Lightning : public Instance {
 public:
  struct Kind {
    double range;  ///< The length of a jump forward.
    int jitter;    ///< How far such a jump may stray along each axis.
    int hopCount;
    double hop_time;  ///< Seconds until the first hop.
    Colour lightCol1;
    Colour lightCol2;
  };

  double dir = 0;
  int hopCount;  ///< Hops left.
  double hop_time;

  void create() override;
  void alarm0() override;
  void alarm1() override;
  void draw() override;
  void onDestroy() override { glow.putOut(); }

  // A hop begins, moves the head in whatever way, and ends.

  void beginHop() { trail.push_back({x, y}); }
  void jumpForward();
  void endHop();

 protected:
  explicit Lightning(const Kind& strokeKind)
      : hopCount(strokeKind.hopCount), hop_time(strokeKind.hop_time), kind(strokeKind) {}

 private:
  virtual void hop() = 0;

  Kind kind;
  std::vector<Point> trail;  ///< The places it has hopped from, so the line stays one hop behind the head.
  CarriedGlow glow;
};

/// A hop that seeks nothing, hurts nothing and leaves no line behind.
void scr_fx_blitzHopFX(Lightning& stroke);

}  // namespace ixla
