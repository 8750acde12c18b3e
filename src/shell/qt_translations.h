#pragma once

class QCoreApplication;

namespace shell {

// Gives Qt's own texts (the file dialogs' captions and buttons, the standard buttons and
// context menus) and its dates and sizes in Brazilian Portuguese, whatever language the
// user's session is in: every text of the program is Brazilian Portuguese, so a dialog
// following an English session would be the only English on the screen. Called once, right
// after the application object is made; false when Qt's translations are not installed
// (Debian: qt6-translations-l10n), and Qt's texts then stay in English.
bool TraduzTextosDoQt(QCoreApplication& app);

}  // namespace shell
