#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "objcomuns/field_layout.h"
#include "objcomuns/register_module.h"

namespace mod_exec {

class TEXEC_REG000;

// The batch header 090: opens a batch of accounting entries, naming its identifier, unit,
// date, event and the declared sum of its debits (equal to that of its credits). It ends
// the balance section, closes the batch before it (see exec_batch.h) and is stored in
// E090_LOTE. Its field checks only report: a header with bad fields is still stored and
// still opens its batch.
class TEXEC_REG090 : public objcomuns::TAnalisadorRegistroPC2003 {
public:
    // Registers the module with root, the header module that stores its records and logs.
    explicit TEXEC_REG090(TEXEC_REG000& root);

    std::string ClassName() const override { return "TEXEC_REG090"; }

    // The record's fields, in line order.
    static std::span<const objcomuns::FieldLayout<TEXEC_REG090>> Layout();

private:
    std::optional<objcomuns::RecordResult> AnalisadorRegistroPC2003ProcessaRegistro(
        const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT);

    // Field validators.
    void EXEC_REG090CamposRegistro2Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG090CamposRegistro3Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG090CamposRegistro5Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG090CamposRegistro6Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG090CamposRegistro7Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG090CamposRegistro8Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void EXEC_REG090CamposRegistro9Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);

    static const objcomuns::FieldLayout<TEXEC_REG090> kCamposRegistro[];

    TEXEC_REG000& root_;
};

// The one batch header module of the program, created by CriarModulosEXEC; null before.
extern TEXEC_REG090* EXEC_REG090;

}  // namespace mod_exec
