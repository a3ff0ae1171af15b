#include "face_svg.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace corvela::tools {

namespace {

struct Theme {
  const char* name;
  const char* bezel;
  const char* bezelEdge;
  const char* screenFrame;
  const char* key;
  const char* keyEdge;
  const char* keyHighlight;
  const char* lineSelect;
  const char* lineSelectMark;
  const char* caption;
};

constexpr Theme kAirbusTheme = {"MCDU",    "#4b525b", "#2a2e33", "#1b1e22", "#26292e",
                                "#101214", "#4a4f57", "#8d949c", "#1d2024", "#f2f2f2"};
constexpr Theme kBoeingTheme = {"CDU",     "#62666b", "#34373a", "#1f2123", "#2b2c2e",
                                "#121314", "#55585c", "#c3c6c9", "#2b2c2e", "#f4f4f4"};

constexpr const char* kFont = "DejaVu Sans";
// Average advance of a bold capital, in ems, to fit captions into their keys.
constexpr double kCapitalAdvance = 0.72;

// A number as SVG wants it: one decimal at most, no trailing zero.
std::string Num(double value) {
  char text[32];
  int length = std::snprintf(text, sizeof text, "%.1f", value);
  std::string out(text, static_cast<std::size_t>(length));
  if (out.ends_with(".0")) out.resize(out.size() - 2);
  return out == "-0" ? "0" : out;
}

std::string Attr(std::string_view name, const std::string& value) {
  return " " + std::string(name) + "=\"" + value + "\"";
}

std::string Rect(const sim::Box& box, double inset, double radius, const char* fill,
                 const char* stroke) {
  return "  <rect" + Attr("x", Num(box.x + inset)) + Attr("y", Num(box.y + inset)) +
         Attr("width", Num(box.width - 2 * inset)) + Attr("height", Num(box.height - 2 * inset)) +
         Attr("rx", Num(radius)) + Attr("fill", fill) + Attr("stroke", stroke) +
         " stroke-width=\"1\"/>\n";
}

// Captions hold no markup, only the few characters XML reserves.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Text(double centreX, double baseline, double size, const std::string& text,
                 const char* fill) {
  return "  <text" + Attr("x", Num(centreX)) + Attr("y", Num(baseline)) +
         Attr("font-family", kFont) + " font-weight=\"bold\"" + Attr("font-size", Num(size)) +
         " text-anchor=\"middle\"" + Attr("fill", fill) + ">" + Escaped(text) + "</text>\n";
}

// A triangle pointing up or down, centred on the point.
std::string Arrow(double centreX, double centreY, double size, bool up, const char* fill) {
  double half = size / 2;
  double tip = up ? centreY - half : centreY + half;
  double base = up ? centreY + half : centreY - half;
  std::string path = "M" + Num(centreX) + "," + Num(tip) + " L" + Num(centreX - half) + "," +
                     Num(base) + " L" + Num(centreX + half) + "," + Num(base) + " Z";
  return "  <path" + Attr("d", path) + Attr("fill", fill) + "/>\n";
}

double CaptionSize(const FaceKey& key, double heightShare) {
  std::size_t longest = 1;
  for (const std::string& line : key.caption) longest = std::max(longest, line.size());
  double lines = static_cast<double>(std::max<std::size_t>(1, key.caption.size()));
  // Lines after the first need less than a full share each: captions sit close together.
  double byHeight = key.box.height * heightShare * (1 + 0.6 * (lines - 1)) / lines;
  double byWidth = (key.box.width - 4) / (static_cast<double>(longest) * kCapitalAdvance);
  return std::min(byHeight, byWidth);
}

std::string Captions(const FaceKey& key, double size, double centreY, const char* fill) {
  std::string out;
  double centreX = key.box.x + key.box.width / 2.0;
  double lineHeight = size * 1.05;
  double first = centreY - lineHeight * (key.caption.size() - 1) / 2.0;
  for (std::size_t i = 0; i < key.caption.size(); ++i) {
    out += Text(centreX, first + lineHeight * i + size * 0.36, size, key.caption[i], fill);
  }
  return out;
}

