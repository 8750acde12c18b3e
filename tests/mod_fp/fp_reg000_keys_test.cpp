#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "mod_fp/fp_keys.h"
#include "objcomuns/field_layout.h"
#include "support/record_builder.h"

namespace {

using objcomuns::FieldLayout;
using objcomuns::TAnalisadorRegistroPC2003;
using objcomuns::zlft_ALPHA;
using objcomuns::zlft_DATE;
using objcomuns::zlft_NUMERIC;

// A register of a small three-level tree (a unit, its employees, their payments), built
// the way the payroll modules are: each stores nothing, loads its own records and hands
// the others down with its keys.
class Reg : public TAnalisadorRegistroPC2003 {
public:
    Reg(const char* tipo, std::span<const FieldLayout<Reg>> campos, std::span<const FieldLayout<Reg>> chaves,
        Reg* pai) {
        TipoRegistro = tipo;
        objcomuns::DeclareFields<Reg>(CamposRegistro, *this, campos);
        objcomuns::DeclareFields<Reg>(CamposFK, *this, chaves);
        if (pai != nullptr) pai->AdicionaSubRegistro(this);
        OnProcessaRegistro = [this](const std::string& t, std::int32_t s, std::string_view d) {
            if (PodeProcessarLocal(t)) {
                CarregarRegistro(d);
                return std::optional<objcomuns::RecordResult>();
            }
            return RepassaSubRegistro(t, s, d, [this](TAnalisadorRegistroPC2003& sub) { mod_fp::CopiaChaves(*this, sub); });
        };
    }
};

const FieldLayout<Reg> kUnidade[] = {{"Tipo", "", 3}, {"Seq", "", 10}, {"F010_CODUG", "", 5}};
const FieldLayout<Reg> kFuncionario[] = {{"Tipo", "", 3}, {"Seq", "", 10}, {"F040_IDENTIFICADOR", "", 5}};
const FieldLayout<Reg> kChavesFuncionario[] = {{"F010_CODUG", "", 5}};
const FieldLayout<Reg> kPagamento[] = {
    {"Tipo", "", 3}, {"Seq", "", 10}, {"F041_TPPAGAMENTO", "", 1}, {"F041_DATAPAGAMENTO", "", 8, zlft_DATE}};
// Names in another letter case than the parent's fields: the copy goes by name, not spelling.
const FieldLayout<Reg> kChavesPagamento[] = {{"f010_codug", "", 5}, {"F040_Identificador", "", 5}};
const FieldLayout<Reg> kDetalhe[] = {{"Tipo", "", 3}, {"Seq", "", 10}, {"VALOR", "", 5}};
const FieldLayout<Reg> kChavesDetalhe[] = {{"F010_CODUG", "", 5},
                                           {"F040_IDENTIFICADOR", "", 5},
                                           {"F041_TPPAGAMENTO", "", 1},
                                           {"F041_DATAPAGAMENTO", "", 8, zlft_DATE}};

struct Tree {
    Reg raiz{"000", {}, {}, nullptr};
    Reg unidade{"010", kUnidade, {}, &raiz};
    Reg funcionario{"040", kFuncionario, kChavesFuncionario, &unidade};
    Reg pagamento{"041", kPagamento, kChavesPagamento, &funcionario};
    Reg detalhe{"043", kDetalhe, kChavesDetalhe, &pagamento};

    void Route(const std::string& line) { raiz.ProcessaRegistro(line + "\r\n"); }
};

std::string Keys(const Reg& reg) {
    std::string text;
    for (const objcomuns::TZelvani2003Field& key : reg.CamposFK) text += "[" + key.FieldData + "]";
    return text;
}

TEST(PayrollKeys, EachRecordCarriesTheKeysOfTheLatestAncestorOfEveryType) {
    Tree t;
    t.Route("0100000000001  777");
    t.Route("0400000000002   12");
    t.Route("0410000000003105022025");
    t.Route("0430000000004  100");
    EXPECT_EQ(Keys(t.funcionario), "[777]");
    EXPECT_EQ(Keys(t.pagamento), "[777][12]");
    EXPECT_EQ(Keys(t.detalhe), "[777][12][1][05022025]") << "unit and employee pass through the payment";

    // A second payment: its detail inherits the second one's type and date.
    t.Route("0410000000005206022025");
    t.Route("0430000000006  200");
    EXPECT_EQ(Keys(t.detalhe), "[777][12][2][06022025]");

    // A new employee and, without a payment of his own, a detail: unit and employee are
    // refreshed on the way down, the payment type and date are the last payment's.
    t.Route("0400000000007   13");
    t.Route("0430000000008  300");
    EXPECT_EQ(Keys(t.detalhe), "[777][13][2][06022025]");
}

TEST(PayrollKeys, TheParentsKeyFieldWinsOverARecordFieldOfTheSameName) {
    const FieldLayout<Reg> campos[] = {{"Tipo", "", 3}, {"Seq", "", 10}, {"K", "", 3}};
    const FieldLayout<Reg> chaves[] = {{"K", "", 3}};
    Reg pai("020", campos, chaves, nullptr);
    Reg filho("030", {}, chaves, nullptr);
    pai.CamposFK.Items(0).FieldData = "key";
    pai.CamposRegistro.Items(2).FieldData = "rec";
    mod_fp::CopiaChaves(pai, filho);
    EXPECT_EQ(filho.CamposFK.Items(0).FieldData, "key");
}

TEST(PayrollKeys, CopiedTextsKeepTheirLengthAndBlankKeysStayBlank) {
    Tree t;
    t.Route("0100000000001     ");
    t.Route("0400000000002    7");
    t.Route("04100000000031");
    EXPECT_EQ(Keys(t.funcionario), "[]") << "a blank unit code is passed down blank (stored as null)";
    EXPECT_EQ(Keys(t.pagamento), "[][7]") << "copied as loaded, not padded to the key's length";
}

TEST(PayrollKeys, AKeyTheParentCannotGiveIsALayoutFault) {
    const FieldLayout<Reg> chaves[] = {{"F999_NADA", "", 3}};
    Reg pai("020", kUnidade, {}, nullptr);
    Reg filho("030", {}, chaves, nullptr);
    try {
        mod_fp::CopiaChaves(pai, filho);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Key field F999_NADA of register 030 has no source in register 020");
    }
}

}  // namespace
