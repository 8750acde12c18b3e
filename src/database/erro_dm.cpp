#include "database/erro_dm.h"

#include "database/principal_dm.h"

namespace database {

TErroDM* ErroDM = nullptr;

namespace {

constexpr std::string_view kCheckPrefix = "Operation violates CHECK constraint ";
constexpr std::string_view kKeyPrefix = "violation of PRIMARY or UNIQUE KEY constraint";
constexpr int kCheckViolation = -297;
// Only so many characters of a name are looked up, between "%" wildcards.
constexpr size_t kLookedUpLength = 28;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// The constraint named by a CHECK or key violation; empty for any other error. A CHECK
// name runs to the next blank; the error's lines are joined by line feeds, so a name
// ending its line stops there too. A key name stands between double quotes.
std::string_view ConstraintName(const fb::FbError& error) {
    std::string_view message = error.Message();
    if (error.SqlCode() == kCheckViolation) {
        if (!message.starts_with(kCheckPrefix)) return {};
        std::string_view rest = message.substr(kCheckPrefix.size());
        return rest.substr(0, rest.find_first_of(" \r\n"));
    }
    if (!message.starts_with(kKeyPrefix)) return {};
    std::string_view rest = message.substr(std::min(message.size(), kKeyPrefix.size() + 2));
    return rest.substr(0, rest.find('"'));
}

}  // namespace

TErroDM::TErroDM(TPrincipalDM& dm) : sqlCheckConstraint(dm.mainDB, dm.mainTM) {
    sqlCheckConstraint.SetSQL("select CHKNOME, DESCRICAO from AUX_DSCCHK\nwhere CHKNOME like :CHKNOME");
}

std::string TErroDM::MensagemErro(const fb::FbError& IBErro, std::string_view TipoRegistro) {
    const std::string_view name = ConstraintName(IBErro);
    if (name.empty()) return IBErro.Message();

    sqlCheckConstraint.Close();
    sqlCheckConstraint.ParamByName("CHKNOME")
        .SetString("%" + std::string(Trim(name.substr(0, kLookedUpLength))) + "%");
    sqlCheckConstraint.Open();
    if (sqlCheckConstraint.Eof()) return IBErro.Message();

    // The description is appended, not formatted: a "%" in it is plain text.
    return "Erro no processamento do Registro " + std::string(TipoRegistro) + " : " +
           sqlCheckConstraint.FieldByName("DESCRICAO").AsString();
}

std::string TErroDM::MensagemErro(const fb::FbError& IBErro,
                                  const objcomuns::TAnalisadorRegistroPC2003& ObjRegistro) {
    return MensagemErro(IBErro, ObjRegistro.TipoRegistro);
}

}  // namespace database
