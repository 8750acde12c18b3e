#pragma once

#include <QLocale>

#include "objcomuns/number_format.h"

namespace shell {

// The grouping and decimal characters of a locale as the program writes them (Windows-1252).
// A locale with no regional settings (C, POSIX), a character Windows-1252 cannot write, or
// the two being the same keeps the program's own ("." and ",").
objcomuns::NumberSeparators SeparadoresDoLocal(const QLocale& local);

// Every number the program shows takes these characters from now on; called once at
// start-up with the user's regional settings.
void AdotaSeparadoresDoUsuario(const QLocale& local = QLocale::system());

}  // namespace shell
