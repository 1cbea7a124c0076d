/*
 * Runs a lightning stroke on two alarms: the first makes it hop until no hops are left, the second
 * sheds sparks. A hop() has to finish with endHop(), which counts it and sets the first alarm
 * again; without that the stroke would neither hop nor end.
 */
#include "effects/lightning.hpp"

#include "effects/flashes.hpp"
#include "effects/impacts.hpp"

namespace ixla {
namespace {

constexpr double smokeTime = 0.01;  // seconds between sparks

}  // namespace

void Lightning::create() {
  alarm[0] = hop_time * room_speed();
  alarm[1] = smokeTime * room_speed();
  turnAtRandom(*this);
  glow.light<obj_fx_blitzSparkDisk>(*this);
}

void Lightning::alarm0() { hopCount > 0 ? hop() : instance_destroy(); }

void Lightning::alarm1() {
  instance_create<obj_fx_plasmaSpark>(x, y);
  alarm[1] = smokeTime * room_speed();
}

void Lightning::jumpForward() {
  // With a range and jitter of 32 and a direction of 0, x moves by 0 to 64 and y by -32 to 32.
  x += lengthdir_x(kind.range, dir) + irandom_range(-kind.jitter, kind.jitter);
  y += lengthdir_y(kind.range, dir) + irandom_range(-kind.jitter, kind.jitter);
}

void Lightning::endHop() {
  glow.moveTo(*this);
  turnAtRandom(*this);
  --hopCount;
  alarm[0] = hop_time * room_speed();
}

void Lightning::draw() {
  draw_self();
  draw_set_alpha(0.5);
  // Starting at 1 means that a trail of no points or one draws nothing.
  for (std::size_t leg = 1; leg < trail.size(); ++leg) {
    const Point from = trail[leg - 1];
    const Point to = trail[leg];
    draw_line_width_colour(from.x, from.y, to.x, to.y, 3, kind.lightCol2, kind.lightCol1);
    draw_line_width_colour(from.x, from.y, to.x, to.y, 1, kind.lightCol1, kind.lightCol1);
  }
  // The alpha is shared drawing state; left at 0.5, it would make later drawing translucent.
  draw_set_alpha(1);
}

void scr_fx_blitzHopFX(Lightning& stroke) {
  stroke.jumpForward();
  stroke.endHop();
}

}  // namespace ixla
