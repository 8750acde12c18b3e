/*
 * Defines register 043's layout and checks. The key columns are named after registers 010, 020,
 * 040 and 041. The record columns add up to 48 characters. Each type-code and value field is tied
 * to a validator that asks the data module and clears Result only when it refuses. The constructor
 * passes type, size, table and parent FP_REG041 to FpSubRegister, which joins the parent and sends
 * this register's records to FP_REG000 for storage.
 */
#include "mod_fp/fp_reg043.h"

#include "analysis/run_globals.h"
#include "mod_fp/fp_reg041.h"
#include "objcomuns/cp1252.h"

namespace mod_fp {

using objcomuns::zlft_ALPHA;
using objcomuns::zlft_DATE;
using objcomuns::zlft_NUMERIC;

TFP_REG043* FP_REG043 = nullptr;

// These key columns are not read from this record's text: the parent's handler fills them through
// CopiaChaves before it hands a record here.
const objcomuns::FieldLayout<TFP_REG043> TFP_REG043::kCamposFK[] = {
    {"F010_CODUG", "", 5, zlft_NUMERIC},
    {"F020_CODUO", "", 5, zlft_NUMERIC},
    {"F040_IDENTIFICADOR", "", 5, zlft_NUMERIC},
    {"F041_TPPAGAMENTO", "", 1, zlft_NUMERIC},
    {"F041_DATAPAGAMENTO", "", 8, zlft_DATE},
};

// The widths must add up to the 48 given to the constructor: 3+10+1+5+2+12+2+12+1 = 48.
const objcomuns::FieldLayout<TFP_REG043> TFP_REG043::kCamposRegistro[] = {
    {"TipoRegistro", "Tipo Registro", 3, zlft_NUMERIC, false},
    {"Sequencial", "Sequencial", 10, zlft_NUMERIC},
    {"FILLER", "", 1, zlft_ALPHA, false},
    {"F043_IDENTIFICADOR", "Identificador", 5, zlft_NUMERIC},
    {"F043_CODTPGRAT", "Tipo de Gratificação de função"_cp, 2, zlft_NUMERIC, true,
     &TFP_REG043::ValidaGratificacaoFuncao},
    {"F043_VALORGRAT", "Gratificação de Função"_cp, 12, zlft_NUMERIC, true,
     &TFP_REG043::ValidaTotalGratificacaoFuncao},
    {"F043_CODTPOUTRASR", "Tipo Outras Remunerações"_cp, 2, zlft_NUMERIC, true,
     &TFP_REG043::ValidaOutrasRemuneracoes},
    {"F043_VALOROUTRASR", "Outras Remunerações"_cp, 12, zlft_NUMERIC, true,
     &TFP_REG043::ValidaTotalOutrasRemuneracoes},
    {"FimReg", "", 1, zlft_ALPHA, false},
};

// The table name is declared in lower case; the database does not mind.
TFP_REG043::TFP_REG043() : FpSubRegister("043", 48, "f043_infpag2", FP_REG041) {
    // Both tables are declared here, before any record can arrive, and the member pointers in them
    // bind each validator to this instance.
    objcomuns::DeclareFields(CamposFK, *this, kCamposFK);
    objcomuns::DeclareFields(CamposRegistro, *this, kCamposRegistro);
}

// Each validator leaves Result untouched on success, so one field's pass never undoes another
// field's refusal.
void TFP_REG043::ValidaGratificacaoFuncao(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    if (!analysis::Dm().ValidaFPGratificacaoFuncao(Sender.AsString())) Result = false;
}

void TFP_REG043::ValidaTotalGratificacaoFuncao(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    if (!analysis::Dm().ValidaFPTotalGratificacaoFuncao(Sender.AsString())) Result = false;
}

void TFP_REG043::ValidaOutrasRemuneracoes(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    if (!analysis::Dm().ValidaFPOutrasRemuneracoes(Sender.AsString())) Result = false;
}

void TFP_REG043::ValidaTotalOutrasRemuneracoes(objcomuns::TZelvani2003Field& Sender, bool& Result) {
    if (!analysis::Dm().ValidaFPTotalOutrasRemuneracoes(Sender.AsString())) Result = false;
}

}  // namespace mod_fp
