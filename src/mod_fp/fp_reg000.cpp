/*
 * Defines the header module 000: its field layout, its constructor and the validators of its
 * fields. The constructor declares the record fields from kCamposRegistro, in table order, and
 * installs OnProcessaRegistro. That handler sends each record through the shared root handler,
 * with GravarRegistroDB on this module as the store step. The year and period validators take
 * their verdict from the data module. The free-text field uses the shared ASCII check.
 */
#include "mod_fp/fp_reg000.h"

#include "analysis/root_record_handler.h"
#include "analysis/run_globals.h"
#include "mod_fp/fp_text_content.h"
#include "objcomuns/cp1252.h"

namespace mod_fp {

using objcomuns::zlft_ALPHA;
using objcomuns::zlft_DATE;
using objcomuns::zlft_NUMERIC;

// Stays null until CriarFP_REG000 runs, and the sub-module constructors pass it as their parent.
TFP_REG000* FP_REG000 = nullptr;

// The header line, columns 1 to 105; column 106 is the end mark the driver tests.
const objcomuns::FieldLayout<TFP_REG000> TFP_REG000::kCamposRegistro[] = {
    {"TipoRegistro", "Tipo do Registro", 3, zlft_NUMERIC, false},
    {"SEQUENCIAL", "Sequencial", 10, zlft_NUMERIC},
    {"FILLER1", "FILLER1", 1, zlft_ALPHA, false},
    {"F000_EXERCICIO", "Exercício"_cp, 4, zlft_NUMERIC, true, &TFP_REG000::FP_REG000CamposRegistro3Validate},
    {"F000_CODMUNICIPIO", "Código do Município"_cp, 6, zlft_NUMERIC},
    {"FILLER2", "FILLER2", 2, zlft_ALPHA, false},
    {"F000_VERSAOLAYOUT", "Versão do Layout"_cp, 9, zlft_ALPHA},
    {"F000_CODKRV", "Código do Órgão"_cp, 7, zlft_NUMERIC},
    {"F000_COMPETENCIA", "Competência"_cp, 3, zlft_NUMERIC, true, &TFP_REG000::FP_REG000CamposRegistro8Validate},
    {"F000_DTGERACAO", "Data da Geração"_cp, 8, zlft_DATE},
    {"FILLER3", "FILLER3", 1, zlft_NUMERIC, false},
    {"F000_USOORGAO", "Uso do Órgão"_cp, 50, zlft_ALPHA, true, &TFP_REG000::FP_REG000CamposRegistro11Validate},
    // Read but neither stored nor checked: column 105 may hold anything.
    {"MARCADEFIMDEREGISTRO", "Marca de Fim de Registro", 1, zlft_ALPHA, false},
};

TFP_REG000::TFP_REG000() {
    TipoRegistro = "000";
    // Matches the "#000@106" entry of kTiposRegistro. The layout widths add up to 105
    // (3+10+1+4+6+2+9+7+3+8+1+50+1), so the end mark falls at 106.
    TamanhoRegistro = 106;
    NomeTabela = "F000_ID";
    // Each field starts where the widths before it end. For example, F000_EXERCICIO begins at
    // column 15, after 3+10+1.
    objcomuns::DeclareFields<TFP_REG000>(CamposRegistro, *this, kCamposRegistro);
    // The lambda captures this and is stored in the module itself, so it never outlives the object
    // it points to.
    OnProcessaRegistro = [this](const std::string& tipo, std::int32_t sequencia, std::string_view dados) {
        return AnalisadorRegistroPC2003ProcessaRegistro(tipo, sequencia, dados);
    };
}

TFP_REG000::~TFP_REG000() = default;

// Fiscal year: the rule's verdict, without a message of its own.
void TFP_REG000::FP_REG000CamposRegistro3Validate(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    // Result is overwritten whichever way the rule goes, so a failure earlier in the same call
    // would be lost here.
    Result = analysis::Dm().ValidaExercicio(Sender.AsString());
}

// Payroll period: the rule also fixes the period the allowance dates are checked against.
void TFP_REG000::FP_REG000CamposRegistro8Validate(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    Result = analysis::Dm().ValidaFPCompetencia(Sender.AsString());
}

void TFP_REG000::FP_REG000CamposRegistro11Validate(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    // Messages of the shared ASCII check are raised through this module.
    ValidaConteudoASCII(*this, Sender, Result);
}

std::optional<objcomuns::RecordResult> TFP_REG000::AnalisadorRegistroPC2003ProcessaRegistro(
    const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT) {
    // Loading, validating and routing to sub-modules are left to the shared root handler. Only the
    // store step is supplied here.
    return analysis::ProcessaRegistroDaRaiz(*this, p_TipoRegistro, p_sequencia, p_DadosTXT,
                                            [this] { return GravarRegistroDB(this); });
}

}  // namespace mod_fp
