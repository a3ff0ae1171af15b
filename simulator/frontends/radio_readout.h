// What the stand-in's four radios are on, for the front ends: the frequency, the NAV course
// selector and the ident of the station each receiver hears ("" when none).
//
//   RadioReadout radios = ReadRadios(session.host());
//   RadiosJson(radios);  // {"nav1":{"mhz":113.10,"course":40,"ident":"SEA"},...}
//   RadiosLine(radios);  // "NAV1 113.10 CRS 040 SEA  NAV2 ---  ADF1 350.5 ABC  ADF2 ---"
#pragma once

#include <string>

#include "host/stand_in_host.h"

namespace corvela::sim {

struct NavReadout {
  double mhz = 0;  // 0: nothing tuned
  int courseDeg = 0;
  std::string ident;
};

struct AdfReadout {
  double khz = 0;  // 0: nothing tuned
  std::string ident;
};

struct RadioReadout {
  NavReadout nav1;
  NavReadout nav2;
  AdfReadout adf1;
  AdfReadout adf2;
};

RadioReadout ReadRadios(StandInHost& host);

// One JSON object on one line; MHz with two decimals, kHz with one.
std::string RadiosJson(const RadioReadout& radios);

// One line of text; a receiver with nothing tuned shows "---".
std::string RadiosLine(const RadioReadout& radios);

}  // namespace corvela::sim
