/*
 * Implements the field checks shared by the records after the header: blank fillers, the managing
 * unit of a record and the event code of an entry. The unit and event checks read the run's
 * file-information record and data module through the analysis globals. A failure is only logged
 * as an error against modulo's record; no check receives or sets a field verdict.
 */
#include "mod_exec/exec_checks.h"

#include <optional>
#include <string>

#include "database/principal_dm.h"
#include "analysis/run_globals.h"
#include "objcomuns/str_zero.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"

namespace mod_exec {
namespace {

// Compares the period code as text. "101" to "112" pass, while "113" and "901" do not; a code of
// another length compares character by character, so "11" fails and "1015" passes.
bool EhPrestacaoMensal(std::string_view competencia) { return competencia >= "101" && competencia <= "112"; }

}  // namespace

bool PreencheCampo(std::string_view texto, const objcomuns::TZelvani2003Field& campo, char c) {
    // The length test comes first. An empty or short text therefore never passes, even though
    // find_first_not_of finds nothing in it.
    return static_cast<long long>(texto.size()) == campo.FieldLength() &&
           texto.find_first_not_of(c) == std::string_view::npos;
}

void ValidaFiller(objcomuns::TAnalisadorRegistroPC2003& modulo, const objcomuns::TZelvani2003Field& campo) {
    const std::string_view texto = campo.AsStringView();
    // The text "null" is how a blank field reads, so it is accepted alongside a field filled with
    // spaces to its full length.
    if (texto == "null" || PreencheCampo(texto, campo, ' ')) return;
    modulo.Log("Caracteres inválidos no campo "_cp + campo.FieldAlias + ". Campos FILLER devem conter apenas espaços"_cp,
               objcomuns::kLogError);
}

void ValidaUnidadeGestora(objcomuns::TAnalisadorRegistroPC2003& modulo, const objcomuns::TZelvani2003Field& campo) {
    const database::TInfArquivo& arquivo = analysis::InfArquivo();
    const std::string unidade = campo.AsString();
    if (EhPrestacaoMensal(arquivo.Competencia)) {
        // Every digit is kept, so a unit wider than the body code never matches it.
        const std::optional<std::int32_t> valor = objcomuns::TryStrToInt(unidade);
        // StrZero pads to at least 7 digits, so the unit "12" becomes "0000012" and matches an
        // Orgao of "0000012". A unit that does not parse gets the same message as a mismatch.
        if (!valor || objcomuns::fnLib1::StrZero(*valor, 7) != arquivo.Orgao.str()) {
            modulo.Log("Nas prestações de contas mensais não é permitido lançamentos contábeis de "
                       "órgão diferente do responsável pela entrega do arquivo: Órgão no lançamento "
                       "contábil = "_cp + unidade + " Órgão responsável pelo arquivo = "_cp + arquivo.Orgao.str(),
                       objcomuns::kLogError);
        }
    } else if (!analysis::Dm().ValidaOrgao(unidade)) {
        // Any period that is not monthly, "113" and "901" included, leaves the unit's existence to
        // ValidaOrgao.
        modulo.Log("Órgão inexistente na listagem de órgãos para o município selecionado ou não foi "
                   "credenciado como unidade gestora para o exercício: Órgão = "_cp + unidade,
                   objcomuns::kLogError);
    }
}

void ValidaCodigoEvento(objcomuns::TAnalisadorRegistroPC2003& modulo, std::string_view evento) {
    // Events compare as the decimal text of their code: 01100 is not the event 1100.
    const bool temRoteiro = analysis::Dm().cdEventos.Find([evento](const database::EventoRow& row) {
        // to_string writes no leading zeros, so "1100" can match a row while "01100" never does.
        // Find stops at the first row that matches.
        return std::to_string(row.Evento) == evento;
    }) != nullptr;
    // The period test is reached only for an event that has script rows, so an unknown event gets
    // only the first message.
    if (!temRoteiro) {
        modulo.Log("Código do evento inválido: "_cp + std::string(evento), objcomuns::kLogError);
    } else if (analysis::InfArquivo().Competencia == "901" && std::string_view("1100;1101;1102;2000").find(evento) == std::string_view::npos) {
        modulo.Log("Código do evento não permitido para esta competência: "_cp + std::string(evento),
                   objcomuns::kLogError);
    }
}

}  // namespace mod_exec
