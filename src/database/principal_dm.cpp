/*
 * Implements the data module: one Firebird connection and transaction, named queries created
 * lazily from their SQL text and kept by name, and prepared statements cached per text. AbrirBanco
 * attaches and then opens the main look-ups through NamedQuery. ExecSQL, DeleteAll and the report
 * getters all run on the shared mainTM, which Commit and Rollback keep alive. The period setters
 * keep the dd/mm/yyyy text, its DDMMYYYY form and a comparison key in step.
 */
#include "database/principal_dm.h"

#include <cctype>
#include <stdexcept>

#include "database/principal_dm_sql.h"
#include "objcomuns/analyzer_dates.h"
#include "database/principal_frm.h"
#include "objcomuns/str_zero.h"
#include "database/user_interface.h"
#include "objcomuns/cp1252.h"

namespace database {

std::string ArquivoDB;
TPrincipalDM* PrincipalDM = nullptr;

namespace {

// The connection passes the files' Windows-1252 bytes unchanged; over ASCII the
// server would refuse every byte from 128 up.
constexpr const char* kConnectionCharset = "NONE";

// Look-ups of the main window, in the order the database opening opens them.
constexpr std::string_view kMainLookups[] = {"Aux_Munic", "AuxCompet", "AuxDocPesq", "Aux_orgao4"};

// Look-ups that show a description with the row's code, and the column of that code.
struct CodedLookup {
    std::string_view query;
    std::string_view code_field;
};
// Each query listed here gets a calcDESCRICAO field when NamedQuery first creates it, reading the
// code column as a 64-bit integer.
constexpr CodedLookup kCodedLookups[] = {
    {"Aux_Munic", "CODMUNICIPIO"},
    {"Aux_orgao2", "CODORGAO"},
    {"Aux_orgao4", "CODORGAO"},
};

// Lengths must match, then bytes are compared through toupper on unsigned char, so query names
// match however callers capitalise them.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Characters 1-2, 4-5 and 7-10 of "dd/mm/yyyy".
std::string Compact(const std::string& date) {
    // A position past the end gives an empty piece, so substr never throws on a short date. For
    // example, "01/03/2024" gives "01032024", "5/3/2024" gives "5//224", and an empty date gives
    // an empty string.
    auto part = [&](size_t pos, size_t n) { return pos < date.size() ? date.substr(pos, n) : ""; };
    return part(0, 2) + part(3, 2) + part(6, 4);
}

// The key of a DDMMYYYY bound as the entry date check compares it.
std::optional<int> ChaveDoLimite(std::string_view ddmmyyyy) {
    // A text the analyser cannot read as a date leaves the key empty, the same as no bound.
    const auto data = objcomuns::DataAnalisador(ddmmyyyy);
    if (!data) return std::nullopt;
    return objcomuns::DataAnalisadorChave(*data);
}

}  // namespace

TPrincipalDM::TPrincipalDM(DatabaseSettings settings) : settings_(std::move(settings)) {}

TPrincipalDM::~TPrincipalDM() {
    try {
        FecharBanco();
    } catch (const std::exception&) {
        // The program is ending; a failing close has nobody left to tell.
    }
}

fb::Query& TPrincipalDM::NamedQuery(std::string_view name) {
    // Existing queries are searched linearly with the case-insensitive match, because the map's
    // own ordering is case-sensitive.
    for (auto& [key, query] : queries_) {
        if (SameName(key, name)) return *query;
    }
    for (const NamedSql& entry : PrincipalDmQueries()) {
        if (!SameName(entry.name, name)) continue;
        auto query = std::make_unique<fb::Query>(mainDB, mainTM);
        query->SetSQL(entry.text);
        for (const CodedLookup& lookup : kCodedLookups) {
            // This comparison is exact, unlike SameName, so the spellings here must match those of
            // PrincipalDmQueries().
            if (lookup.query != entry.name) continue;
            const std::string code_field(lookup.code_field);
            query->AddCalculatedField("calcDESCRICAO", [code_field](const fb::Query::FieldReader& row) {
                return calcDESCRICAO(row("DESCRICAO").AsString(), row(code_field).AsInt64());
            });
        }
        // The reference is taken before the unique_ptr moves into the map; the pointed-to query
        // does not move, so the reference stays valid.
        fb::Query& result = *query;
        queries_.emplace(std::string(entry.name), std::move(query));
        return result;
    }
    throw std::invalid_argument("No query named " + std::string(name));
}

void TPrincipalDM::AbrirBanco(const std::string& DBPath) {
    if (mainDB.Connected()) FecharBanco();
    std::string name = DBPath;
    // A separator is added only when missing, so "/db" and "/db/" both give "/db/" followed by
    // ArquivoDB, and an empty path gives "/" followed by ArquivoDB.
    if (name.empty() || name.back() != '/') name += '/';
    name += ArquivoDB;
    mainDB.Attach(name, fb::ConnectionParams{settings_.user, settings_.password, kConnectionCharset});
    // Answers remembered from the previous database are dropped before any look-up opens.
    ForgetLookups();
    for (std::string_view lookup : kMainLookups) {
        fb::Query& q = NamedQuery(lookup);
        if (!q.Active()) q.Open();
    }
}

void TPrincipalDM::FecharBanco() { mainDB.Detach(); }

void TPrincipalDM::StartTransaction() {
    if (!mainTM.Active()) mainTM.Start();
}

void TPrincipalDM::Commit() {
    if (mainTM.Active()) mainTM.CommitRetaining();
}

void TPrincipalDM::Rollback() {
    if (mainTM.Active()) mainTM.RollbackRetaining();
}

bool TPrincipalDM::DeleteAll() {
    // The flag resets and the delete share this transaction. ResetErrContratos runs only after the
    // commit succeeded, so a failure leaves the accumulator as it was.
    StartTransaction();
    try {
        if (principalFRM == nullptr) throw std::logic_error("Main window not created");
        principalFRM->InfArquivo.PossuiDeclaracaoSaldos = false;
        principalFRM->InfArquivo.DeclaradoComoSemMovimento = false;
        principalFRM->InfArquivo.RemessaDezAusente = false;
        principalFRM->InfArquivo.SaldosInconsistentes = false;
        NamedQuery("spDeleteAll").ExecSQL();
        Commit();
        ResetErrContratos();
        return true;
    } catch (const std::exception& e) {
        try {
            Rollback();
        } catch (const std::exception&) {
            // The box below reports the first failure; a lost connection fails both.
        }
        Ui().ShowMessage(MessageKind::Error,
                         std::string("Erro na inicialização do banco de dados.\nErro:"_cp) + e.what());
        return false;
    }
}

void TPrincipalDM::ExecSQL(const std::string& sqlTEXT) { ExecSQL(sqlTEXT, {}); }

void TPrincipalDM::ExecSQL(const std::string& sqlTEXT,
                           const std::vector<std::optional<std::string>>& values) {
    fb::Query& q = statements_.Get(sqlTEXT);
    q.SetParams(values);
    q.ExecSQL();
}

void TPrincipalDM::ExecSQL(const objcomuns::BoundStatement& statement) {
    fb::Query& q = statements_.Get(statement.Text());
    const std::vector<objcomuns::SqlValue>& values = statement.SqlValues();
    // A count mismatch raises before any parameter is touched, so nothing runs with a partial
    // binding.
    if (values.size() != q.ParamCount()) {
        throw std::invalid_argument("Statement has " + std::to_string(q.ParamCount()) + " parameters, " +
                                    std::to_string(values.size()) + " given");
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<std::string_view> bound = values[i].Bound();
        // Every present value is bound as text; an absent one becomes NULL by clearing the
        // parameter.
        if (bound) {
            q.Params(i).SetString(*bound);
        } else {
            q.Params(i).Clear();
        }
    }
    q.ExecSQL();
}

// Closing before opening runs the query again, so each report getter reflects the current work
// tables rather than an earlier result.
fb::Query& TPrincipalDM::Reopen(std::string_view name) {
    fb::Query& q = NamedQuery(name);
    q.Close();
    q.Open();
    return q;
}

fb::Query& TPrincipalDM::getLOA_UG() { return Reopen("sqlLOA_UG"); }

fb::Query& TPrincipalDM::getMes_Divergencia() {
    // January (competence "101") has its own divergence query; without a main window the general
    // query is used.
    const bool janeiro = principalFRM != nullptr && principalFRM->InfArquivo.Competencia == "101";
    return Reopen(janeiro ? "Aux_ChkSldTransfJAN" : "Aux_ChkSldTransf");
}

fb::Query& TPrincipalDM::getMes_Balancete() { return Reopen("sqlMes_Balancete"); }
fb::Query& TPrincipalDM::getMes_MovBancaria() { return Reopen("sqlMes_MovBancaria"); }
fb::Query& TPrincipalDM::getMes_MovEvento() { return Reopen("sqlMes_MovEvento"); }
fb::Query& TPrincipalDM::get13_Divergencia() { return Reopen("Aux_ChkSldFinal13"); }
fb::Query& TPrincipalDM::get13_Balancete() { return Reopen("sql13_Balancete"); }
fb::Query& TPrincipalDM::getFPG_UG() { return Reopen("sqlFPAG_UG"); }

// The table is read from its first row; it is not reloaded.
const MemoryTable<ExtratoRow>& TPrincipalDM::getBG_Divergencia() const { return cdExtrato; }

void TPrincipalDM::ResetErrContratos() { cdRegErrContratos.EmptyDataSet(); }

std::string TPrincipalDM::calcDESCRICAO(std::string_view descricao, std::int64_t code) {
    // The 100-character ShortString cuts the joined text, so a very long description loses its
    // code suffix; "CAMARA" with code 42 gives "CAMARA (000042)".
    const objcomuns::ShortString<100> text(std::string(descricao) + " (" + objcomuns::fnLib1::StrZero(code, 6) + ")");
    return text.str();
}

void TPrincipalDM::SetData_Ini(std::string value) {
    // The compact text and its key are recomputed on every set, so the bounds each entry is
    // compared with never drift from Data_Ini.
    data_ini_str_ = Compact(value);
    chave_ini_ = ChaveDoLimite(data_ini_str_);
    data_ini_ = std::move(value);
}

void TPrincipalDM::SetData_Fim(std::string value) {
    data_fim_str_ = Compact(value);
    chave_fim_ = ChaveDoLimite(data_fim_str_);
    data_fim_ = std::move(value);
}

}  // namespace database
