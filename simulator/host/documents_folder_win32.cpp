#include <windows.h>
// windows.h first: the shell header needs its types.
#include <shlobj.h>

#include "host/documents_folder.h"

namespace corvela::sim {

std::filesystem::path DefaultDocumentsFolder() {
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path))) {
    return {};
  }
  return path;
}

}  // namespace corvela::sim
