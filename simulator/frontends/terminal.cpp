#include "frontends/terminal.h"

#include <curses.h>
#include <langinfo.h>

#include <chrono>
#include <clocale>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "frontends/radio_readout.h"
#include "frontends/terminal_controller.h"
#include "frontends/terminal_keys.h"
#include "frontends/terminal_layout.h"
#include "frontends/terminal_palette.h"

namespace corvela::sim {

namespace {

using Clock = std::chrono::steady_clock;

// The header line, then the CDU in a box.
constexpr int kHeaderRow = 0;
constexpr int kBoxTop = 1;
constexpr int kEscapeDelayMilliseconds = 25;

// Wide characters need a UTF-8 locale; the C locale of a bare environment has none.
void UseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

wchar_t DecodeUtf8(const std::string& glyph) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(glyph[i]); };
  if (glyph.empty()) return L' ';
  if (byte(0) < 0x80) return byte(0);
  if (byte(0) < 0xE0 && glyph.size() >= 2) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
  if (glyph.size() >= 3) {
    return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  }
  return L'?';
}

struct CursesKey {
  int code;
  TerminalKey key;
};

constexpr CursesKey kCursesKeys[] = {
    {KEY_BACKSPACE, terminal_key::kBackspace},
    {KEY_DC, terminal_key::kDelete},
    {KEY_PPAGE, terminal_key::kPageUp},
    {KEY_NPAGE, terminal_key::kPageDown},
    {KEY_UP, terminal_key::kUp},
    {KEY_DOWN, terminal_key::kDown},
    {KEY_LEFT, terminal_key::kLeft},
    {KEY_RIGHT, terminal_key::kRight},
    {KEY_IC, terminal_key::kInsert},
    {KEY_HOME, terminal_key::kHome},
    {KEY_END, terminal_key::kEnd},
    {KEY_ENTER, terminal_key::kEnter},
};

// Terminals send Backspace as DEL or Ctrl+H and Enter as a line feed or carriage return.
constexpr CursesKey kCursesCharacters[] = {
    {0x7F, terminal_key::kBackspace},
    {0x08, terminal_key::kBackspace},
    {'\n', terminal_key::kEnter},
    {'\r', terminal_key::kEnter},
};

TerminalKey FromCurses(int status, wint_t code) {
  std::span<const CursesKey> table =
      status == KEY_CODE_YES ? std::span<const CursesKey>(kCursesKeys) : kCursesCharacters;
  for (const CursesKey& entry : table) {
    if (entry.code == static_cast<int>(code)) return entry.key;
  }
  if (status != KEY_CODE_YES) return static_cast<TerminalKey>(code);
  if (code >= KEY_F(1) && code <= KEY_F(12)) return terminal_key::F(code - KEY_F0);
  return terminal_key::kNamed + 0xFFFF;  // a key nothing is bound to
}

class CursesTerminal {
 public:
  explicit CursesTerminal(const TerminalStreams& streams) {
    UseUtf8Locale();
    screen_ = newterm(streams.type, streams.output, streams.input);
    if (screen_ == nullptr) throw std::runtime_error("cannot use this terminal (is TERM set?)");
    set_term(screen_);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(kEscapeDelayMilliseconds);
    curs_set(0);
    palette_ = std::make_unique<CursesPalette>();
  }
  ~CursesTerminal() {
    endwin();
    delscreen(screen_);
  }
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // A key, or nothing when none came within the time.
  std::optional<TerminalKey> WaitForKey(std::chrono::milliseconds wait) {
    wtimeout(stdscr, static_cast<int>(std::max<long long>(0, wait.count())));
    wint_t code = 0;
    int status = wget_wch(stdscr, &code);
    if (status == ERR || (status == KEY_CODE_YES && code == KEY_RESIZE)) return std::nullopt;
    return FromCurses(status, code);
  }

  void Draw(Session& session, const TerminalController& controller) {
    palette_->BeginFrame();
    werase(stdscr);
    int window = controller.shownWindow();
    int row = kBoxTop;
    if (window != 0) {
      Look look = session.LookOf(window);
      DrawHeader(session, window, look);
      row = DrawCdu(session, window);
      row = DrawLine(row, RadiosLine(ReadRadios(session.host())), A_NORMAL);
      row = DrawLine(row, controller.message(), A_BOLD);
      for (const std::string& line : HelpLines(look, static_cast<std::size_t>(COLS))) {
        row = DrawLine(row, line, A_DIM);
      }
    } else {
      DrawLine(row, "No panel window is open. ^Q quits.", A_NORMAL);
    }
    wnoutrefresh(stdscr);
    doupdate();
  }

