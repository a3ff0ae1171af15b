#!/usr/bin/env python3
"""The navigation data importer on a tiny fixture of each raw format."""

import csv
import gzip
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
IMPORTER = os.path.join(REPO, "tools", "import_navdata.py")
WMM = os.path.join(REPO, "data", "navdata", "WMM.COF")

SEATTLE = {
    "faaId": "SEA", "icao": "KSEA", "name": "SEATTLE-TACOMA INTL", "facilityType": "AIRPORT",
    "country": "US", "lat": 47.44988888, "lon": -122.31177777, "elevationFt": 432.3,
    "runways": [
        {"id": "16L/34R", "lengthFt": 11901, "widthFt": 150, "ends": [
            {"id": "16L", "lat": 47.46379522, "lon": -122.30775022, "elevationFt": 432.3,
             "trueHeadingDeg": 180,
             "ils": {"systemType": "ILS/DME", "identifier": "I-SNQ",
                     "localizerFrequencyMhz": 110.3, "localizerMagneticCourseDeg": 164.34}},
            {"id": "34R", "lat": 47.43117222, "lon": -122.30803833, "elevationFt": 346.9,
             "trueHeadingDeg": 0},
        ]},
        {"id": "H1", "lengthFt": 60, "widthFt": 60, "ends": [{"id": "H1"}]},
        {"id": "01X/19X", "lengthFt": 0, "ends": [
            {"id": "19X", "ils": {"systemType": "LDA", "identifier": "I-ABC",
                                  "localizerFrequencyMhz": 108.5}}]},
    ],
    "frequencies": [{"frequencyMhz": 119.9, "use": "LCL/P"}],
}
# Thresholds swapped: the end numbered 1 lies at the north end.
SWAPPED = {
    "faaId": "SWP", "name": "SWAPPED FIELD", "facilityType": "AIRPORT", "country": "US",
    "lat": 47.0, "lon": -121.0, "elevationFt": 100,
    "runways": [{"id": "1/19", "lengthFt": 3000, "widthFt": 75, "ends": [
        {"id": "1", "lat": 47.005, "lon": -121.0, "trueHeadingDeg": 15},
        {"id": "19", "lat": 46.995, "lon": -121.0, "trueHeadingDeg": 195}]}],
}
SMALL_FIELD = {
    "faaId": "0S9", "name": "JEFFERSON COUNTY INTL", "facilityType": "AIRPORT", "country": "US",
    "lat": 48.05380555, "lon": -122.81063888, "elevationFt": 108,
    "runways": [{"id": "9/27", "lengthFt": 3000, "widthFt": 75, "ends": [
        {"id": "9", "trueHeadingDeg": 106}, {"id": "27"}]}],
    "frequencies": [{"frequencyMhz": 123.0, "use": "CTAF"},
                    {"frequencyMhz": 122.95, "use": "SOMETHING ELSE"}],
}
HELIPORT = {"faaId": "WA01", "name": "PAD", "facilityType": "HELIPORT", "country": "US",
            "lat": 47.0, "lon": -122.0, "elevationFt": 10}

OURAIRPORTS = [
    {"ident": "EGLL", "type": "large_airport", "name": "London Heathrow Airport",
     "latitude_deg": "51.4706", "longitude_deg": "-0.461941", "elevation_ft": "83",
     "iso_country": "GB", "gps_code": "EGLL"},
    {"ident": "KSEA", "type": "large_airport", "name": "Seattle Tacoma International Airport",
     "latitude_deg": "47.449", "longitude_deg": "-122.309", "elevation_ft": "433",
     "iso_country": "US", "gps_code": "KSEA"},
    {"ident": "XX-0001", "type": "medium_airport", "name": "No Code", "latitude_deg": "1",
     "longitude_deg": "1", "elevation_ft": "1", "iso_country": "XX", "gps_code": ""},
    {"ident": "EGKK", "type": "large_airport", "name": "Gatwick", "latitude_deg": "51.148",
     "longitude_deg": "-0.190", "elevation_ft": "", "iso_country": "GB", "gps_code": "EGKK"},
    {"ident": "EDDM", "type": "large_airport", "name": "München Flughafen",
     "latitude_deg": "48.3538", "longitude_deg": "11.7861", "elevation_ft": "1487",
     "iso_country": "DE", "gps_code": "EDDM"},
]

