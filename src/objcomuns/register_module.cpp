/*
 * Implements the register module tree. AdicionaSubRegistro links the modules through parent_. A
 * record's bytes enter at ProcessaRegistro, which reads the type and sequential from the head and
 * calls the module's handler. The handler may pass the record to the first owning sub-module
 * through RepassaSubRegistro. InsertValues builds the insert's shape once per table and stored
 * field list and collects only values per record, while WrappedInsert caches a shape derived from
 * that cached shape. Log climbs to the root's LogMessage.
 */
#include "objcomuns/register_module.h"

#include <iterator>
#include <new>

#include "objcomuns/integer_conversion.h"
#include "objcomuns/text.h"

namespace objcomuns {
namespace {

// Bytes 1-13 of a record hold its type (1-3) and sequential (4-13); a zero byte ends them early.
constexpr std::size_t kHeadLength = 13;

// At most the first 13 bytes, cut at the first zero byte: "A01\0..." gives "A01".
std::string_view RecordHead(std::string_view record) {
    std::string_view head = record.substr(0, kHeadLength);
    return head.substr(0, head.find('\0'));
}

}  // namespace

std::string_view SequencialDoRegistro(std::string_view record) {
    const std::string_view head = RecordHead(record);
    // Skips the three type bytes; a head shorter than three gives an empty view instead of
    // throwing. "A010000000042" gives "0000000042".
    return head.substr(std::min<std::size_t>(3, head.size()));
}

TAnalisadorRegistroPC2003::TAnalisadorRegistroPC2003(Persistent* Owner)
    : CamposRegistro(this), CamposFK(this), owner_(Owner) {}

bool TAnalisadorRegistroPC2003::AdicionaSubRegistro(TAnalisadorRegistroPC2003* p_SubRegistro) {
    if (p_SubRegistro == nullptr) return false;
    // A module below itself would make PodeProcessar recurse for ever.
    for (const TAnalisadorRegistroPC2003* m = this; m != nullptr; m = m->parent_) {
        if (m == p_SubRegistro) return false;
    }
    // parent_ is set only after the append succeeds, so a failed allocation leaves both modules as
    // they were.
    try {
        SubRegistros.push_back(p_SubRegistro);
    } catch (const std::bad_alloc&) {
        return false;
    }
    p_SubRegistro->parent_ = this;
    return true;
}

bool TAnalisadorRegistroPC2003::PodeProcessar(std::string_view p_tipoRegistro) const {
    // Sub-modules are asked before this module's own type. The recursion ends because
    // AdicionaSubRegistro refuses cycles.
    for (const TAnalisadorRegistroPC2003* sub : SubRegistros) {
        if (sub->PodeProcessar(p_tipoRegistro)) return true;
    }
    return p_tipoRegistro == TipoRegistro;
}

bool TAnalisadorRegistroPC2003::PodeProcessarLocal(std::string_view p_tipoRegistro) const {
    return p_tipoRegistro == TipoRegistro;
}

std::optional<RecordResult> TAnalisadorRegistroPC2003::ProcessaRegistro(std::string_view p_DadosTXT) {
    const std::string_view head = RecordHead(p_DadosTXT);
    const std::string tipo(head.substr(0, 3));
    // Sequencial is updated before the type is checked, so an unknown record still sets it. A
    // sequential that is not an integer raises here.
    Sequencial = StrToInt(SequencialDoRegistro(p_DadosTXT));
    if (!PodeProcessar(tipo)) return RecordResult::UnknownType(Sequencial, tipo);
    // The handler's answer is returned as it is, std::nullopt included.
    if (OnProcessaRegistro) return OnProcessaRegistro(tipo, Sequencial, p_DadosTXT);
    return RecordResult::AcceptedWithoutHandler(Sequencial, tipo);
}

TZelvani2003Field* TAnalisadorRegistroPC2003::FieldByName(std::string_view afield) const {
    return CamposRegistro.FieldByName(afield);
}

TZelvani2003Field* TAnalisadorRegistroPC2003::FKByName(std::string_view afield) const {
    return CamposFK.FieldByName(afield);
}

void TAnalisadorRegistroPC2003::CarregarRegistro(std::string_view aData) {
    CamposRegistro.LoadRecord(aData);
    if (OnCargaRegistro) OnCargaRegistro(*this);
}

BoundStatement TAnalisadorRegistroPC2003::GerarInsertStatement(bool& ResError, std::string& /*ResMessage*/) {
    std::vector<SqlValue> values;
    std::shared_ptr<const StatementShape> shape = InsertValues(values);
    // Only a module without a table gets a null shape.
    ResError = shape == nullptr;
    if (ResError) return {};
    return BoundStatement(std::move(shape), std::move(values));
}

std::shared_ptr<const StatementShape> TAnalisadorRegistroPC2003::InsertValues(std::vector<SqlValue>& values) {
    if (Trim(NomeTabela).empty()) return nullptr;

    values.reserve(values.size() + insertFields_.size());
    // The cached shape can serve only the same table; the fields are then compared one by one
    // below.
    bool sameFields = insertShape_ != nullptr && NomeTabela == insertTable_;
    std::size_t stored = 0;
    // One loop body for both collections, so that the per-field work stays inline.
    for (const TZelvani2003FieldCollection* campos : {&CamposFK, &CamposRegistro}) {
        for (const TZelvani2003Field& field : *campos) {
            // Inherited keys go in whatever their SaveToTable says.
            if (campos == &CamposRegistro && !field.SaveToTable) continue;
            // The cache holds only if the same field objects arrive in the same order. A list that
            // grew fails here, and one that shrank fails at the count check below.
            sameFields = sameFields && stored < insertFields_.size() && insertFields_[stored] == &field;
            ++stored;
            values.push_back(field.AsInsertValue());
        }
    }

    // The values are already appended in the order rebuilt here: every key field, then the record
    // fields marked SaveToTable.
    if (!sameFields || stored != insertFields_.size()) {
        insertFields_.clear();
        for (const TZelvani2003Field& field : CamposFK) insertFields_.push_back(&field);
        for (const TZelvani2003Field& field : CamposRegistro) {
            if (field.SaveToTable) insertFields_.push_back(&field);
        }
        // The first name or place takes no comma: fields A and B give "insert into T(\r\nA,\r\nB)
        // values (\r\n?,\r\n?)".
        const auto separator = [](std::size_t i) { return i == 0 ? "\r\n" : ",\r\n"; };
        StatementShape shape;
        shape.Append("insert into " + NomeTabela + "(");
        for (std::size_t i = 0; i < insertFields_.size(); ++i) shape.Append(separator(i)).Append(insertFields_[i]->FieldName);
        shape.Append(") values (");
        for (std::size_t i = 0; i < insertFields_.size(); ++i) {
            shape.Append(separator(i)).AppendValue(insertFields_[i]->InsertValueWidth());
        }
        shape.Append(")");
        // Each rebuild makes a new shape object. WrappedInsert::Wrap detects the change by that
        // pointer.
        insertShape_ = std::make_shared<const StatementShape>(std::move(shape));
        insertTable_ = NomeTabela;
    }
    return insertShape_;
}

void TAnalisadorRegistroPC2003::ConfereDatas() const {
    // Same fields and same order as the insert's values.
    for (const TZelvani2003Field& field : CamposFK) field.ConfereData();
    for (const TZelvani2003Field& field : CamposRegistro) {
        if (field.SaveToTable) field.ConfereData();
    }
}

std::string TAnalisadorRegistroPC2003::GerarInsertSQL(bool& ResError, std::string& ResMessage) {
    return GerarInsertStatement(ResError, ResMessage).Render();
}

void TAnalisadorRegistroPC2003::LogMessage(TAnalisadorRegistroPC2003* /*ObjRegistro*/, const std::string& /*Mensagem*/,
                                           int /*tipoMensagem*/) {}

TAnalisadorRegistroPC2003& TAnalisadorRegistroPC2003::Root() {
    TAnalisadorRegistroPC2003* module = this;
    while (module->parent_ != nullptr) module = module->parent_;
    return *module;
}

void TAnalisadorRegistroPC2003::Log(const std::string& Mensagem, int tipoMensagem) {
    // Whichever module logs, the root writes the message and is told whose record it concerns.
    Root().LogMessage(this, Mensagem, tipoMensagem);
}

std::optional<RecordResult> TAnalisadorRegistroPC2003::RepassaSubRegistro(
    const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT,
    const std::function<void(TAnalisadorRegistroPC2003&)>& beforeHandDown) {
    for (TAnalisadorRegistroPC2003* sub : SubRegistros) {
        // Only the first match in list order gets the record, and it reads the type and sequential
        // again from the bytes.
        if (!sub->PodeProcessar(p_TipoRegistro)) continue;
        if (beforeHandDown) beforeHandDown(*sub);
        return sub->ProcessaRegistro(p_DadosTXT);
    }
    return RecordResult::NoSubModule(p_sequencia, p_TipoRegistro);
}

BoundStatement WrappedInsert::Wrap(const std::shared_ptr<const StatementShape>& insert, std::vector<SqlValue> values) {
    // Rebuilt when the insert's shape object differs from the one last wrapped, compared by
    // pointer rather than by text.
    if (insert != insert_ || shape_ == nullptr) {
        shape_ = std::make_shared<const StatementShape>(build_(*insert));
        insert_ = insert;
    }
    return BoundStatement(shape_, std::move(values));
}

}  // namespace objcomuns
