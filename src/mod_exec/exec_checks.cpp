#include "mod_exec/exec_checks.h"

#include <optional>
#include <string>

#include "database/principal_dm.h"
#include "database/str_zero.h"
#include "database/run_globals.h"
#include "objcomuns/integer_conversion.h"

namespace mod_exec {
namespace {

bool EhPrestacaoMensal(std::string_view competencia) { return competencia >= "101" && competencia <= "112"; }

}  // namespace

void ValidaFiller(objcomuns::TAnalisadorRegistroPC2003& modulo, const objcomuns::TZelvani2003Field& campo) {
    const std::string texto = campo.AsString();
    if (texto == "null" || texto == std::string(static_cast<std::size_t>(campo.FieldLength()), ' ')) return;
    modulo.Log("Caracteres inv\xE1lidos no campo " + campo.FieldAlias + ". Campos FILLER devem conter apenas espa\xE7os",
               objcomuns::kLogError);
}

void ValidaUnidadeGestora(objcomuns::TAnalisadorRegistroPC2003& modulo, const objcomuns::TZelvani2003Field& campo) {
    const database::TInfArquivo& arquivo = database::InfArquivo();
    const std::string unidade = campo.AsString();
    if (EhPrestacaoMensal(arquivo.Competencia)) {
        // Every digit is kept, so a unit wider than the body code never matches it.
        const std::optional<std::int32_t> valor = objcomuns::TryStrToInt(unidade);
        if (!valor || database::fnLib1::StrZero(*valor, 7) != arquivo.Orgao.str()) {
            modulo.Log("Nas presta\xE7\xF5" "es de contas mensais n\xE3o \xE9 permitido lan\xE7" "amentos cont\xE1" "beis de "
                       "\xF3rg\xE3o diferente do respons\xE1vel pela entrega do arquivo: \xD3rg\xE3o no lan\xE7" "amento "
                       "cont\xE1" "bil = " + unidade + " \xD3rg\xE3o respons\xE1vel pelo arquivo = " + arquivo.Orgao.str(),
                       objcomuns::kLogError);
        }
    } else if (!database::Dm().ValidaOrgao(unidade)) {
        modulo.Log("\xD3rg\xE3o inexistente na listagem de \xF3rg\xE3os para o munic\xEDpio selecionado ou n\xE3o foi "
                   "credenciado como unidade gestora para o exerc\xED" "cio: \xD3rg\xE3o = " + unidade,
                   objcomuns::kLogError);
    }
}

void ValidaCodigoEvento(objcomuns::TAnalisadorRegistroPC2003& modulo, std::string_view evento) {
    // Events compare as the decimal text of their code: 01100 is not the event 1100.
    const bool temRoteiro = database::Dm().cdEventos.Find([evento](const database::EventoRow& row) {
        return std::to_string(row.Evento) == evento;
    }) != nullptr;
    if (!temRoteiro) {
        modulo.Log("C\xF3" "digo do evento inv\xE1lido: " + std::string(evento), objcomuns::kLogError);
    } else if (database::InfArquivo().Competencia == "901" && std::string_view("1100;1101;1102;2000").find(evento) == std::string_view::npos) {
        modulo.Log("C\xF3" "digo do evento n\xE3o permitido para esta compet\xEAncia: " + std::string(evento),
                   objcomuns::kLogError);
    }
}

}  // namespace mod_exec
