#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "objcomuns/bound_statement.h"
#include "objcomuns/field_layout.h"
#include "objcomuns/register_module.h"

namespace mod_exec {

class TEXEC_REG000;

// The balance declaration 080: the opening or closing balance of one ledger account of
// one managing unit, declared right after the header and before any batch or entry.
// Stored in E080_SLDCNT in one block that first posts the balance through UPD_SLDCNT,
// so posting and insert succeed or fail together; a balance of the same kind declared
// again is reported and inserted without being posted twice.
class TEXEC_REG080 : public objcomuns::TAnalisadorRegistroPC2003 {
public:
    // Registers the module with root, the header module that stores its records and logs.
    explicit TEXEC_REG080(TEXEC_REG000& root);

    // "EXECUTE BLOCK as begin EXECUTE PROCEDURE UPD_SLDCNT(unit,'account','code',balance);
    // insert into E080_SLDCNT(...) values (...); end", the procedure call left out for a
    // balance already declared; empty once the file has moved on to batches and entries.
    // Every field value is bound, the procedure's arguments included.
    objcomuns::BoundStatement GerarInsertStatement(bool& ResError, std::string& ResMessage) override;

    std::string ClassName() const override { return "TEXEC_REG080"; }

    // The record's fields, in line order.
    static std::span<const objcomuns::FieldLayout<TEXEC_REG080>> Layout();

private:
    std::optional<objcomuns::RecordResult> AnalisadorRegistroPC2003ProcessaRegistro(
        const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT);

    // Field validators.
    void EXEC_REG080CamposRegistro2Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG080CamposRegistro4Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG080CamposRegistro7Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG080CamposRegistro8Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG080CamposRegistro12Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);

    static const objcomuns::FieldLayout<TEXEC_REG080> kCamposRegistro[];

    // UPD_SLDCNT(unit, account, code, balance) when posta, then the insert, as one block.
    objcomuns::StatementShape BlocoDoSaldo(const objcomuns::StatementShape& insert, bool posta) const;

    TEXEC_REG000& root_;
    objcomuns::WrappedInsert postaSaldo_;
    objcomuns::WrappedInsert soInsere_;
};

// The one balance module of the program, created by CriarModulosEXEC; null before.
extern TEXEC_REG080* EXEC_REG080;

}  // namespace mod_exec
