// The declinations a magnetic model gave lately, by their exact arguments. The same few places
// are asked for again and again at one moment (the airports of a route as each lookup answers,
// the legs of a plan whenever the plan is read anew), and the spherical harmonic synthesis
// costs far more than the lookup. A memo belongs to one model: it is kept and copied with it.
// Like the model's callers (the gauge's thread, the stand-in's), it is for one thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace corvela::geomag {

class DeclinationMemo {
 public:
  struct Arguments {
    double latitudeDeg;
    double longitudeDeg;
    double heightKm;
    double decimalYear;
    bool operator==(const Arguments&) const = default;
  };

  // The declination remembered for exactly these arguments, if any.
  std::optional<double> Find(const Arguments& arguments) const;
  // Remembers it, in place of the one these arguments share a slot with.
  void Keep(const Arguments& arguments, double declinationDeg);

 private:
  static constexpr std::size_t kSlots = 64;
  struct Slot {
    Arguments arguments{};
    double declinationDeg = 0.0;
    bool used = false;
  };
  static std::size_t SlotOf(const Arguments& arguments);

  std::array<Slot, kSlots> slots_{};
};

}  // namespace corvela::geomag
