"""Communication frequencies of the airports kept.

OurAirports lists frequencies for airports of every size with readable names, so it is used
wherever it has any for an airport; FAA airports that it does not cover get the FAA's own
frequencies of the usual tower, ground, clearance, ATIS, approach, departure, CTAF and UNICOM uses.
"""

from . import fields, output

HEADER = ["airport", "type", "name", "frequency_hz"]

# VHF airband for voice; HF and military UHF entries of the sources are no use to a VHF radio.
LOWEST_COMM_MHZ = 118.0
HIGHEST_COMM_MHZ = 137.0

# FAA frequency use → (type code as OurAirports writes it, name).
FAA_USES = {
    "LCL/P": ("TWR", "TOWER"),
    "LCL/S": ("TWR", "TOWER"),
    "GND/P": ("GND", "GROUND"),
    "GND/S": ("GND", "GROUND"),
    "CD/P": ("CLD", "CLEARANCE"),
    "CD/S": ("CLD", "CLEARANCE"),
    "ATIS": ("ATIS", "ATIS"),
    "D-ATIS": ("ATIS", "D-ATIS"),
    "APCH/P": ("APP", "APPROACH"),
    "APCH/P DEP/P": ("A/D", "APPROACH/DEPARTURE"),
    "DEP/P": ("DEP", "DEPARTURE"),
    "CTAF": ("CTAF", "CTAF"),
    "UNICOM": ("UNIC", "UNICOM"),
}


def frequency_hz(mhz_text, counts):
    mhz = fields.number(mhz_text)
    if mhz is None:
        counts.skip("frequency malformed")
        return None
    if not LOWEST_COMM_MHZ <= mhz < HIGHEST_COMM_MHZ:
        counts.skip("frequency outside the VHF airband")
        return None
    return round(mhz * 1_000_000)


def index_ourairports(rows):
    by_airport = {}
    for row in rows:
        by_airport.setdefault(row.get("airport_ident", ""), []).append(row)
    return by_airport


def ourairports_rows(airport, by_airport):
    for key in airport.frequency_keys:
        if key in by_airport:
            return by_airport[key]
    return []


def collect(airports, ourairports_rows_by_airport, counts):
    """Output rows for every airport, deduplicated, sorted by airport, frequency and name."""
    rows = set()
    for airport in airports:
        found = ourairports_rows(airport, ourairports_rows_by_airport)
        if found:
            for source in found:
                hz = frequency_hz(source.get("frequency_mhz"), counts)
                kind = output.clean_text(source.get("type")).upper()
                name = output.clean_text(source.get("description")) or kind
                if hz is not None and kind:
                    rows.add((airport.ident, hz, kind, name))
        elif airport.raw is not None:
            for source in airport.raw.get("frequencies", []):
                use = FAA_USES.get(source.get("use", ""))
                if use is None:
                    counts.skip("faa frequency of another use")
                    continue
                hz = frequency_hz(source.get("frequencyMhz"), counts)
                if hz is not None:
                    rows.add((airport.ident, hz, use[0], use[1]))
    return [[ident, kind, name, str(hz)] for ident, hz, kind, name in sorted(rows)]
