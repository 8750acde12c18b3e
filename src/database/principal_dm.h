#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/database_settings.h"
#include "database/fb_database.h"
#include "database/fb_query.h"
#include "database/fb_transaction.h"
#include "database/memory_tables.h"

namespace database {

// File name of the working database inside its folder, set by the start-up when it
// extracts the database (tests set it too).
extern std::string ArquivoDB;

// The database data module: the one connection and transaction every module shares,
// the named queries, the in-memory rule tables of the analysis and the period of the
// file under analysis.
class TPrincipalDM {
public:
    // Creates the (empty) in-memory tables; the connection stays closed until AbrirBanco.
    explicit TPrincipalDM(DatabaseSettings settings = {});
    // Closes the connection.
    ~TPrincipalDM();
    TPrincipalDM(const TPrincipalDM&) = delete;
    TPrincipalDM& operator=(const TPrincipalDM&) = delete;

    fb::Database mainDB;
    fb::Transaction mainTM{mainDB};

    // The query of that name (case-insensitive) on mainDB and mainTM, created with its
    // text from PrincipalDmQueries() the first time it is asked for; the same object
    // afterwards. std::invalid_argument for a name the module does not have.
    fb::Query& NamedQuery(std::string_view name);

    // Opens the working database DBPath/ArquivoDB (closing it first when connected)
    // and opens the main window's look-ups that are closed. Failures reach the caller.
    void AbrirBanco(const std::string& DBPath);
    void FecharBanco();

    // Starts mainTM unless it is active.
    void StartTransaction();
    // When mainTM is active: commit / roll back keeping the transaction and open queries.
    void Commit();
    void Rollback();

    // Empties the work tables before an analysis. On a failure the transaction's
    // pending changes are undone, an error box is shown and the result is false, so
    // the caller does not analyse over the previous file's rows.
    bool DeleteAll();

    // Runs one statement on sqlLocal, without result set. The second form binds one
    // value per "?" or ":NAME" of the text (nullopt is NULL), so values taken from the
    // input never become SQL text.
    void ExecSQL(const std::string& sqlTEXT);
    void ExecSQL(const std::string& sqlTEXT, const std::vector<std::optional<std::string>>& values);

    // Report data sets for the receipts and listings; they stay owned by the module.
    fb::Query& getLOA_UG();
    fb::Query& getMes_Divergencia();
    fb::Query& getMes_Balancete();
    fb::Query& getMes_MovBancaria();
    fb::Query& getMes_MovEvento();
    fb::Query& get13_Divergencia();
    fb::Query& get13_Balancete();
    const MemoryTable<ExtratoRow>& getBG_Divergencia() const;
    fb::Query& getFPG_UG();

    // Empties the contract-error accumulator.
    void ResetErrContratos();

    // "DESCRICAO (nnnnnn)": the description followed by the code in at least six digits
    // (a longer code keeps all its digits), cut to 100 characters. The look-ups
    // Aux_Munic, Aux_orgao2 and Aux_orgao4 carry it as their field calcDESCRICAO.
    static std::string calcDESCRICAO(std::string_view descricao, std::int64_t code);

    // Period of the file under analysis. Data_Ini and Data_Fim are "dd/mm/yyyy";
    // setting one also sets its DDMMYYYY form Data_Ini_Str / Data_Fim_Str.
    const std::string& Data_Ini() const { return data_ini_; }
    const std::string& Data_Fim() const { return data_fim_; }
    const std::string& Data_Ini_Str() const { return data_ini_str_; }
    const std::string& Data_Fim_Str() const { return data_fim_str_; }
    void SetData_Ini(std::string value);
    void SetData_Fim(std::string value);
    std::string Tipo_Declaracao;

    // In-memory rule tables, filled by the analysis set-up.
    MemoryTable<ExptEventoRow> cdExptEventos;
    MemoryTable<RegEventoRow> cdRegEventos;
    MemoryTable<EventoRow> cdEventos;
    MemoryTable<HPRow> cdHP;
    MemoryTable<ClassificacaoRow> cdReceitas;
    MemoryTable<ClassificacaoRow> cdDespesas;
    MemoryTable<ResponsavelRow> cdOrdenadores;
    MemoryTable<ResponsavelRow> cdContadores;
    MemoryTable<EventoMuralRow> cdEventosMural;
    MemoryTable<ContratoRow> cdContratos;
    MemoryTable<RegErrContratoRow> cdRegErrContratos;
    MemoryTable<CCBancoRow> cdCCBanco;
    MemoryTable<ExtratoRow> cdExtrato;
    MemoryTable<OrdCntRow> cdOrdCntQRT;

private:
    fb::Query& Reopen(std::string_view name);

    DatabaseSettings settings_;
    std::map<std::string, std::unique_ptr<fb::Query>, std::less<>> queries_;
    std::string data_ini_, data_fim_, data_ini_str_, data_fim_str_;
};

// The data module, created by the start-up routine before any window; null before.
extern TPrincipalDM* PrincipalDM;

}  // namespace database
