#pragma once

#include <cstddef>
#include <span>
#include <type_traits>

#include "objcomuns/field.h"
#include "objcomuns/field_collection.h"

namespace objcomuns {

// One row of a register layout, the way a module declares its fields: as data in its source
// file. Module is the class whose member function validates the field (null for none).
//
//   // my_reg.h, inside class TMyReg:  static const FieldLayout<TMyReg> kCampos[];
//   // my_reg.cpp:
//   const FieldLayout<TMyReg> TMyReg::kCampos[] = {
//       {"TIPO",  "01. Tipo do Registro", 3, zlft_NUMERIC, false},
//       {"SEQ",   "02. Sequencial",      10, zlft_NUMERIC},
//       {"VALOR", "03. Valor",           15, zlft_NUMERIC, true, &TMyReg::ValidaValor},
//   };
//   TMyReg::TMyReg() { DeclareFields(CamposRegistro, *this, kCampos); }
//
// Declaring the table as a static member of the module lets it name private validators; the
// constructor is defined after the table, where the table's size is known.
template <class Module>
struct FieldLayout {
    using Validator = void (Module::*)(TZelvani2003Field& Sender, bool& Result);

    const char* FieldName;
    const char* FieldAlias;
    int FieldLength;
    TZelvani2003FieldType FieldType = zlft_NUMERIC;
    bool SaveToTable = true;
    Validator OnValidate = nullptr;
};

// Appends one field per row to the collection, binding each validator to module. The
// module must outlive the collection's fields (it owns them, so it does).
template <class Module>
void DeclareFields(TZelvani2003FieldCollection& collection, std::type_identity_t<Module>& module,
                   std::span<const FieldLayout<Module>> rows) {
    for (const FieldLayout<Module>& row : rows) {
        TZelvani2003Field& field = collection.Add();
        field.FieldName = row.FieldName;
        field.FieldAlias = row.FieldAlias;
        field.FieldType = row.FieldType;
        field.SaveToTable = row.SaveToTable;
        field.SetFieldLength(row.FieldLength);
        if (row.OnValidate != nullptr) {
            field.OnValidate = [&module, validator = row.OnValidate](TZelvani2003Field& sender, bool& result) {
                (module.*validator)(sender, result);
            };
        }
    }
}

template <class Module, std::size_t N>
void DeclareFields(TZelvani2003FieldCollection& collection, std::type_identity_t<Module>& module,
                   const FieldLayout<Module> (&rows)[N]) {
    DeclareFields<Module>(collection, module, std::span<const FieldLayout<Module>>(rows));
}

}  // namespace objcomuns
