#include "qt_app.h"

#include <QApplication>

#include <filesystem>

namespace shelltest {

void EnsureApplication() {
    // Never destroyed: Qt must not be torn down among the static destructors after main.
    static QApplication* app = nullptr;
    if (app != nullptr) return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "analisador_tests";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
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
