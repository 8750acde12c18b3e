#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "objcomuns/currency.h"
#include "objcomuns/field_layout.h"
#include "objcomuns/register_module.h"

namespace database {
class TPrincipalDM;
}

namespace mod_exec {

class TEXEC_REG000;

// The accounting entry, record type 100: one amount posted as a debit or a credit to one
// ledger account of one managing unit, under an accounting event, inside the batch a 090
// record opened. An entry is stored in E100_REL in one block that first posts the amount to
// the running balances (UPD_CONTA), so posting and insert succeed or fail together; then it
// is compared with the open batch and added to the batch's debit or credit sum, stored or
// not. Its field checks carry most of the accounting rules (exec_reg100_checks.cpp for the
// codes and classifications, exec_reg100_parties.cpp for documents, creditor, bank account,
// officers and contract).
class Texec_reg100 : public objcomuns::TAnalisadorRegistroPC2003 {
public:
    // Registers the module with the root of its tree, after the modules created before it.
    explicit Texec_reg100(TEXEC_REG000& raiz);

    // Called at the start of every run; the entry keeps no state of its own between runs.
    void Init();

    // UPD_CONTA(account, operation, value, unit) and then the plain insert, as one block.
    objcomuns::BoundStatement GerarInsertStatement(bool& ResError, std::string& ResMessage) override;

    std::string ClassName() const override { return "Texec_reg100"; }

    // The entry line, columns 1 to 1200 in this order: name, alias, length, type, stored and
    // the check each field triggers. Record generators build entries from it.
    static std::span<const objcomuns::FieldLayout<Texec_reg100>> Layout();

private:
    static const objcomuns::FieldLayout<Texec_reg100> kCamposRegistro[];

    std::optional<objcomuns::RecordResult> AnalisadorRegistroPC2003ProcessaRegistro(
        const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT);

    // The entry against the open batch, and its amount into the batch sums.
    void ConfereLote();
    void AcumulaLote();
    // The entry's amount when it fits its column and the sums it joins; nothing otherwise.
    // Raises the conversion error for a text that is no number.
    std::optional<objcomuns::Currency> ValorSomavel() const;

    // The text of a field of the current entry as the checks read it (the word null for blank),
    // without a copy: it stays valid until the next entry is loaded.
    std::string_view Texto(std::string_view campo) const;
    void Erro(const std::string& mensagem);
    void Alerta(const std::string& mensagem);

    // Field checks, one per handler of the layout.
    void exec_reg100CamposRegistro2Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro4Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro6Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro7Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro8Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro10Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro11Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro12Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro17Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro18Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro19Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro20Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro22Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro23Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro24Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void ValidaConteudoASCII(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro30Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro31Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro32Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro58Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro61Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro62Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro63Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro64Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);
    void exec_reg100CamposRegistro68Validate(objcomuns::TZelvani2003Field& Sender, bool& Result);

    // The descriptions of fields 21 and 24: text content, then demanded for expense events.
    // Their messages (here and below) are a literal's bytes: a text is built only when logged.
    void ValidaDescricao(objcomuns::TZelvani2003Field& Sender, bool& Result, const char* mensagem);
    // The authorising officer and the accountant: a CPF the rule knows for the entry date.
    using RegraResponsavel = bool (database::TPrincipalDM::*)(std::string_view CPF, std::string_view DataLcto);
    void ValidaResponsavel(objcomuns::TZelvani2003Field& Sender, bool& Result, RegraResponsavel regra,
                           const char* mensagem);

    // UPD_CONTA(account, operation, value, unit) and the insert, as one block.
    objcomuns::StatementShape BlocoDoLancamento(const objcomuns::StatementShape& insert) const;

    TEXEC_REG000& raiz_;
    objcomuns::WrappedInsert bloco_;
    // The fields the checks and the statement read besides their own, found once (the layout
    // never changes): each entry asked for them by name some forty times.
    struct CamposLidos {
        const objcomuns::TZelvani2003Field* unidade = nullptr;
        const objcomuns::TZelvani2003Field* sequencial = nullptr;
        const objcomuns::TZelvani2003Field* sequencialContabil = nullptr;
        const objcomuns::TZelvani2003Field* contaContabil = nullptr;
        const objcomuns::TZelvani2003Field* numeroDocumento = nullptr;
        const objcomuns::TZelvani2003Field* evento = nullptr;
        const objcomuns::TZelvani2003Field* operacao = nullptr;
        const objcomuns::TZelvani2003Field* valor = nullptr;
        const objcomuns::TZelvani2003Field* data = nullptr;
        const objcomuns::TZelvani2003Field* tipoDocumento = nullptr;
        const objcomuns::TZelvani2003Field* banco = nullptr;
        const objcomuns::TZelvani2003Field* agencia = nullptr;
        const objcomuns::TZelvani2003Field* contaCorrente = nullptr;
        const objcomuns::TZelvani2003Field* contaOpcional = nullptr;
    } lidos_;
};

// The one entry module of the program, created by CriarModulosEXEC; null before.
extern Texec_reg100* exec_reg100;

}  // namespace mod_exec
