#pragma once

#include <QPointer>

#include <functional>
#include <string>

#include "shell/viewer_window.h"

class QTreeWidget;

namespace shell {

// "Órgãos e Autoridades -- KRV/QV": the chosen municipality's bodies as a tree, with the
// officers, accountants and banks of the last analysis set-up. The command that shows the
// window builds the tree each time it is pressed; coming back from the task bar keeps it
// as it is.
class TOrgaosFRM : public TViewerWindow {
    Q_OBJECT
public:
    // `municipio` answers the key of the main window's municipality choice, as text.
    explicit TOrgaosFRM(std::function<std::string()> municipio);

    // Builds the tree.
    void actOrgaosExecute();

    QTreeWidget* tvOrgaos;

private:
    std::function<std::string()> municipio_;
};

// The viewer while it is open; null otherwise.
extern QPointer<TOrgaosFRM> OrgaosFRM;

}  // namespace shell
