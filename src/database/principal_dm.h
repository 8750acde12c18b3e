#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/check_results.h"
#include "database/database_settings.h"
#include "firebird/fb_database.h"
#include "firebird/fb_query.h"
#include "firebird/fb_statement_cache.h"
#include "firebird/fb_transaction.h"
#include "database/memory_tables.h"
#include "database/remembered_lookups.h"
#include "database/rule_result.h"
#include "objcomuns/bound_statement.h"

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

    // Prepares the analysis of the chosen file (analysis_set_up.cpp): the rule tables, the
    // per-body data of the court's service (perBodyDataSource) and the previous period's
    // balances. [False, why] when those balances were due and the service sent none; a
    // failure of the service, the database or a header number raises.
    OperationResult InitBanco();

    // Empties the work tables before an analysis. On a failure the transaction's
    // pending changes are undone, an error box is shown and the result is false, so
    // the caller does not analyse over the previous file's rows.
    bool DeleteAll();

    // Runs one statement, without result set. The second form binds one value per "?" or
    // ":NAME" of the text (nullopt is NULL), so values taken from the input never become SQL
    // text. The statements of the records alternate kind by kind, so each distinct text keeps
    // a prepared statement of its own (statements_) in place of the one scratch query.
    void ExecSQL(const std::string& sqlTEXT);
    void ExecSQL(const std::string& sqlTEXT, const std::vector<std::optional<std::string>>& values);
    // A generated statement, its values bound straight from the record.
    void ExecSQL(const objcomuns::BoundStatement& statement);

    // Delivery digest (principal_dm_digest.cpp). MD5 (RFC 1321) of a whole file, read in
    // one streamed pass, as 32 upper-case hexadecimal digits; a file that cannot be read
    // raises std::runtime_error.
    static std::string MD5(const std::string& fileName);
    // Copies the file to `to` and gives, in the same pass, the SHA-256 of the bytes copied (a
    // run's identity of what it read, database::Digest): what is then packed is exactly what
    // was compared, whatever happens to the file afterwards. std::runtime_error naming the
    // file that could not be read or written.
    static std::string CopyWithSha256(const std::string& from, const std::string& to);
    // Digest of the analysed file into principalFRM's InfArquivo (Hash and its halves)
    // and into the digest file temp/recibo.md5 under the program's folder, whose path
    // then joins ArquivosDeclaracao. Never raises: false, with an empty Hash, when any
    // step failed; the caller must then not deliver.
    bool saveMD5(const std::string& filenameAndpath);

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
    // Adds an entry whose contract check failed to the accumulator (event_scripts.cpp).
    void AcuErrContratos(std::int32_t pEvento, std::string_view pFornecedor, std::string_view pContrato,
                         objcomuns::Currency pValor);
    // The nature of an accounting event ("R", "D"), empty when unknown (event_scripts.cpp).
    std::string tipoEvento(std::string_view pCodigoEvento) const;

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

    // Fiscal-year text of the last header whose year was a number (ValidaExercicio).
    std::string Exercicio;
    // Sequential of the last accounting entry, kept by the entry record's statement.
    std::string UltimoSeqContabil;

    // Field validation rules (principal_dm_rules.cpp). A rule only answers; the
    // calling validator decides what the answer means and writes the log. Texts are
    // the fields' texts; look-ups bind them as parameters. The file-information record
    // and the homologation question come from principalFRM.
    bool ValidaOrgao(std::string_view cod_orgao);
    bool ValidaOrgaoUG(std::string_view cod_orgao);
    bool ValidaFonte(std::string_view cod_fonte);
    // Accept a period code of the delivery and set the period bounds from it.
    bool ValidaTipoDeclaracao(std::string_view ptipo_declaracao);
    bool ValidaFPCompetencia(std::string_view competencia);
    bool ValidaExercicio(std::string_view pexercicio);
    bool ValidaEData(std::string_view data);
    bool ValidaEDataPeriodoReg100(std::string_view data_periodo);
    bool ValidaEDataPeriodo(std::string_view Data_periodo, int Tipo);
    bool ValidaFPInicioPeriodoDiarias(std::string_view pDatainicioperiodo, std::string_view pDataato);
    bool ValidaFPFimPeriodoDiarias(std::string_view pDatafimperiodo, std::string_view pDataato);
    bool ValidaFuncao(std::string_view cod_evento, std::string_view cod_funcao);
    bool ValidaSubFuncao(std::string_view cod_evento, std::string_view cod_subfuncao);
    bool ValidaCPFOrdenador(std::string_view CPF, std::string_view DataLcto);
    bool ValidaCPFContador(std::string_view CPF, std::string_view DataLcto);
    // 0 account not found, 1 analytic, 2 not analytic.
    int ValidaEContaAnalitica(std::string_view cod_conta);
    bool ValidaComplementoHistoricoPadrao(std::string_view complementohistoricopadrao);
    bool ValidaTipoCargo(std::string_view cod_tipo_cargo);
    bool ValidaTotalVagas(std::string_view total_vagas);
    RuleResult ValidaFPSituacaoFuncionario(std::string_view cod_situacao, std::string_view cod_ug,
                                           std::string_view cod_uo, std::string_view cod_cargo);
    bool ValidaFPGratificacaoFuncao(std::string_view cod_tipo_gratificacao);
    bool ValidaFPOutrasRemuneracoes(std::string_view cod_outras_remuneracoes);
    bool ValidaFPTotalGratificacaoFuncao(std::string_view idfunc);
    bool ValidaFPTotalOutrasRemuneracoes(std::string_view idfunc);

    // Whole-file checks of a budget-execution file (principal_dm_checks.cpp), run on
    // the work tables; amounts are exact. A database error reaches the caller.
    TotDCResult ValidaTotDC();
    CheckResult ValidaSaldosFinais();
    CheckResult ValidaLOA_RP_DF();
    bool SaldoAnteriorCorreto();
    // [exists, message]: a balance of the same kind is already declared for the unit and account.
    RuleResult JahExisteSaldo(std::string_view pUnidade, std::string_view pConta, std::string_view pCodigoSaldo);

    // Forgets the answers the look-ups of the field checks remembered (see lookups_); every
    // analysis starts with this, as the support tables may have changed since the last one.
    void ForgetLookups();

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
    // A look-up of the field checks in a support table, answered from lookups_ when the same
    // query was asked with the same values during this analysis: no row, or the text of the
    // column in the first row (empty when no column is asked for).
    const RememberedLookups::Answer& Consulta(std::string_view query, RememberedLookups::Params params,
                                              std::string_view column);
    bool TemLinha(std::string_view query, RememberedLookups::Params params);
    // Finds the delivery's period in AuxDocPrestacao and sets Data_Ini and Data_Fim.
    bool LocalizaPeriodo(std::string_view documento, std::string_view competencia);

    DatabaseSettings settings_;
    std::map<std::string, std::unique_ptr<fb::Query>, std::less<>> queries_;
    RememberedLookups lookups_;
    // One for each kind of record of either file, with room to spare.
    fb::StatementCache statements_{mainDB, mainTM, 16};
    std::string data_ini_, data_fim_, data_ini_str_, data_fim_str_;
    // The bounds as DataAnalisadorChave keys (empty for no date), set with their texts: every
    // entry's date is compared with them, and reading both again for each entry was most of
    // that check's cost.
    std::optional<int> chave_ini_, chave_fim_;
};

// The data module, created by the start-up routine before any window; null before.
extern TPrincipalDM* PrincipalDM;

}  // namespace database
