/*
 * Holds the installed screen pointer and the fixed message-box titles that any UserInterface
 * implementation can use.
 */
#include "database/user_interface.h"

#include "objcomuns/cp1252.h"

#include <stdexcept>

namespace database {

UserInterface* userInterface = nullptr;

std::string_view MessageTitle(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error: return "Erro";
        case MessageKind::Warning: return "Aviso";
        case MessageKind::Information: return "Informação"_cp;
        case MessageKind::Confirmation: return ConfirmationTitle();
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

std::string_view ConfirmationTitle() { return "Confirmação"_cp; }

UserInterface& Ui() {
    // Reaching the screen before start-up, or in a test that installed none, fails loudly instead
    // of dereferencing null.
    if (userInterface == nullptr) throw std::logic_error("No user interface installed");
    return *userInterface;
}

}  // namespace database
