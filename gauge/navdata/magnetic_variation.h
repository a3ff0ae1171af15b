// The magnetic variation at any place, from the World Magnetic Model compiled into the module
// and the simulator's date: the simulator gives the variation only where the aircraft is, and an
// airport's runways are published with the variation at the airport.
#pragma once

namespace corvela {

// Degrees, east positive, at sea level.
double MagneticVariationAt(double latitude, double longitude);

// The simulator's UTC date and time as a decimal year; the model's epoch when the simulator
// does not give a date.
double SimulatorDecimalYear();

}  // namespace corvela
