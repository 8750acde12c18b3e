/*
 * Builds the expected refusal text from Windows-1252 fixed parts and the caller's pieces, and
 * swaps a record's last two characters for the ending a test gives.
 */
#include "support/line_end_message.h"

#include "support/cp1252.h"

namespace testsupport {

std::string FimDeLinhaInvalido(const std::string& sequencial, const std::string& tipo, const std::string& encontrado) {
    return Cp1252("Fim de registro inválido no sequencial de arquivo ") + sequencial + ", tipo de registro " + tipo +
           ": esperado CR LF (retorno de carro e nova linha), encontrado " + encontrado +
           Cp1252(". O arquivo deve manter as quebras de linha do leiaute (CR LF). Impossível continuar análise.");
}

std::string EndingWith(std::string record, const std::string& fim) {
    // Precondition: the record is at least two characters long, and its last two characters are
    // the CR LF being replaced.
    return record.replace(record.size() - 2, 2, fim);
}

}  // namespace testsupport
