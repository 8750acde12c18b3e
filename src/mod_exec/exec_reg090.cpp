#include "mod_exec/exec_reg090.h"

#include "objcomuns/amount_text.h"
#include "database/principal_dm.h"
#include "analysis/run_globals.h"
#include "mod_exec/exec_batch.h"
#include "mod_exec/exec_checks.h"
#include "mod_exec/exec_reg000.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/text.h"

namespace mod_exec {

using objcomuns::kLogError;
using objcomuns::zlft_ALPHA;
using objcomuns::zlft_DATE;
using objcomuns::zlft_NUMERIC;

TEXEC_REG090* EXEC_REG090 = nullptr;

// The batch header line, columns 1 to 1200 in this order.
const objcomuns::FieldLayout<TEXEC_REG090> TEXEC_REG090::kCamposRegistro[] = {
    {"E090_TIPODOREGISTRO", "01. Tipo do Registro", 3, zlft_NUMERIC, false},
    {"E090_SEQUENCIAL", "02. Sequencial", 10, zlft_NUMERIC},
    {"FILLER1", "03. FILLER", 1, zlft_ALPHA, false, &TEXEC_REG090::EXEC_REG090CamposRegistro2Validate},
    {"E090_IDENTIFICADOR", "04. Identificador", 10, zlft_NUMERIC},
    {"E090_ORGAOUNIDADEGESTORA", "05. Unidade Gestora", 10, zlft_NUMERIC, true,
     &TEXEC_REG090::EXEC_REG090CamposRegistro3Validate},
    {"E090_DATA", "06. Data", 8, zlft_DATE, true, &TEXEC_REG090::EXEC_REG090CamposRegistro5Validate},
    {"E090_CODIGOEVENTO", "07. Código do Evento"_cp, 4, zlft_NUMERIC, true,
     &TEXEC_REG090::EXEC_REG090CamposRegistro6Validate},
    {"E090_DESCRICAO", "08. Descrição"_cp, 300, zlft_ALPHA, true, &TEXEC_REG090::EXEC_REG090CamposRegistro7Validate},
    {"E090_VALOR", "09. Valor", 15, zlft_NUMERIC, true, &TEXEC_REG090::EXEC_REG090CamposRegistro8Validate},
    {"E090_ESTORNO", "10. Estorno", 1, zlft_NUMERIC, true, &TEXEC_REG090::EXEC_REG090CamposRegistro9Validate},
    {"FILLER2", "11. FILLER", 837, zlft_ALPHA, false, &TEXEC_REG090::EXEC_REG090CamposRegistro2Validate},
    {"E090_MARCADEFIMDEREGISTRO", "12. Marca de fim de registro", 1, zlft_ALPHA, false},
};

std::span<const objcomuns::FieldLayout<TEXEC_REG090>> TEXEC_REG090::Layout() { return kCamposRegistro; }

TEXEC_REG090::TEXEC_REG090(TEXEC_REG000& root) : root_(root) {
    TipoRegistro = "090";
    TamanhoRegistro = 1200;
    NomeTabela = "E090_LOTE";
    objcomuns::DeclareFields<TEXEC_REG090>(CamposRegistro, *this, kCamposRegistro);
    OnProcessaRegistro = [this](const std::string& tipo, std::int32_t sequencia, std::string_view dados) {
        return AnalisadorRegistroPC2003ProcessaRegistro(tipo, sequencia, dados);
    };
    root_.AdicionaSubRegistro(this);
}

std::optional<objcomuns::RecordResult> TEXEC_REG090::AnalisadorRegistroPC2003ProcessaRegistro(
    const std::string& /*p_TipoRegistro*/, std::int32_t /*p_sequencia*/, std::string_view p_DadosTXT) {
    database::TInfArquivo& arquivo = analysis::InfArquivo();
    if (arquivo.ArquivoEncerrado) {
        Log(std::string(kMsgRegistroAposEncerramento), kLogError);
        return std::nullopt;
    }
    arquivo.DeclarandoSaldos = false;
    CarregarRegistro(p_DadosTXT);
    // A declared sum that is no number raises out of the checks here: the record is not
    // stored, the batch before stays open and no batch is opened.
    std::optional<objcomuns::RecordResult> resultado = root_.GravarRegistroDB(this);
    // The field errors of this header come first, then the closing of the batch it ends.
    FechaLote(arquivo, *this);
    // A declared sum beyond its column was refused by its check; the batch still opens, with
    // no sum declared, so that its entries are compared with their own batch.
    const objcomuns::TZelvani2003Field& valor = *FieldByName("E090_VALOR");
    AbreLote(arquivo, FieldByName("E090_IDENTIFICADOR")->AsString(),
             FieldByName("E090_ORGAOUNIDADEGESTORA")->AsString(), FieldByName("E090_DATA")->AsString(),
             objcomuns::AmountOfColumns(objcomuns::Trim(valor.AsString()), valor.FieldLength())
                 .value_or(objcomuns::Currency{}));
    return resultado;
}

void TEXEC_REG090::EXEC_REG090CamposRegistro2Validate(objcomuns::TZelvani2003Field& Sender, bool& /*Result*/) {
    ValidaFiller(*this, Sender);
}

void TEXEC_REG090::EXEC_REG090CamposRegistro3Validate(objcomuns::TZelvani2003Field& Sender, bool& /*Result*/) {
    ValidaUnidadeGestora(*this, Sender);
}

// Batch date: inside the declaration period the header fixed.
void TEXEC_REG090::EXEC_REG090CamposRegistro5Validate(objcomuns::TZelvani2003Field& Sender, bool& /*Result*/) {
    const std::string data = Sender.AsString();
    if (analysis::Dm().ValidaEDataPeriodoReg100(data)) return;
    Log("Data do lote de lançamentos fora do período permitido para esta competência. Data = "_cp + data,
        kLogError);
}

void TEXEC_REG090::EXEC_REG090CamposRegistro6Validate(objcomuns::TZelvani2003Field& Sender, bool& /*Result*/) {
    ValidaCodigoEvento(*this, Sender.AsString());
}

// Description: required for the event 9000 only.
void TEXEC_REG090::EXEC_REG090CamposRegistro7Validate(objcomuns::TZelvani2003Field& Sender, bool& /*Result*/) {
    if (FieldByName("E090_CODIGOEVENTO")->AsString() != "9000" || Sender.AsString() != "null") return;
    Log("A descrição deve ser informada quando o Código do Evento for 9000"_cp, kLogError);
}

// Declared sum: a number above zero that fits its column; a text that is no number raises the conversion
// error, which ends the record's checks.
void TEXEC_REG090::EXEC_REG090CamposRegistro8Validate(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    const std::string texto = objcomuns::Trim(Sender.AsString());
    const std::optional<objcomuns::Currency> valor = objcomuns::AmountOfColumns(texto, Sender.FieldLength());
    if (!valor) {
        Log("Valor do somatório D/C fora do limite do campo: "_cp + texto, kLogError);
        Result = false;
        return;
    }
    if (*valor > objcomuns::Currency{}) return;
    Log("Valor do somatório D/C deve ser maior que zero"_cp, kLogError);
}

// Reversal flag: any content is accepted.
void TEXEC_REG090::EXEC_REG090CamposRegistro9Validate(objcomuns::TZelvani2003Field& /*Sender*/,
                                                      bool& /*Result*/) {}

}  // namespace mod_exec
