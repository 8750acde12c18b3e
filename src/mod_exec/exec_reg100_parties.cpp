// Field checks of the accounting entry about the parties and documents: the texts' content,
// the processed document, the creditor, the bank account, the authorising officer and the
// accountant, and the bid-board contract.

#include <exception>

#include "objcomuns/amount_text.h"
#include "objcomuns/bank_numbers.h"
#include "objcomuns/char_tests.h"
#include "database/check_digits.h"
#include "database/event_scripts.h"
#include "objcomuns/padding.h"
#include "database/principal_dm.h"
#include "analysis/run_globals.h"
#include "mod_exec/exec_checks.h"
#include "mod_exec/exec_reg100.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/integer_conversion.h"
#include "objcomuns/text.h"

namespace mod_exec {
namespace {

using objcomuns::TZelvani2003Field;

// A part of an entry counts as given unless blank or all zeros over the field's length.
bool Informado(const TZelvani2003Field& campo) {
    const std::string_view texto = campo.AsStringView();
    return texto != "null" && !PreencheCampo(texto, campo, '0');
}

std::string CNPJEm14(std::string_view texto) { return objcomuns::Pad(texto, '0', 14, objcomuns::TPadType::ptLeft, false); }

}  // namespace

// Text content: no character below code 32 inside the trimmed text.
void Texec_reg100::ValidaConteudoASCII(TZelvani2003Field& Sender, bool& Result) {
    if (objcomuns::StringEhValida(objcomuns::TrimView(Sender.AsStringView()))) return;
    Erro("Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo '"_cp + Sender.FieldAlias + "'");
    Result = false;
}

// Processed document: a document number given without its type is refused.
void Texec_reg100::exec_reg100CamposRegistro30Validate(TZelvani2003Field& Sender, bool& Result) {
    if (objcomuns::StrToInt(Sender.AsStringView()) != 0 || lidos_.numeroDocumento->AsStringView() == "null") return;
    Erro("Deve ser informato o Tipo de Documento Processado: Sequencial do arquivo " +
         std::string(lidos_.sequencial->AsStringView()));
    Result = false;
}

// Creditor CPF or CNPJ, demanded with a processed document, except in a budget-law file.
void Texec_reg100::exec_reg100CamposRegistro31Validate(TZelvani2003Field& Sender, bool& Result) {
    if (analysis::Dm().Tipo_Declaracao == "901") return;
    if (objcomuns::StrToInt(lidos_.tipoDocumento->AsStringView()) == 0) return;
    const std::string_view sequencial = lidos_.sequencial->AsStringView();
    // Read as a number; only whether it is zero matters.
    if (objcomuns::CentsTextToCurrency(Sender.AsStringView()) == objcomuns::Currency{}) {
        Erro("Deve ser informato o CPF/CNPJ do credor: Sequencial do arquivo " + std::string(sequencial));
        Result = false;
        return;
    }
    const database::RuleResult numero =
        database::ValidaCGCCPF(Sender.AsStringView(), database::TDocIDTipo::ditAmbos);
    Result = numero.verdict;
    if (!numero.verdict) Erro(numero.message + ": Sequencial do arquivo " + std::string(sequencial));
}

// Creditor name, demanded with a processed document in every file.
void Texec_reg100::exec_reg100CamposRegistro32Validate(TZelvani2003Field& Sender, bool& Result) {
    if (objcomuns::StrToInt(lidos_.tipoDocumento->AsStringView()) != 0 && Sender.AsStringView() == "null") {
        Erro("Deve ser informato o Nome do credor: Sequencial do arquivo " + std::string(lidos_.sequencial->AsStringView()));
        Result = false;
        return;
    }
    ValidaConteudoASCII(Sender, Result);
}

// Bank account, run for the account and again for the optional account: the bank, agency
// and account (or, without it, the optional account) must be one of the body's registered
// accounts. Its messages appear once per field.
void Texec_reg100::exec_reg100CamposRegistro58Validate(TZelvani2003Field& Sender, bool& Result) {
    const TZelvani2003Field& banco = *lidos_.banco;
    const TZelvani2003Field& agencia = *lidos_.agencia;
    const TZelvani2003Field& conta = *lidos_.contaCorrente;
    const TZelvani2003Field& contaOpcional = *lidos_.contaOpcional;
    const bool temConta = Informado(conta);
    const bool temOpcional = Informado(contaOpcional);
    if (!Informado(banco) && !Informado(agencia) && (!temConta || !temOpcional)) return;

    if (temConta && temOpcional) {
        // Reported, not refused; the account proper is the one looked up.
        Erro("Deve-se preencher a conta corrente OU a conta corrente opcional apenas. Não se deve preencher as duas "
             "no mesmo registro: Banco = "_cp + banco.AsString() + " Agencia  = " + agencia.AsString() + " Conta = " +
             conta.AsString() + " Conta opcional = " + contaOpcional.AsString());
    }
    const std::string_view pesquisada = temConta ? conta.AsStringView() : contaOpcional.AsStringView();
    const std::string chaveBanco = objcomuns::AjustaStrBanco(banco.AsStringView());
    const std::string chaveAgencia = objcomuns::AjustaStrBanco(agencia.AsStringView());
    const std::string chaveConta = objcomuns::AjustaStrBanco(pesquisada);
    const bool cadastrada = analysis::Dm().cdCCBanco.Find([&](const database::CCBancoRow& row) {
        return row.BANCO == chaveBanco && row.AGENCIA == chaveAgencia && row.CONTA == chaveConta;
    }) != nullptr;
    if (cadastrada) {
        ValidaConteudoASCII(Sender, Result);
        return;
    }
    Erro("A conta bancária indicada não foi encontrada na relação de contas bancárias cadastradas no QRT "
         "do KRV para esta unidade: Banco = "_cp + banco.AsString() + " Agencia  = " + agencia.AsString() +
         " Conta = " + std::string(pesquisada));
}

void Texec_reg100::exec_reg100CamposRegistro61Validate(TZelvani2003Field& Sender, bool& Result) {
    ValidaResponsavel(Sender, Result, &database::TPrincipalDM::ValidaCPFOrdenador,
                      "CPF do Ordenador não consta nos registros de ordenadores da unidade gestora ou data do "
                      "lançamento fora do período de ordenação do mesmo. CPF = "_cp);
}

void Texec_reg100::exec_reg100CamposRegistro62Validate(TZelvani2003Field& Sender, bool& Result) {
    ValidaResponsavel(Sender, Result, &database::TPrincipalDM::ValidaCPFContador,
                      "CPF do Contador não consta nos registros de contadores da unidade gestora ou data do "
                      "lançamento fora do período de atuação do mesmo. CPF = "_cp);
}

// Officer and accountant: known for the entry date, except in a budget-law file. A rule
// that fails counts as not knowing the CPF.
void Texec_reg100::ValidaResponsavel(TZelvani2003Field& Sender, bool& Result, RegraResponsavel regra,
                                     const char* mensagem) {
    if (analysis::InfArquivo().Competencia == "901") return;
    const std::string_view cpf = Sender.AsStringView();
    const std::string_view data = lidos_.data->AsStringView();
    try {
        Result = (analysis::Dm().*regra)(cpf, data);
    } catch (const std::exception&) {
        Result = false;
    }
    if (!Result) Erro(mensagem + std::string(cpf) + " Data do lançamento = "_cp + std::string(data));
}

// Bid-board contract, for the events that require one: an error where the bid board says
// to criticise, an alert otherwise. A missing contract also goes to the contract-error
// accumulator. Only the text content can refuse the entry.
void Texec_reg100::exec_reg100CamposRegistro64Validate(TZelvani2003Field& Sender, bool& Result) {
    ValidaConteudoASCII(Sender, Result);
    database::TPrincipalDM& dm = analysis::Dm();
    const std::string_view evento = lidos_.evento->AsStringView();
    const database::EventoMuralRow* mural = dm.cdEventosMural.Find(
        [&](const database::EventoMuralRow& row) { return database::MesmoEvento(row.Evento, evento); });
    if (mural == nullptr) return;
    const int nivel = mural->Criticar == "S" ? objcomuns::kLogError : objcomuns::kLogAlert;

    const std::string_view contrato = Sender.AsStringView();
    const std::string_view credor = Texto("E100_CPFCNPJDOCREDOR");
    std::string mensagem;
    if (!Informado(Sender)) {
        mensagem = "É requerida a indicação do Código do Contrato do Mural de Licitações do KRV "
                   "para este evento. Evento = "_cp + std::string(evento);
        dm.AcuErrContratos(objcomuns::StrToInt(evento), credor, contrato,
                           objcomuns::CentsTextToCurrency(lidos_.valor->AsStringView()));
    } else if (const database::ContratoRow* registro = dm.cdContratos.Find(
                   [&](const database::ContratoRow& row) { return row.CodigoBarra == contrato; });
               registro == nullptr) {
        mensagem = "O Código do Contrato informado não existe no Mural de Licitações do KRV para este "
                   "município. Evento = "_cp + std::string(evento) + " Código do Contrato = "_cp +
                   std::string(contrato);
    } else if (CNPJEm14(registro->CNPJFornecedor) != CNPJEm14(credor)) {
        mensagem = "O fornecedor informado para este Código de Contrato está em desacordo com o fornecedor "
                   "informado no Mural de Licitações do KRV. Evento = "_cp + std::string(evento) +
                   " Código do Contrato = "_cp + std::string(contrato) + " CPF/CNPJ do Fornecedor = " +
                   std::string(credor);
    }
    if (!mensagem.empty()) Log(mensagem, nivel);
}

}  // namespace mod_exec
