// A look is a table of pages: page identifier -> the operation that draws the page every frame
// and the operation that takes its twelve line-select keys. Adding a page is one file and one
// row in the look's table; DrawPage and OnLineSelectKey find the row of the current page.
#pragma once

#include <cstddef>
#include <cstdint>

namespace corvela {

template <typename Look>
struct PageRow {
  std::int32_t id;
  void (Look::*draw)();
  void (Look::*key)(int index);  // index 0-11: L1-L6, R1-R6
};

// The row of a page; null for an identifier the look has no page for.
template <typename Look, std::size_t N>
const PageRow<Look>* FindPageRow(const PageRow<Look> (&rows)[N], std::int32_t id) {
  for (const PageRow<Look>& row : rows) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

}  // namespace corvela
