#pragma once

#include <filesystem>

namespace testsupport {

// Folders fixed at configure time, so tests find their fixtures from any working directory.
inline std::filesystem::path SourceDir() { return ANALISADOR_SOURCE_DIR; }
inline std::filesystem::path BinaryDir() { return ANALISADOR_BINARY_DIR; }

}  // namespace testsupport
