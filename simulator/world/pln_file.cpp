#include "world/pln_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

namespace corvela::sim {

namespace {

struct TypeRow {
  std::string_view name;
  PlnWaypointType type;
};

constexpr std::array kWaypointTypes = {
    TypeRow{"Airport", PlnWaypointType::kAirport},
    TypeRow{"Intersection", PlnWaypointType::kIntersection},
    TypeRow{"VOR", PlnWaypointType::kVor},
    TypeRow{"NDB", PlnWaypointType::kNdb},
    TypeRow{"User", PlnWaypointType::kUser},
};

// Messages name the line of a problem; pugixml gives byte offsets.
class Source {
 public:
  Source(std::string_view text, std::string name) : text_(text), name_(std::move(name)) {}

  [[noreturn]] void Fail(std::ptrdiff_t offset, const std::string& problem) const {
    std::string where = name_;
    if (offset >= 0 && static_cast<std::size_t>(offset) <= text_.size()) {
      const auto lines = std::count(text_.begin(), text_.begin() + offset, '\n');
      where += ":" + std::to_string(lines + 1);
    }
    throw PlnError(where + ": " + problem);
  }
  [[noreturn]] void Fail(const pugi::xml_node& node, const std::string& problem) const {
    Fail(node.offset_debug(), problem);
  }

 private:
  std::string_view text_;
  std::string name_;
};

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

std::string ChildText(const pugi::xml_node& node, const char* name) {
  return Trimmed(node.child(name).text().get());
}

std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted.append(1, '"').append(text).append(1, '"');
  return quoted;
}

std::string WaypointName(std::size_t number, const pugi::xml_node& node) {
  return "ATCWaypoint " + std::to_string(number) + " (id " + Quoted(node.attribute("id").value()) +
         ")";
}

PlnWaypointType WaypointType(const Source& source, const pugi::xml_node& node,
                             const std::string& name) {
  const pugi::xml_node typeNode = node.child("ATCWaypointType");
  if (!typeNode) source.Fail(node, name + " has no ATCWaypointType");
  const std::string type = Trimmed(typeNode.text().get());
  for (const TypeRow& row : kWaypointTypes) {
    if (row.name == type) return row.type;
  }
  source.Fail(typeNode, name + ": unknown ATCWaypointType " + Quoted(type) +
                            " (Airport, Intersection, VOR, NDB or User)");
}

PlnWaypoint ReadWaypoint(const Source& source, const pugi::xml_node& node, std::size_t number) {
  const std::string name = WaypointName(number, node);
  PlnWaypoint waypoint;
  waypoint.type = WaypointType(source, node, name);
  const pugi::xml_node positionNode = node.child("WorldPosition");
  if (!positionNode) source.Fail(node, name + " has no WorldPosition");
  const std::string positionText = Trimmed(positionNode.text().get());
  const std::optional<WorldPosition> world = ParseWorldPosition(positionText);
  if (!world) source.Fail(positionNode, name + ": bad WorldPosition " + Quoted(positionText));
  waypoint.world = *world;
  const pugi::xml_node icao = node.child("ICAO");
  waypoint.ident = ChildText(icao, "ICAOIdent");
  if (waypoint.ident.empty()) waypoint.ident = Trimmed(node.attribute("id").value());
  if (waypoint.ident.empty()) source.Fail(node, name + " has no ident (ICAO/ICAOIdent or id)");
  // The region is kept with its blanks: an airport's is "  ".
  waypoint.region = icao.child("ICAORegion").text().get();
  waypoint.airway = ChildText(node, "ATCAirway");
  return waypoint;
}

std::optional<double> CruisingAltitudeFeet(const Source& source, const pugi::xml_node& plan) {
  const pugi::xml_node node = plan.child("CruisingAlt");
  if (!node) return std::nullopt;
  const std::string text = Trimmed(node.text().get());
  double feet = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), feet);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    source.Fail(node, "CruisingAlt " + Quoted(text) + " is not a number of feet");
  }
  return feet;
}

// Far past any flight plan (a thousand waypoints take about half a megabyte): such a file is
// something else, and is refused before the XML reader spends time and memory on it.
constexpr std::size_t kLargestPln = 4u * 1024 * 1024;
constexpr std::size_t kLongestPlnLine = 32767;

void RefuseOversized(const Source& source, std::string_view text) {
  if (text.size() > kLargestPln) {
    source.Fail(-1, "larger than 4 MB, far larger than any flight plan");
  }
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n') continue;
    if (i - lineStart > kLongestPlnLine) {
      source.Fail(static_cast<std::ptrdiff_t>(lineStart),
                  "a line longer than 32767 characters, which no flight plan has");
    }
    lineStart = i + 1;
  }
}

}  // namespace

PlnDocument ParsePln(std::string_view text, const std::string& name) {
  const Source source(text, name);
  RefuseOversized(source, text);
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed = xml.load_buffer(text.data(), text.size());
  if (!parsed) source.Fail(parsed.offset, std::string("not XML: ") + parsed.description());
  const pugi::xml_node root = xml.document_element();
  if (std::string_view(root.name()) != "SimBase.Document") {
    source.Fail(root, "not a flight plan: the document is " + Quoted(root.name()) +
                          ", not SimBase.Document");
  }
  const pugi::xml_node plan = root.child("FlightPlan.FlightPlan");
  if (!plan) source.Fail(root, "no FlightPlan.FlightPlan in the SimBase.Document");

  PlnDocument document;
  document.title = ChildText(plan, "Title");
  document.description = ChildText(plan, "Descr");
  document.cruisingAltitudeFeet = CruisingAltitudeFeet(source, plan);
  std::size_t number = 0;
  for (const pugi::xml_node& node : plan.children("ATCWaypoint")) {
    document.waypoints.push_back(ReadWaypoint(source, node, ++number));
  }
  if (document.waypoints.empty()) source.Fail(plan, "the flight plan has no ATCWaypoint");
  return document;
}

PlnDocument ReadPlnFile(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    throw PlnError(path.string() + ": a folder, not a flight-plan file");
  }
  if (std::filesystem::file_size(path, error) > kLargestPln && !error) {
    throw PlnError(path.string() + ": larger than 4 MB, far larger than any flight plan");
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) throw PlnError(path.string() + ": cannot open the file");
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(file), {});
  } catch (const std::ios_base::failure&) {
    throw PlnError(path.string() + ": cannot read the file");
  }
  if (file.bad()) throw PlnError(path.string() + ": cannot read the file");
  return ParsePln(text, path.string());
}

}  // namespace corvela::sim
