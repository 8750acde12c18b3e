/*
 * Defines the daily-allowance register 042, which sits under 040 and inherits the unit,
 * budget-unit and employee-identifier keys. The fields add up to 219
 * (3+10+1+8+12+10+8+100+50+8+8+1), ending with the end mark. The payment and act dates are checked
 * against the end of the payroll period set by the header's period rule. The start and end of the
 * allowance are checked against the act date. A failure on any date refuses the record with its
 * own message.
 */
#include "mod_fp/fp_reg042.h"

#include "analysis/run_globals.h"
#include "mod_fp/fp_reg040.h"
#include "objcomuns/cp1252.h"

namespace mod_fp {

using objcomuns::zlft_ALPHA;
using objcomuns::zlft_DATE;
using objcomuns::zlft_NUMERIC;

namespace {
// ValidaEDataPeriodo's mode that checks only the end of the period.
constexpr int kAteOFimDoPeriodo = 1;
}  // namespace

// Created after FP_REG999 and before FP_REG043, and only once FP_REG040 exists, because its parent
// is passed here.
TFP_REG042* FP_REG042 = nullptr;

const objcomuns::FieldLayout<TFP_REG042> TFP_REG042::kCamposFK[] = {
    {"F010_CODUG", "Cód. da U.G."_cp, 5, zlft_NUMERIC},
    {"F020_CODUO", "Cód. da U.O."_cp, 5, zlft_NUMERIC},
    {"F040_IDENTIFICADOR", "Identificador", 5, zlft_NUMERIC},
};

const objcomuns::FieldLayout<TFP_REG042> TFP_REG042::kCamposRegistro[] = {
    {"TipoRegistro", "Tipo do Registro", 3, zlft_NUMERIC, false},
    {"Sequencial", "Sequencial", 10, zlft_NUMERIC},
    {"FILLER", "", 1, zlft_ALPHA, false},
    {"F042_DATAPAGAMENTO", "Data de Pagamento", 8, zlft_DATE, true, &TFP_REG042::ValidaDataPagamento},
    {"F042_VALOR", "Valor", 12, zlft_NUMERIC},
    {"F042_NUMATODIARIA", "Número do ATO"_cp, 10, zlft_ALPHA, true, &TFP_REG042::ValidaConteudoASCII},
    {"F042_DTATODIARIA", "Data do ATO", 8, zlft_DATE, true, &TFP_REG042::ValidaDataAto},
    {"F042_MOTIVODIARIA", "Motivo", 100, zlft_ALPHA, true, &TFP_REG042::ValidaConteudoASCII},
    {"F042_DESTINODIARIA", "Destino", 50, zlft_ALPHA, true, &TFP_REG042::ValidaConteudoASCII},
    {"F042_DTINICIODIARIA", "Inicio do Período"_cp, 8, zlft_DATE, true, &TFP_REG042::ValidaInicioPeriodo},
    {"F042_DTFIMDIARIA", "Fim do Período"_cp, 8, zlft_DATE, true, &TFP_REG042::ValidaFimPeriodo},
    {"FIMREG", "Marca de fim de registro", 1, zlft_ALPHA, false},
};

TFP_REG042::TFP_REG042() : FpSubRegister("042", 219, "F042_DIARIAS", FP_REG040) {
    objcomuns::DeclareFields(CamposFK, *this, kCamposFK);
    objcomuns::DeclareFields(CamposRegistro, *this, kCamposRegistro);
}

void TFP_REG042::ValidaDataPagamento(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    // The same mode is used for the act date below, so both dates are bounded only by the end of
    // the period and never by its start.
    if (analysis::Dm().ValidaEDataPeriodo(Sender.AsString(), kAteOFimDoPeriodo)) return;
    Mensagem("Data do Pagamento fora do período permitido para esta competência. Data do Pagamento = "_cp +
             Sender.AsString());
    Result = false;
}

void TFP_REG042::ValidaDataAto(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    // Only the end of the period bounds the act date, so an act from before the payroll period
    // still passes.
    if (analysis::Dm().ValidaEDataPeriodo(Sender.AsString(), kAteOFimDoPeriodo)) return;
    Mensagem("Data do Ato fora do período permitido para esta competência. Data do Ato = "_cp + Sender.AsString());
    Result = false;
}

void TFP_REG042::ValidaInicioPeriodo(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    // The act date is read by name from the same record, so the comparison uses the act date
    // loaded with this line.
    if (analysis::Dm().ValidaFPInicioPeriodoDiarias(Sender.AsString(), FieldByName("F042_DTATODIARIA")->AsString())) {
        return;
    }
    // The message gives no date, unlike the payment and act checks, so the log does not show the
    // value that was refused.
    Mensagem("Data do início do período da diária não pode ser menor que a data do ato"_cp);
    Result = false;
}

void TFP_REG042::ValidaFimPeriodo(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    // This uses the same act-date lookup as the start check, so the end of the allowance is
    // compared to the act and not to its start.
    if (analysis::Dm().ValidaFPFimPeriodoDiarias(Sender.AsString(), FieldByName("F042_DTATODIARIA")->AsString())) {
        return;
    }
    Mensagem("Data do fim do período da diária não pode ser menor que a data do ato"_cp);
    Result = false;
}

}  // namespace mod_fp