RUNWAYS_HEADER = ["id", "airport_ref", "airport_ident", "length_ft", "width_ft", "surface",
                  "lighted", "closed", "le_ident", "le_latitude_deg", "le_longitude_deg",
                  "le_elevation_ft", "le_heading_degT", "le_displaced_threshold_ft", "he_ident",
                  "he_latitude_deg", "he_longitude_deg", "he_elevation_ft", "he_heading_degT",
                  "he_displaced_threshold_ft"]
RUNWAYS = [
    ["1", "1", "EGLL", "12799", "164", "ASP", "1", "0", "09L", "51.4775", "-0.489428", "79",
     "89.6", "", "27R", "51.4777", "-0.433264", "78", "269.7", ""],
    ["2", "1", "EGLL", "100", "", "", "0", "1", "lower", "", "", "", "", "", "high", "", "", "",
     "", ""],
    ["3", "2", "KSEA", "11901", "150", "", "1", "0", "16L", "", "", "", "", "", "34R", "", "", "",
     "", ""],
]

FREQUENCIES_HEADER = ["id", "airport_ref", "airport_ident", "type", "description",
                      "frequency_mhz"]
FREQUENCIES = [
    ["1", "1", "EGLL", "TWR", "Heathrow Tower", "118.5"],
    ["2", "1", "EGLL", "TWR", "Heathrow Tower", "118.5"],
    ["3", "1", "EGLL", "RDO", "Shanwick", "5.649"],
    ["4", "2", "KSEA", "TWR", "Seattle Tower", "119.9"],
    ["5", "2", "KSEA", "CTAF", "Oshosh traffic", "118.5"],
    ["6", "2", "KSEA", "ATIS", "ATIS", "115.55"],
    ["7", "2", "KSEA", "GND", "Seattle Ground", "121.702"],
    ["8", "2", "KSEA", "TWR 1", "SEATTLE TOWER", "119.9"],
    ["9", "3", "EDDM", "TWR", "München Turm", "118.7"],
]

NAVAIDS_HEADER = ["id", "filename", "ident", "name", "type", "frequency_khz", "latitude_deg",
                  "longitude_deg", "elevation_ft", "iso_country", "dme_frequency_khz",
                  "dme_channel", "dme_latitude_deg", "dme_longitude_deg", "dme_elevation_ft",
                  "slaved_variation_deg", "magnetic_variation_deg", "usageType", "power",
                  "associated_airport"]
