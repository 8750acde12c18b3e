/*
 * Defines the employee register 040, which sits under 020 and inherits the unit and budget-unit
 * codes. The declared fields end at column 127 (3+10+1+5+11+60+1+8+8+8+1+11). The CPF and
 * PIS/PASEP checks report through Mensagem but never set Result, so a bad number never refuses the
 * employee.
 */
#include "mod_fp/fp_reg040.h"

#include "database/check_digits.h"
#include "mod_fp/fp_reg020.h"
#include "objcomuns/cp1252.h"

namespace mod_fp {

using objcomuns::zlft_ALPHA;
using objcomuns::zlft_DATE;
using objcomuns::zlft_NUMERIC;

TFP_REG040* FP_REG040 = nullptr;

const objcomuns::FieldLayout<TFP_REG040> TFP_REG040::kCamposFK[] = {
    {"F010_CODUG", "Cód. da U.G."_cp, 5, zlft_NUMERIC},
    {"F020_CODUO", "Cód. da U.O."_cp, 5, zlft_NUMERIC},
};

// The fields end at column 127; column 128 is the end mark and has no field.
const objcomuns::FieldLayout<TFP_REG040> TFP_REG040::kCamposRegistro[] = {
    {"TipoRegistro", "Tipo do Registro", 3, zlft_NUMERIC, false},
    {"Sequencial", "Sequencial", 10, zlft_NUMERIC},
    {"FILLER1", "FILLER1", 1, zlft_ALPHA, false},
    {"F040_IDENTIFICADOR", "Identificador", 5, zlft_NUMERIC},
    {"F040_CPF", "C.P.F.", 11, zlft_NUMERIC},
    {"F040_NOME", "Nome", 60, zlft_ALPHA, true, &TFP_REG040::ValidaConteudoASCII},
    {"F040_Sexo", "Sexo", 1, zlft_NUMERIC},
    {"F040_DTNASCIMENTO", "Data Nascimento", 8, zlft_DATE, true, &TFP_REG040::ValidaCPF},
    {"F040_DTADMISSAO", "Data da Admissão"_cp, 8, zlft_DATE},
    {"F040_DTDEMISSAO", "Data da Demissão/Exoneração"_cp, 8, zlft_DATE},
    {"filler02", "", 1, zlft_ALPHA, false},
    {"F040_PISPASEP", "Pis PASEP", 11, zlft_NUMERIC, true, &TFP_REG040::ValidaPISPASEP},
};

// Registered after 030 under the same parent, so a record is offered to the post module first.
TFP_REG040::TFP_REG040() : FpSubRegister("040", 128, "F040_FUN", FP_REG020) {
    objcomuns::DeclareFields(CamposFK, *this, kCamposFK);
    objcomuns::DeclareFields(CamposRegistro, *this, kCamposRegistro);
}

void TFP_REG040::ValidaCPF(objcomuns::TZelvani2003Field& /*Sender*/, bool& /*Result*/) {
    // The CPF is read by name from the loaded record rather than from Sender, which is the
    // birth-date field this validator is attached to.
    const database::RuleResult cpf =
        database::ValidaCGCCPF(FieldByName("F040_CPF")->AsString(), database::TDocIDTipo::ditCPF);
    if (!cpf.verdict) Mensagem(cpf.message);
}

void TFP_REG040::ValidaPISPASEP(objcomuns::TZelvani2003Field& Sender, bool& /*Result*/) {
    // A blank field reads "null", which is not the eleven zeros: it is checked and reported.
    if (Sender.AsString() == "00000000000") return;
    // Only a number other than the eleven zeros gets here, including the "null" that a blank field
    // reads as.
    const database::RuleResult pis = database::ValidaPIS(Sender.AsString());
    // The fixed prefix is followed by the rule's own message, so the log names the kind of number.
    if (!pis.verdict) Mensagem("Número de PIS/PASEP inválido: "_cp + pis.message);
}

}  // namespace mod_fp
