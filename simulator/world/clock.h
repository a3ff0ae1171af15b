// The simulator's clock: elapsed seconds of simulator time, advanced a frame at a time, the
// simulation rate, and the simulator's date, which the magnetic model needs. A frame is always
// 1/framesPerSecond of simulator time, so the gauges see the same frames at every rate; the
// rate says how many frames the real-time front ends run in a second of real time.
#pragma once

#include <chrono>

namespace corvela::sim {

inline constexpr double kSlowestRate = 1;
inline constexpr double kFastestRate = 128;

inline constexpr std::chrono::year_month_day kDefaultSimulatorDate{
    std::chrono::year(2026), std::chrono::June, std::chrono::day(1)};

class Clock {
 public:
  explicit Clock(double framesPerSecond = 18.0,
                 std::chrono::year_month_day startDate = kDefaultSimulatorDate)
      : framesPerSecond_(framesPerSecond), startDate_(startDate) {}

  // While paused, frames still run but simulator time stands still.
  void AdvanceFrame() {
    if (!paused_) elapsedSeconds_ += 1.0 / framesPerSecond_;
  }
  void SetPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  double elapsedSeconds() const { return elapsedSeconds_; }
  double framesPerSecond() const { return framesPerSecond_; }
  // Kept within 1x to 128x.
  void SetRate(double rate) {
    rate_ = rate < kSlowestRate ? kSlowestRate : rate > kFastestRate ? kFastestRate : rate;
  }
  double rate() const { return rate_; }

  void SetStartDate(std::chrono::year_month_day date) { startDate_ = date; }
  // Midnight UTC of the start date plus the elapsed simulator time.
  std::chrono::system_clock::time_point Now() const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(elapsedSeconds_));
    return std::chrono::sys_days(startDate_) + elapsed;
  }

 private:
  double framesPerSecond_;
  std::chrono::year_month_day startDate_;
  double elapsedSeconds_ = 0;
  bool paused_ = false;
  double rate_ = 1;
};

}  // namespace corvela::sim