std::string KeyBody(const FaceKey& key, const Theme& theme, double inset) {
  sim::Box highlight{key.box.x, key.box.y, key.box.width, 3};
  return Rect(key.box, inset, 3, theme.key, theme.keyEdge) +
         Rect(highlight, inset + 1.5, 1, theme.keyHighlight, theme.keyHighlight);
}

std::string LineSelectKey(const FaceKey& key, const Theme& theme) {
  const sim::Box& b = key.box;
  sim::Box mark{b.x + b.width / 4, b.y + b.height / 2 - 1, b.width / 2, 3};
  return Rect(b, 0.5, 2, theme.lineSelect, theme.keyEdge) +
         Rect(mark, 0, 0, theme.lineSelectMark, theme.lineSelectMark);
}

std::string FunctionKey(const FaceKey& key, const Theme& theme) {
  double centreY = key.box.y + key.box.height / 2.0 + 1;
  std::string out = KeyBody(key, theme, 0.5);
  if (key.glyph != Glyph::kNone) {
    double size = std::min(key.box.width, key.box.height) * 0.45;
    out += Arrow(key.box.x + key.box.width / 2.0, centreY, size, key.glyph == Glyph::kUpArrow,
                 theme.caption);
  }
  return out + Captions(key, CaptionSize(key, 0.38), centreY, theme.caption);
}

std::string CharacterKey(const FaceKey& key, const Theme& theme) {
  double centreY = key.box.y + key.box.height / 2.0 + 1;
  return KeyBody(key, theme, 1.5) + Captions(key, CaptionSize(key, 0.4), centreY, theme.caption);
}

// "BRT" above an arrow that says which way the half turns the brightness.
std::string BrightnessKey(const FaceKey& key, const Theme& theme) {
  const sim::Box& b = key.box;
  double size = std::min(b.height * 0.22, (b.width - 3) / (3 * kCapitalAdvance));
  double arrow = std::min(b.width, b.height) * 0.4;
  return KeyBody(key, theme, 0.5) +
         Text(b.x + b.width / 2.0, b.y + 3 + size, size, key.caption.front(), theme.caption) +
         Arrow(b.x + b.width / 2.0, b.y + b.height * 0.65, arrow, key.glyph == Glyph::kUpArrow,
               theme.caption);
}

using KeyPainter = std::string (*)(const FaceKey&, const Theme&);

// Indexed by KeyStyle.
constexpr KeyPainter kPainters[] = {LineSelectKey, FunctionKey, CharacterKey, BrightnessKey};

std::string Key(const FaceKey& key, const Theme& theme) {
  return kPainters[static_cast<int>(key.style)](key, theme);
}

std::string Header(std::int32_t width, std::int32_t height) {
  std::string w = std::to_string(width);
  std::string h = std::to_string(height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!-- Generated by tools/bitmaps from the gauge module's layout tables; do not edit. -->\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\"" +
         Attr("width", w) + Attr("height", h) + Attr("viewBox", "0 0 " + w + " " + h) + ">\n";
}

}  // namespace

std::string FaceSvg(const Face& face) {
  const Theme& theme = face.boeing ? kBoeingTheme : kAirbusTheme;
  sim::Box whole{0, 0, face.width, face.height};
  std::string out = Header(face.width, face.height);
  out += Rect(whole, 0, 0, theme.bezelEdge, theme.bezelEdge);
  out += Rect(whole, 2, 14, theme.bezel, theme.bezelEdge);
  sim::Box frame{face.screen.x - 3, face.screen.y - 3, face.screen.width + 6,
                 face.screen.height + 6};
  out += Rect(frame, 0, 4, theme.screenFrame, theme.screenFrame);
  out += Rect(face.screen, 0, 2, kScreenColour, kScreenColour);
  for (const sim::Box& indicator : face.indicators) {
    out += Rect(indicator, 0, 2, kScreenColour, theme.screenFrame);
  }
  out += Text(face.width / 2.0, face.screen.y / 2.0 + 4, 9, theme.name, theme.caption);
  for (const FaceKey& key : face.keys) out += Key(key, theme);
  return out + "</svg>\n";
}

std::string BandSvg(std::int32_t width, std::int32_t height) {
  return Header(width, height) + Rect({0, 0, width, height}, 0, 0, kScreenColour, kScreenColour) +
         "</svg>\n";
}

}  // namespace corvela::tools
