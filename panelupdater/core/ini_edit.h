#pragma once
// The private-profile write (WritePrivateProfileStringA) as an edit of the file's text:
// the value of an existing key is replaced in place, a missing key is appended at the end of
// its section, a missing section at the end of the file. Every other byte stays as it was,
// line endings included; new lines use the file's own line ending ("\r\n" for a new file).

#include <string>
#include <string_view>

namespace corvela::panelupdater {

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

}  // namespace corvela::panelupdater
