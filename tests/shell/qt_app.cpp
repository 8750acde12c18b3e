#include "qt_app.h"

#include <QApplication>

#include <filesystem>
#include <memory>

namespace shelltest {

void EnsureApplication() {
    static std::unique_ptr<QApplication> app;
    if (app) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_shell";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
}

const char* ArtifactsFolder() {
    static const std::string folder = [] {
        const std::filesystem::path path = std::filesystem::path(ANALISADOR_BINARY_DIR) / "tests" / "artifacts";
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder.c_str();
}

}  // namespace shelltest
