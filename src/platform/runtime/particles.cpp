/*
 * Creates, moves and draws short-lived particles, and keeps a list of the living systems, which
 * each one joins when constructed and leaves when destroyed. `burst` rolls a particle's starting
 * values once; `update` ages and moves it, and may call `burst` again for trails; `draw` works out
 * colour and opacity afresh from the share of life spent.
 */
#include "platform/runtime/particles.hpp"

#include "platform/graphics/draw.hpp"

namespace ixla {
namespace {

constexpr double square_size = 64;

// Creating or destroying a system changes this list, so neither may happen during a loop over
// `all()`.
std::vector<ParticleSystem*> living_systems;

}  // namespace

ParticleSystem::ParticleSystem() { living_systems.push_back(this); }

ParticleSystem::~ParticleSystem() { std::erase(living_systems, this); }

const std::vector<ParticleSystem*>& ParticleSystem::all() { return living_systems; }

void ParticleSystem::burst(double x, double y, const ParticleType& type, int count) {
  const auto roll = [&](ParticleType::Range range) { return dice_.between(range.min, range.max); };
  for (int i = 0; i < count; ++i) {
    const double speed = roll(type.speed);
    const double direction = roll(type.direction);
    const bool anyFrame = type.frames == ParticleType::Frames::random;
    particles_.push_back({.type = &type,
                          .position = {x, y},
                          .velocity = {lengthdir_x(speed, direction), lengthdir_y(speed, direction)},
                          .size = roll(type.size),
                          .frame = anyFrame ? dice_.unit() * sprite_get_number(type.sprite) : 0,
                          .age = 0,
                          .life = round(roll(type.life))});
  }
}

void ParticleSystem::update() {
  // Age rises before the test, so a particle with life 3 goes in its third update, and one with
  // life 1 or less in its first.
  std::erase_if(particles_, [](Particle& particle) { return ++particle.age >= particle.life; });
  // Trails join the list while it is walked, and first move in the next step.
  for (std::size_t i = 0, moving = particles_.size(); i < moving; ++i) {
    // These names refer into the vector, and a trail's `burst` may reallocate it, so nothing may
    // use them after that call.
    auto& [type, position, velocity, size, frame, age, life] = particles_[i];
    const double speed = point_distance(0, 0, velocity.x, velocity.y);
    // Scales both components alike to keep the heading: speed 5 with a change of -1 keeps 0.8. A
    // particle at rest has no heading, so only gravity can start it.
    const double kept = speed > 0 ? std::max(0.0, speed + type->speedChange) / speed : 0;
    velocity = {velocity.x * kept + lengthdir_x(type->gravity, type->gravityDirection),
                velocity.y * kept + lengthdir_y(type->gravity, type->gravityDirection)};
    position = {position.x + velocity.x, position.y + velocity.y};
    if (type->trail && dice_.whole(1, type->trailPeriod) == 1) burst(position.x, position.y, *type->trail, 1);
  }
}

void ParticleSystem::draw() const {
  const Colour pen = draw_get_color();
  for (const auto& [type, position, velocity, size, frame, age, life] : particles_) {
    // The lower bound of 1 avoids dividing by zero when a particle with life 0 is drawn before its
    // first update.
    const double spent = static_cast<double>(age) / std::max(life, 1);
    const Colour colour = merge_colour(type->colourAtBirth, type->colourAtDeath, spent);
    // Runs evenly from 1 to `alphaAtDeath`: with 0 there, a quarter of the life spent gives 0.75.
    const double alpha = 1 + (type->alphaAtDeath - 1) * spent;
    if (type->sprite) {
      const bool stretched = type->frames == ParticleType::Frames::stretched_over_life;
      const double shown = stretched ? spent * sprite_get_number(type->sprite) : frame;
      draw_sprite_ext(type->sprite, shown, position.x, position.y, size, size, 0, colour, alpha);
    } else {
      // At size 1 this is 31.5, so the corners lie 63 apart, which makes 64 pixels with both edges
      // counted. Tiny sizes stop at 0 and never turn inside out.
      const double reach = std::max(0.0, size * square_size - 1) / 2;
      draw_set_colour(colour);
      draw_set_alpha(alpha);
      draw_rectangle(position.x - reach, position.y - reach, position.x + reach, position.y + reach, false);
      draw_set_alpha(1);
    }
  }
  // Squares change the shared drawing colour, so the caller's is put back.
  draw_set_colour(pen);
}

}  // namespace ixla
