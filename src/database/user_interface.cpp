#include "database/user_interface.h"

#include <stdexcept>

namespace database {

UserInterface* userInterface = nullptr;

std::string_view MessageTitle(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error: return "Erro";
        case MessageKind::Warning: return "Aviso";
        case MessageKind::Information: return "Informa\xE7\xE3o";
        case MessageKind::Confirmation: return ConfirmationTitle();
    }
    return "";
}

std::string_view ConfirmationTitle() { return "Confirma\xE7\xE3o"; }

UserInterface& Ui() {
    if (userInterface == nullptr) throw std::logic_error("No user interface installed");
    return *userInterface;
}

}  // namespace database
