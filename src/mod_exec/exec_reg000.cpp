/*
 * Defines the header record 000: its field layout, its validators and the constructor that makes
 * it the root of the register tree. The constructor declares the fields from kCamposRegistro and
 * routes OnProcessaRegistro to the root handler, so every record read passes through this object
 * first. Each validator gets a field and a Result flag. A false Result refuses the header, while
 * the filler validator only logs.
 */
#include "mod_exec/exec_reg000.h"

#include "objcomuns/char_tests.h"
#include "analysis/run_globals.h"
#include "mod_exec/exec_checks.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/text.h"

namespace mod_exec {

using objcomuns::zlft_ALPHA;
using objcomuns::zlft_DATE;
using objcomuns::zlft_NUMERIC;

// Set by CriarModulosEXEC and cleared by LiberarModulosEXEC.
TEXEC_REG000* EXEC_REG000 = nullptr;

// The header line, columns 1 to 1200 in this order.
const objcomuns::FieldLayout<TEXEC_REG000> TEXEC_REG000::kCamposRegistro[] = {
    {"TipoRegistro", "01. Tipo do Registro", 3, zlft_NUMERIC, false},
    {"SEQUENCIAL", "02. Sequencial", 10, zlft_NUMERIC},
    {"FILLER1", "03. FILLER", 1, zlft_ALPHA, false, &TEXEC_REG000::EXEC_REG000CamposRegistro2Validate},
    {"e000_exercicio", "04. Exercício"_cp, 4, zlft_NUMERIC, true, &TEXEC_REG000::EXEC_REG000CamposRegistro3Validate},
    {"e000_codmunicipio", "05. Código do Município"_cp, 6, zlft_NUMERIC},
    {"e000_esferaPoder", "06. Esfera de Poder", 1, zlft_NUMERIC},
    {"FILLER2", "07. FILLER", 1, zlft_ALPHA, false, &TEXEC_REG000::EXEC_REG000CamposRegistro2Validate},
    {"e000_versaoLayout", "08. Versão do Layout"_cp, 9, zlft_ALPHA},
    {"e000_tipoDeclaracao", "09. Tipo de Declaração"_cp, 3, zlft_NUMERIC, true,
     &TEXEC_REG000::EXEC_REG000CamposRegistro8Validate},
    {"e000_dtGeracao", "10. Data de Geração"_cp, 8, zlft_DATE},
    {"e000_UltimoRecibo", "11. Código desta declaração"_cp, 20, zlft_ALPHA},
    {"e000_ReciboRetif", "12. Código da declaração retificada"_cp, 20, zlft_ALPHA, false},
    {"e000_CNPJOrgao", "13. CNPJ do órgão"_cp, 14, zlft_NUMERIC, false},
    {"e000_usoOrgao", "14. Uso do órgão"_cp, 100, zlft_ALPHA, true, &TEXEC_REG000::EXEC_REG000CamposRegistro13Validate},
    {"FILLER3", "15. FILLER", 999, zlft_ALPHA, false, &TEXEC_REG000::EXEC_REG000CamposRegistro2Validate},
    {"marcaFimRegistro", "16. Marca de fim de registro", 1, zlft_ALPHA, false},
};

TEXEC_REG000::TEXEC_REG000() {
    TipoRegistro = "000";
    // The widths of kCamposRegistro add up to this length: 3+10+1+4+6+1+1+9+3+8+20+20+14+100+999+1
    // = 1200, the same length kTiposRegistro gives for type 000.
    TamanhoRegistro = 1200;
    NomeTabela = "E000_ID";
    // DeclareFields binds each row's validator to this object, which is why the layout holds
    // member pointers.
    objcomuns::DeclareFields<TEXEC_REG000>(CamposRegistro, *this, kCamposRegistro);
    // Records of any type reach the root's handler first, and it decides which module takes each
    // one.
    OnProcessaRegistro = [this](const std::string& tipo, std::int32_t sequencia, std::string_view dados) {
        return AnalisadorRegistroPC2003ProcessaRegistro(tipo, sequencia, dados);
    };
}

TEXEC_REG000::~TEXEC_REG000() = default;

// Fillers: a visible character is reported, but the record is still stored.
void TEXEC_REG000::EXEC_REG000CamposRegistro2Validate(objcomuns::TZelvani2003Field& Sender, bool& /*Result*/) {
    // The same validator serves FILLER1, FILLER2 and FILLER3.
    ValidaFiller(*this, Sender);
}

// Fiscal year: the rule's verdict, without a message of its own.
void TEXEC_REG000::EXEC_REG000CamposRegistro3Validate(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    // The rule's verdict replaces whatever Result held, so a true from the rule accepts the field.
    Result = analysis::Dm().ValidaExercicio(Sender.AsString());
}

// Declaration type: the rule also fixes the period the later records are checked against.
void TEXEC_REG000::EXEC_REG000CamposRegistro8Validate(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    Result = analysis::Dm().ValidaTipoDeclaracao(Sender.AsString());
}

// Text content: a control character inside the text refuses the header.
void TEXEC_REG000::EXEC_REG000CamposRegistro13Validate(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    // The text is trimmed before the test, so whatever Trim strips from the ends is not tested.
    if (objcomuns::StringEhValida(objcomuns::Trim(Sender.AsString()))) return;
    LogMessage(this,
               "Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo '"_cp +
                   Sender.FieldAlias + "'",
               objcomuns::kLogError);
    // Result is set false only after logging, so the refusal carries this message. A valid text
    // returns early and leaves Result as the caller gave it.
    Result = false;
}

}  // namespace mod_exec
