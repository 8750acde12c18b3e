#pragma once

#include <string>
#include <string_view>

namespace mod_zipador {

// The file-name part of a path, after the last "/" or "\": archives made elsewhere may
// use either separator, and a member's folders never choose where it is written.
std::string_view BaseName(std::string_view path);

// A file name of this system (the file system's UTF-8; bytes that are not UTF-8 read as
// Windows-1252) in the OEM code page of Portuguese systems, CP850, as member names are
// stored. Characters CP850 lacks become "_".
std::string OemName(std::string_view name);

}  // namespace mod_zipador
