"""Two-character ICAO regions for navaids, which neither navaid source gives.

US stations take the region of the nearest FAA fix (K1-K7, PA, PH, ...), which NASR does give.
Stations elsewhere take the leading two letters of the ICAO codes of the airports nearest to
them in the same country (most of the three nearest, the nearest on a tie): ICAO airport codes
begin with their region. A country without such an airport (an island territory filed under
another country by one of the sources) takes the nearest airport of any country within reach.
"""

import collections
import re

from .geo import Grid

ICAO_AIRPORT = re.compile(r"^[A-Z]{4}$")
FIX_REACH_NM = 60.0
ANY_COUNTRY_REACH_NM = 300.0
AIRPORTS_CONSULTED = 3
UNKNOWN_REGION = ""


class RegionFinder:
    def __init__(self, fixes, airports):
        self._fixes = Grid()
        for fix in fixes:
            self._fixes.add(fix.lat, fix.lon, fix.region)
        self._airports = Grid()
        for airport in airports:
            if ICAO_AIRPORT.match(airport.ident) and not airport.ident.startswith("K"):
                self._airports.add(airport.lat, airport.lon, (airport.country, airport.ident[:2]))

    def region_of(self, navaid):
        if navaid.country == "US":
            nearest = self._fixes.nearest(navaid.lat, navaid.lon, max_rings=2)
            if nearest and nearest[0][0] <= FIX_REACH_NM:
                return nearest[0][1]
        nearest = self._airports.nearest(
            navaid.lat, navaid.lon, count=AIRPORTS_CONSULTED,
            accept=lambda item: item[0] == navaid.country)
        if not nearest:
            nearest = self._airports.nearest(navaid.lat, navaid.lon, max_rings=5)
            if not nearest or nearest[0][0] > ANY_COUNTRY_REACH_NM:
                return UNKNOWN_REGION
        votes = collections.Counter(item[1] for _, item in nearest)
        best = max(votes.values())
        return next(item[1] for _, item in nearest if votes[item[1]] == best)


def assign(navaids, finder, counts):
    for navaid in navaids:
        navaid.region = finder.region_of(navaid)
        if navaid.region == UNKNOWN_REGION:
            counts.note("navaid kept with a blank region")
