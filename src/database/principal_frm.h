#pragma once

#include "database/inf_arquivo.h"

namespace database {

// What the core needs of the main window: the one file-information record and the
// homologation question. The windowed program's main window implements it; tests
// implement it with a plain object. Core code cannot see the window toolkit, so this
// is the only door from the modules to the window.
class MainWindowBase {
public:
    MainWindowBase() = default;
    MainWindowBase(const MainWindowBase&) = delete;
    MainWindowBase& operator=(const MainWindowBase&) = delete;
    virtual ~MainWindowBase() = default;

    // True when the analyzer as a whole, or the chosen period, is in homologation (test) mode.
    virtual bool EhHomologacao() const = 0;

    TInfArquivo InfArquivo;
};

// The main window, set by the start-up routine (or by a test) once it exists; null before.
extern MainWindowBase* principalFRM;

}  // namespace database
