#pragma once

namespace shelltest {

// The one application object the window tests need, made on first use, without a screen
// unless the environment names a platform (QT_QPA_PLATFORM).
void EnsureApplication();

// Folder where the window tests leave their pictures (created when missing).
const char* ArtifactsFolder();

}  // namespace shelltest
