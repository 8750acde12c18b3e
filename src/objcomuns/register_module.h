#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "objcomuns/bound_statement.h"
#include "objcomuns/field.h"
#include "objcomuns/field_collection.h"
#include "objcomuns/persistent.h"
#include "objcomuns/record_result.h"

namespace objcomuns {

// Levels of LogMessage.
enum LogLevel : int {
    kLogError = 0,
    kLogAlert = 1,
    kLogSqlTrace = 2,
    kLogEventTrace = 3,
    kLogErrorSql = 4,
};

// The sequential of a record as written: columns 4-13 of its first 13 bytes, which a zero
// byte ends early (so a zero byte inside the type leaves it empty).
std::string_view SequencialDoRegistro(std::string_view record);

// Base of every register module: the module owns one record type of an input file, knows
// the fields of its line (CamposRegistro), the key fields it inherits from its parent record
// (CamposFK) and the work table its records go to. The modules of one file form a tree under
// the file's root module, which is also the file's driver and its log.
//
// A record is handed over as its bytes, exactly as read from the file (std::string_view:
// the caller's buffer, CR LF included, zero bytes allowed).
//
// A concrete module declares its settings in its constructor and its fields as tables of
// data (see field_layout.h), and registers itself with its parent by AdicionaSubRegistro.
// Modules are neither copied nor moved: their fields' validators refer to them.
class TAnalisadorRegistroPC2003 : public Persistent {
public:
    // The record handler: record type, sequential and the whole record; std::nullopt is the
    // handlers' unassigned result.
    using TOnProcessaRegistroPC2003 = std::function<std::optional<RecordResult>(
        const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT)>;
    using TNotifyEvent = std::function<void(TAnalisadorRegistroPC2003& Sender)>;

    explicit TAnalisadorRegistroPC2003(Persistent* Owner = nullptr);
    ~TAnalisadorRegistroPC2003() override = default;
    TAnalisadorRegistroPC2003(const TAnalisadorRegistroPC2003&) = delete;
    TAnalisadorRegistroPC2003& operator=(const TAnalisadorRegistroPC2003&) = delete;

    TOnProcessaRegistroPC2003 OnProcessaRegistro;
    // Declared line length; informative only, the drivers keep their own table of lengths.
    int TamanhoRegistro = 0;
    TZelvani2003FieldCollection CamposRegistro;
    // Empty for a register that is not stored.
    std::string NomeTabela;
    // Fired after a line has been loaded into CamposRegistro.
    TNotifyEvent OnCargaRegistro;
    // Written only by the parent module, never from the record's own line.
    TZelvani2003FieldCollection CamposFK;
    std::string TipoRegistro;
    // Sequential of the last record routed through this module.
    std::int32_t Sequencial = 0;
    // In the order added; the modules are not owned.
    std::vector<TAnalisadorRegistroPC2003*> SubRegistros;

    Persistent* Owner() const { return owner_; }

    // Appends a sub-module and makes this module its parent. False when the module cannot
    // be added: a null module, or one that would make the tree a cycle.
    virtual bool AdicionaSubRegistro(TAnalisadorRegistroPC2003* p_SubRegistro);

    // This module or any module below it owns the type.
    virtual bool PodeProcessar(std::string_view p_tipoRegistro) const;
    // This module owns the type (exact, case-sensitive).
    virtual bool PodeProcessarLocal(std::string_view p_tipoRegistro) const;

    // Reads the type and the sequential from the record's first 13 bytes and gives the record
    // to this module's handler. Raises ConvertError when the sequential is not an integer.
    virtual std::optional<RecordResult> ProcessaRegistro(std::string_view p_DadosTXT);

    virtual TZelvani2003Field* FieldByName(std::string_view afield) const;
    virtual TZelvani2003Field* FKByName(std::string_view afield) const;

    // Loads the line into CamposRegistro (never CamposFK), then fires OnCargaRegistro.
    virtual void CarregarRegistro(std::string_view aData);

    // The INSERT statement of the current record, in its executed form (placeholders and
    // values) and its literal form. ResError is true, and the statement empty, when the
    // module has no table; ResMessage is left as given then. Modules whose storage does more
    // than the plain insert override this; GerarInsertSQL follows. Call one of the two once
    // per record: an override may log or look things up.
    //
    // The statement's text is built from the layout once (again only if the table or the
    // stored fields change); per record only the values are taken, referring to the fields'
    // texts, so the statement is good until the next record is loaded.
    virtual BoundStatement GerarInsertStatement(bool& ResError, std::string& ResMessage);

    // GerarInsertStatement rendered as literal text: the statement the SQL trace shows.
    std::string GerarInsertSQL(bool& ResError, std::string& ResMessage);

    // ConfereData of every stored field, inherited keys first: raises for the first date that
    // would reach the database as another date or as its bare refusal. The drivers call it
    // on a record its validators accepted, just before storing it, so that a record's own
    // rules judge its dates first.
    void ConfereDatas() const;

    // Writes a message about the record held by ObjRegistro. Only a root module implements
    // it; the base does nothing.
    virtual void LogMessage(TAnalisadorRegistroPC2003* ObjRegistro, const std::string& Mensagem, int tipoMensagem);

    // The module this one was last added to, or null for a root.
    TAnalisadorRegistroPC2003* Parent() const { return parent_; }
    // The root of this module's tree (the module itself for a root).
    TAnalisadorRegistroPC2003& Root();
    // A message about this module's record through the LogMessage of its file's root.
    void Log(const std::string& Mensagem, int tipoMensagem);

    std::string ClassName() const override { return "TAnalisadorRegistroPC2003"; }

protected:
    // The hand-down half of a record handler: the first sub-module, in list order, that can
    // take the type receives the record through its ProcessaRegistro, after beforeHandDown has
    // run for it (a parent copies its keys into the sub-module there). With no such
    // sub-module the result is RecordResult::NoSubModule.
    std::optional<RecordResult> RepassaSubRegistro(
        const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT,
        const std::function<void(TAnalisadorRegistroPC2003& subRegistro)>& beforeHandDown = {});

    // The plain insert's values appended to values, and the insert's shape; null, with
    // nothing appended, when the module has no table. A statement built around the insert
    // puts its own values first, so every value is moved into its place once.
    std::shared_ptr<const StatementShape> InsertValues(std::vector<SqlValue>& values);

private:
    Persistent* owner_;
    TAnalisadorRegistroPC2003* parent_ = nullptr;

    // The plain insert as last built: for this table and these stored fields, in order.
    std::shared_ptr<const StatementShape> insertShape_;
    std::string insertTable_;
    std::vector<const TZelvani2003Field*> insertFields_;
};

// A statement built around a module's insert (a block that posts the record before inserting
// it): its shape is built once for each shape of the insert. Each record's values come in
// the order the shape takes them -- the block's own values, then the insert's (InsertValues).
class WrappedInsert {
public:
    using Build = std::function<StatementShape(const StatementShape& insert)>;
    explicit WrappedInsert(Build build) : build_(std::move(build)) {}

    BoundStatement Wrap(const std::shared_ptr<const StatementShape>& insert, std::vector<SqlValue> values);

private:
    Build build_;
    std::shared_ptr<const StatementShape> insert_;
    std::shared_ptr<const StatementShape> shape_;
};

}  // namespace objcomuns
