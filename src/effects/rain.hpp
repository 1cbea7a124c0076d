#pragma once

#include <vector>

#include "resources/resources.hpp"

namespace ixla {

/// A pool of drops that start in a band above the instance, as wide as its sprite, and fall in a straight line.
class Rain : public Instance {
 public:
  double rain_direction = 280;
  double rain_size = 1;    ///< Half the width of a streak. It scales the length too.
  double rain_length = 2;  ///< In steps of travel.

  const std::vector<Point>& drops() const { return rain; }
  int rain_drops() const { return static_cast<int>(rain.size()); }
  /// Added drops start in a band of this height.
  void setDropCount(int count, double band = startBand);

  void draw() override;

 protected:
  static constexpr double rain_speed = 10;
  static constexpr double startBand = 50;

  explicit Rain(Sprite streak) : tex(streak) {}

  Point seed(double band = startBand) const;

  /// Whether a drop that has come this far starts again.
  virtual bool isSpent(Point drop) const = 0;
  virtual void advance(Point& drop, Point fall);

 private:
  void drawStreaks(Point fall) const;

  Sprite tex;
  std::vector<Point> rain;
};

/// Rain that bursts on the blocks.
class SplashingRain : public Rain {
 public:
  /// Looks for blocks along the way of each drop, and not just at its end.
  bool rain_collision_accurate = false;

 protected:
  SplashingRain(Sprite streak, const ParticleType& splashType) : Rain(streak), p1(splashType) {}

 private:
  bool isSpent(Point drop) const override;
  void advance(Point& drop, Point fall) override;
  void advanceProbing(Point& drop, Point fall);
  bool isInBlock(Point place) const;
  void splash(Point place);

  const ParticleType& p1;
  ParticleSystem system;
};

/// How many of the room's rains are storms.
int stormCount();

/// Rain under the open sky, with thunder now and then. The hiss of the rain is heard only once alarm 0 has run out.
template <class Base>
class Storm : public Base {
 public:
  void create() override {
    thunders = stormCount() == 1;
    if (thunders) audio_play_sound(sfx_thunder, 1, false);
  }
  void alarm0() override {
    if (audio_is_playing(sfx_rain)) return;
    audio_play_sound(sfx_rain, 10, true);
    audio_sound_gain(sfx_rain, 0, 0);
    audio_sound_gain(sfx_rain, rain_sound_volume, 300);
  }
  void draw() override {
    if (thunders && irandom_range(0, stepsBetweenClaps) == 0 && !audio_is_playing(sfx_thunder)) {
      audio_play_sound(sfx_thunder, 5, false);
    }
    Base::draw();
  }
  void onDestroy() override { audio_stop_sound(sfx_rain); }

 protected:
  using Base::Base;

 private:
  static constexpr double rain_sound_volume = 1;
  static constexpr int stepsBetweenClaps = 900;  ///< On average.

  /// Only a room's first storm does. A wide room holds a dozen, whose claps would pile up and never pause.
  bool thunders = false;
};

struct obj_rain : Object<obj_rain, Storm<SplashingRain>> {
  static constexpr ObjectInfo info{.name = "obj_rain", .sprite = spr_editor_fx_rain};

  obj_rain();
  void create() override;
};

/// Gives every `obj_rain` this many drops. Refuses a count outside 1 to 5000, and tells whether it was taken.
bool rain_set_drop_count(int count);

/// Turns `from` towards `to`, by less the nearer it is.
double smooth_direction(double from, double to, double amount);

}  // namespace ixla
