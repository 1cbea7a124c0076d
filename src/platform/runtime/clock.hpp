#pragma once

namespace ixla {

/// Microseconds since the game began.
double get_timer();
/// How long the last step took in real time, in microseconds and in seconds.
double delta_time();
inline double delta_seconds() { return delta_time() / 1e6; }
/// Holds the whole game still.
void stall(double milliseconds);

namespace engine {

/// The one source of time, in microseconds.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
  virtual void sleep_until(double time) = 0;
};

class SystemClock final : public Clock {
 public:
  double now() const override;
  void sleep_until(double time) override;
};

/// Time that passes only by being slept through: a run on it is exact, and as fast as the machine.
class SimulatedClock final : public Clock {
 public:
  double now() const override { return now_; }
  void sleep_until(double time) override { now_ = time > now_ ? time : now_; }

 private:
  double now_ = 0;
};

/// Spaces the steps evenly. It makes up for a little lateness, but writes off a stall instead of racing after it.
class Pacer {
 public:
  explicit Pacer(Clock& clock) : clock_(clock), due_(clock.now()), lastStep_(due_) {}

  /// Sleeps until the next step is due.
  void wait(int stepsPerSecond);
  /// Whether the step after this one is due already.
  bool is_behind() const { return clock_.now() > due_ + period_; }
  double delta() const { return delta_; }
  Clock& clock() const { return clock_; }

 private:
  Clock& clock_;
  double due_;
  double lastStep_;
  double period_ = 0;
  double delta_ = 0;
};

}  // namespace engine
}  // namespace ixla