 private:
  void DrawHeader(Session& session, int window, Look look) {
    std::string header = "corvela-sim  " + std::string(GaugeName(look)) + "  window " +
                         std::to_string(window) + " of " + std::to_string(session.windows().size());
    if (!session.IsFmcWindowVisible()) {
      header += "  (FMC window closed)";
    } else if (session.ReadScreen(window).keyboard) {
      header += "  keyboard mode: keys go to the FMC, Esc leaves";
    }
    DrawLine(kHeaderRow, header, A_BOLD);
  }

  // The CDU in a box; returns the row below it.
  int DrawCdu(Session& session, int window) {
    TerminalGrid grid = LayoutScreen(session.ReadScreen(window));
    int width = static_cast<int>(grid.width);
    DrawBox(kBoxTop, width, TerminalGrid::kRows);
    if (session.IsFmcWindowVisible()) {
      for (int row = 0; row < TerminalGrid::kRows; ++row) DrawGridRow(grid, row);
    } else {
      mvwaddstr(stdscr, kBoxTop + 1 + TerminalGrid::kRows / 2, 2, "closed: ^W opens it");
    }
    return kBoxTop + TerminalGrid::kRows + 2;
  }

  void DrawBox(int top, int width, int rows) {
    mvwhline(stdscr, top, 1, ACS_HLINE, width);
    mvwhline(stdscr, top + rows + 1, 1, ACS_HLINE, width);
    mvwvline(stdscr, top + 1, 0, ACS_VLINE, rows);
    mvwvline(stdscr, top + 1, width + 1, ACS_VLINE, rows);
    mvwaddch(stdscr, top, 0, ACS_ULCORNER);
    mvwaddch(stdscr, top, width + 1, ACS_URCORNER);
    mvwaddch(stdscr, top + rows + 1, 0, ACS_LLCORNER);
    mvwaddch(stdscr, top + rows + 1, width + 1, ACS_LRCORNER);
  }

  void DrawGridRow(const TerminalGrid& grid, int row) {
    int column = 1;
    for (const TerminalCell& cell : grid.rows[row]) {
      wchar_t text[2] = {DecodeUtf8(cell.glyph), L'\0'};
      attr_t attributes = cell.band && palette_->monochrome() ? A_REVERSE : A_NORMAL;
      int pair = palette_->Pair(cell.color, cell.background);
      cchar_t character;
      setcchar(&character, text, attributes, 0, &pair);
      mvwadd_wch(stdscr, kBoxTop + 1 + row, column++, &character);
    }
  }

  int DrawLine(int row, const std::string& text, attr_t attributes) {
    if (row >= LINES) return row + 1;
    wattr_set(stdscr, attributes, 0, nullptr);
    mvwaddnstr(stdscr, row, 0, text.c_str(), COLS);
    wattr_set(stdscr, A_NORMAL, 0, nullptr);
    return row + 1;
  }

  SCREEN* screen_ = nullptr;
  std::unique_ptr<CursesPalette> palette_;
};

// Advances the session by the frames whose time has come; a long stall is not made up.
class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond)
      : period_(std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / framesPerSecond))),
        next_(Clock::now() + period_) {}

  std::chrono::milliseconds UntilNextFrame() const {
    return std::chrono::ceil<std::chrono::milliseconds>(next_ - Clock::now());
  }

  void RunDueFrames(Session& session) {
    Clock::time_point now = Clock::now();
    if (now < next_) return;
    auto due = static_cast<int>((now - next_) / period_) + 1;
    constexpr int kMostFramesAtOnce = 36;
    session.RunFrames(std::min(due, kMostFramesAtOnce));
    next_ = due > kMostFramesAtOnce ? now + period_ : next_ + due * period_;
  }

 private:
  Clock::duration period_;
  Clock::time_point next_;
};

}  // namespace

int RunTerminal(Session& session, const TerminalStreams& streams) {
  CursesTerminal terminal(streams);
  TerminalController controller(session);
  FramePacer pacer(session.host().clock().framesPerSecond());
  while (!controller.quitting()) {
    terminal.Draw(session, controller);
    if (std::optional<TerminalKey> key = terminal.WaitForKey(pacer.UntilNextFrame())) {
      controller.Handle(*key);
    }
    pacer.RunDueFrames(session);
  }
  return 0;
}

}  // namespace corvela::sim
