#pragma once

#include <vector>

#include "platform/graphics/colour.hpp"
#include "platform/resource.hpp"
#include "platform/runtime/numbers.hpp"

namespace ixla {

/// How a kind of particle is born, moves and looks. A type must outlive its particles.
struct ParticleType {
  struct Range {
    double min = 0;
    double max = 0;
  };
  enum class Frames { first, random, stretched_over_life };

  Sprite sprite;  ///< Without one, the particle is a plain square, 64 pixels wide at size 1.
  Frames frames = Frames::first;
  Range size{1, 1};
  Range speed;
  double speedChange = 0;
  Range direction;
  double gravity = 0;
  double gravityDirection = 270;
  Range life{100, 100};  ///< In steps.
  Colour colourAtBirth = c_white;
  Colour colourAtDeath = c_white;
  double alphaAtDeath = 1;
  const ParticleType* trail = nullptr;  ///< Left behind once in `trailPeriod` steps, on average.
  int trailPeriod = 1;
};

/// Particles that the engine moves and draws every step, at depth 0, for as long as this object lives.
class ParticleSystem {
 public:
  ParticleSystem();
  ParticleSystem(const ParticleSystem&) = delete;
  ParticleSystem& operator=(const ParticleSystem&) = delete;
  ~ParticleSystem();

  void burst(double x, double y, const ParticleType& type, int count);
  int count() const { return static_cast<int>(particles_.size()); }

  static const std::vector<ParticleSystem*>& all();
  void update();
  void draw() const;

 private:
  struct Particle {
    const ParticleType* type;
    Point position;
    Point velocity;
    double size;
    double frame;
    int age;
    int life;
  };

  std::vector<Particle> particles_;
  /// Particles are only decoration, so they leave the game's generator alone.
  Random dice_;
};

inline void part_particles_create(ParticleSystem& system, double x, double y, const ParticleType& type, int count) {
  system.burst(x, y, type, count);
}

}  // namespace ixla
