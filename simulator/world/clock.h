// The simulator's clock: elapsed seconds of simulator time, advanced a frame at a time.
#pragma once

namespace corvela::sim {

class Clock {
 public:
  explicit Clock(double framesPerSecond = 18.0) : framesPerSecond_(framesPerSecond) {}

  void AdvanceFrame() { elapsedSeconds_ += 1.0 / framesPerSecond_; }
  double elapsedSeconds() const { return elapsedSeconds_; }
  double framesPerSecond() const { return framesPerSecond_; }

 private:
  double framesPerSecond_;
  double elapsedSeconds_ = 0;
};

}  // namespace corvela::sim