NAVAIDS = [
    ["1", "", "LON", "London", "VOR-DME", "113600", "51.4872", "-0.466", "80", "GB"] + [""] * 10,
    ["2", "", "EPM", "Epsom", "NDB", "316", "51.319", "-0.3722", "", "GB"] + [""] * 10,
    ["3", "", "SEA", "Seattle", "VORTAC", "116800", "47.435", "-122.31", "354", "US"] + [""] * 10,
    ["4", "", "LAK", "Lakenheath", "TACAN", "117000", "52.4", "0.56", "", "GB"] + [""] * 10,
    ["5", "", "BAD", "Bad", "VOR", "999", "51.0", "0.0", "", "GB"] + [""] * 10,
    # A second, distinct Epsom-named station far north, and a repeat of the first.
    ["6", "", "EPM", "Eppleby", "NDB", "350", "54.5", "-1.7", "", "GB"] + [""] * 10,
    ["7", "", "EPM", "Epsom", "NDB", "316", "51.32", "-0.372", "", "GB"] + [""] * 10,
    ["8", "", "MUN", "München Süd", "NDB", "400", "48.0", "11.5", "", "DE"] + [""] * 10,
]
FAA_NAVAIDS = [
    {"identifier": "SEA", "name": "SEATTLE", "type": "VORTAC", "lat": 47.43537316,
     "lon": -122.30961611, "country": "US", "elevationFt": 348.4, "frequencyMhz": 116.8},
    {"identifier": "VOT", "name": "TEST", "type": "VOT", "lat": 47.0, "lon": -122.0,
     "country": "US", "frequencyMhz": 108.0},
    {"identifier": "TCM", "name": "MCCHORD", "type": "DME", "lat": 47.14, "lon": -122.47,
     "country": "US", "frequencyMhz": 109.6},
    {"identifier": "IBL", "name": "ILS DME", "type": "DME", "lat": 47.45, "lon": -122.3,
     "country": "US", "frequencyMhz": 109.3},
]
FAA_FIXES = [
    {"identifier": "AAALL", "icaoRegionCode": "K1", "country": "US", "lat": 47.5, "lon": -122.4},
    {"identifier": "GEORGETOWN", "icaoRegionCode": "K1", "country": "US", "lat": 47.5,
     "lon": -122.4},
    {"identifier": "NOREG", "icaoRegionCode": "", "country": "US", "lat": 47.5, "lon": -122.4},
    {"identifier": "OCEAN", "icaoRegionCode": "K", "country": "US", "lat": 47.0, "lon": -125.0},
]


def write_csv(path, header, rows):
    with open(path, "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out)
        writer.writerow(header)
        writer.writerows(rows)


def write_nasr(path, records):
    document = {"meta": {"nasrCycleDate": "2026-04-16", "recordCount": len(records)},
                "records": records}
    with gzip.open(path, "wt", encoding="utf-8") as out:
        json.dump(document, out)


def write_raw(folder):
    write_nasr(os.path.join(folder, "airports.json.gz"), [SEATTLE, SWAPPED, SMALL_FIELD, HELIPORT])
    write_nasr(os.path.join(folder, "navaids.json.gz"), FAA_NAVAIDS)
    write_nasr(os.path.join(folder, "fixes.json.gz"), FAA_FIXES)
    with open(os.path.join(folder, "ourairports-airports-medium-large.json"), "w") as out:
        json.dump(OURAIRPORTS, out)
    write_csv(os.path.join(folder, "ourairports-runways.csv"), RUNWAYS_HEADER, RUNWAYS)
    write_csv(os.path.join(folder, "ourairports-airport-frequencies.csv"), FREQUENCIES_HEADER,
              FREQUENCIES)
    write_csv(os.path.join(folder, "ourairports-navaids.csv"), NAVAIDS_HEADER, NAVAIDS)
    for name in ("PROVENANCE-test.md", "ourairports-LICENSE"):
        with open(os.path.join(folder, name), "w") as out:
            out.write(name + "\n")
    with open(WMM, "rb") as source, open(os.path.join(folder, "WMM.COF"), "wb") as out:
        out.write(source.read())


def read_rows(folder, name):
    with open(os.path.join(folder, name), newline="", encoding="utf-8") as handle:
        return list(csv.DictReader(handle))


def snapshot(folder):
    result = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as handle:
            result[name] = handle.read()
    return result


class ImporterTest(unittest.TestCase):
    def setUp(self):
        self._temp = tempfile.TemporaryDirectory()
        self.raw = os.path.join(self._temp.name, "raw")
        self.out = os.path.join(self._temp.name, "out")
        os.makedirs(self.raw)
        write_raw(self.raw)

    def tearDown(self):
        self._temp.cleanup()

    def run_importer(self):
        return subprocess.run([sys.executable, IMPORTER, "--raw", self.raw, "--out", self.out],
                              capture_output=True, text=True)

    def imported(self):
        result = self.run_importer()
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def test_prints_what_it_kept_and_skipped(self):
        report = self.imported().splitlines()
        for line in ["kept airports.csv: 5", "kept runways.csv: 8", "kept ils: 1",
                     "kept navaids.csv: 6", "kept fixes.csv: 2",
                     "skipped faa facility that is not an airport or seaplane base: 1",
                     "skipped ourairports airport replaced by the faa record: 1",
                     "skipped ourairports airport without a usable ident: 1",
                     "skipped ourairports airport without position or elevation: 1",
                     "skipped runway that is a helipad or an all-way area: 1",
                     "skipped faa ils on a runway without length: 1",
                     "skipped ourairports runway closed: 1",
                     "skipped frequency outside the VHF airband: 1",
                     "skipped faa frequency of another use: 1",
                     "skipped ourairports navaid in the US (the faa list is used there): 1",
                     "skipped ourairports navaid of another type: 1",
                     "skipped faa navaid of another type: 1",
                     "skipped ourairports navaid without a frequency in its band: 1",
                     "skipped fix whose ident is not 1-5 letters or digits: 1",
                     "skipped fix without region or position: 1",
                     "skipped navaid repeating a station already kept: 1",
                     "skipped dme on a localizer channel (part of an ils): 1",
                     "skipped frequency repeating an airport's frequency and name: 1",
                     "note navaid given a further region to keep its key distinct: 1",
                     "note fix given the two-character region of its neighbours: 1",
                     "note atis kept on a vor frequency: 1",
                     "note frequency snapped to the 5 khz channel grid: 1",
                     "note frequency name that names no use replaced by its type: 1",
                     "note runway fallen back to its centre: thresholds swapped: 1"]:
            self.assertIn(line, report)

    def test_one_airport_per_ident_the_faa_winning_in_the_us(self):
        self.imported()
        airports = {row["ident"]: row for row in read_rows(self.out, "airports.csv")}
        self.assertEqual(sorted(airports), ["0S9", "EDDM", "EGLL", "KSEA", "SWP"])
        self.assertEqual(airports["EDDM"]["name"], "MUNCHEN FLUGHAFEN")
        self.assertEqual(airports["KSEA"]["source"], "faa")
        self.assertEqual(airports["KSEA"]["elevation_m"], "131.8")
        self.assertEqual(airports["EGLL"]["source"], "ourairports")

    def test_runway_ends_with_true_heading_from_both_thresholds_and_the_ils(self):
        self.imported()
        ends = {(row["airport"], row["end"]): row for row in read_rows(self.out, "runways.csv")}
        sea16l = ends[("KSEA", "16L")]
        self.assertEqual(sea16l["runway"], "16L-34R")
        self.assertEqual(sea16l["true_heading_deg"], "180.34")  # not the rounded 180 given
        self.assertEqual(ends[("KSEA", "34R")]["true_heading_deg"], "0.34")
        self.assertEqual(sea16l["length_m"], "3627.4")
        self.assertEqual(sea16l["width_m"], "45.7")
        self.assertEqual((sea16l["ils_ident"], sea16l["ils_type"], sea16l["ils_frequency_hz"]),
                         ("ISNQ", "ILS", "110300000"))
        self.assertEqual(ends[("KSEA", "34R")]["ils_ident"], "")
        # Without thresholds: the given heading, and its reverse on the other end.
        self.assertEqual(ends[("0S9", "9")]["true_heading_deg"], "106.00")
        self.assertEqual(ends[("0S9", "27")]["true_heading_deg"], "286.00")
        self.assertEqual(ends[("0S9", "27")]["latitude"], "")
        self.assertEqual(ends[("EGLL", "27R")]["runway"], "09L-27R")
        # Swapped thresholds: both ends at the centre, the heading left to the designation.
        for end in ("1", "19"):
            swapped = ends[("SWP", end)]
            self.assertEqual((swapped["latitude"], swapped["longitude"]),
                             ("47.000000", "-121.000000"))
            self.assertEqual(swapped["true_heading_deg"], "")

    def test_frequencies_from_ourairports_else_the_faa(self):
        self.imported()
        rows = [(r["airport"], r["type"], r["name"], r["frequency_hz"])
                for r in read_rows(self.out, "frequencies.csv")]
        self.assertEqual(rows, [("0S9", "CTAF", "CTAF", "123000000"),
                                ("EDDM", "TWR", "MUNCHEN TURM", "118700000"),
                                ("EGLL", "TWR", "HEATHROW TOWER", "118500000"),
                                ("KSEA", "ATIS", "ATIS", "115550000"),
                                ("KSEA", "CTAF", "CTAF", "118500000"),
                                ("KSEA", "TWR", "SEATTLE TOWER", "119900000"),
                                ("KSEA", "GND", "SEATTLE GROUND", "121700000")])

    def test_navaids_with_regions_and_fixes(self):
        self.imported()
        rows = read_rows(self.out, "navaids.csv")
        self.assertEqual(sorted((r["kind"], r["ident"], r["region"]) for r in rows),
                         [("N", "EPM", "ED"), ("N", "EPM", "EG"), ("N", "MUN", "ED"),
                          ("V", "LON", "EG"), ("V", "SEA", "K1"), ("V", "TCM", "K1")])
        epsom = [r for r in rows if r["ident"] == "EPM" and r["region"] == "EG"][0]
        self.assertEqual(epsom["name"], "EPSOM")  # the nearer of the two distinct stations
        self.assertEqual([r["name"] for r in rows if r["ident"] == "MUN"], ["MUNCHEN SUD"])
        self.assertEqual([r["type"] for r in rows if r["ident"] == "TCM"], ["DME"])
        navaids = {(r["kind"], r["ident"]): r for r in rows}
        self.assertEqual(navaids[("V", "SEA")]["region"], "K1")  # the nearest fix
        self.assertEqual(navaids[("V", "SEA")]["frequency_hz"], "116800000")
        self.assertEqual(navaids[("V", "LON")]["region"], "EG")  # the nearby airports
        self.assertEqual(navaids[("N", "EPM")]["frequency_hz"], "316000")
        self.assertEqual(navaids[("N", "EPM")]["elevation_m"], "")
        fixes = read_rows(self.out, "fixes.csv")
        self.assertEqual([(f["ident"], f["region"]) for f in fixes],
                         [("AAALL", "K1"), ("OCEAN", "K1")])

    def test_fails_when_a_distinct_station_finds_no_free_region(self):
        crowded = NAVAIDS + [
            [str(10 + i), "", "EPM", "Epsom", "NDB", str(200 + 10 * i), str(50.0 + i), "-3.0",
             "", "GB"] + [""] * 10 for i in range(3)]
        write_csv(os.path.join(self.raw, "ourairports-navaids.csv"), NAVAIDS_HEADER, crowded)
        result = self.run_importer()
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("no free region for navaid N EPM", result.stderr)

    def test_copies_provenance_licence_and_magnetic_model(self):
        self.imported()
        for name in ("PROVENANCE-test.md", "ourairports-LICENSE", "WMM.COF"):
            self.assertTrue(os.path.isfile(os.path.join(self.out, name)), name)
        sources = read_rows(self.out, "sources.csv")
        self.assertIn(("airports.json.gz", "2026-04-16"),
                      [(s["file"], s["nasr_cycle"]) for s in sources])

    def test_a_second_run_gives_identical_files(self):
        self.imported()
        first = snapshot(self.out)
        self.imported()
        self.assertEqual(snapshot(self.out), first)

    def test_a_failed_run_leaves_the_earlier_files_whole(self):
        self.imported()
        before = snapshot(self.out)
        with open(os.path.join(self.raw, "navaids.json.gz"), "wb") as broken:
            broken.write(b"\x1f\x8b not really gzip")
        result = self.run_importer()
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("navaids.json.gz", result.stderr + result.stdout)
        self.assertEqual(snapshot(self.out), before)


if __name__ == "__main__":
    unittest.main()
