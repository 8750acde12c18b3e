/*
 * Parses the 100 accounting entry and ties it to the batch that the last 090 header opened. The
 * constructor declares the fields, caches the often-read ones in lidos_ and registers with the
 * root module. Lines this module does not handle itself are passed on to its sub-records. For its
 * own lines, processing ends the balance section, loads the text and hands it to the root to
 * store. It then checks the entry's unit and date against the open batch and adds its amount to
 * the batch sums. The stored statement is an execute block that runs UPD_CONTA before the insert.
 */
#include "mod_exec/exec_reg100.h"

#include <utility>

#include "objcomuns/amount_text.h"
#include "database/principal_dm.h"
#include "analysis/run_globals.h"
#include "mod_exec/exec_batch.h"
#include "mod_exec/exec_checks.h"
#include "mod_exec/exec_reg000.h"
#include "objcomuns/cp1252.h"
#include "objcomuns/sql_value.h"
#include "objcomuns/text.h"

namespace mod_exec {

using objcomuns::kLogAlert;
using objcomuns::kLogError;
using objcomuns::zlft_ALPHA;
using objcomuns::zlft_DATE;
using objcomuns::zlft_NUMERIC;
using T = Texec_reg100;

// Module pointer for the entry record; it starts null until something assigns it.
Texec_reg100* exec_reg100 = nullptr;

// The entry line, columns 1 to 1200 in this order. Every field but the fillers and the end
// mark is a column of E100_REL; unlike the other records, the entry stores its type.
const objcomuns::FieldLayout<Texec_reg100> Texec_reg100::kCamposRegistro[] = {
    {"E100_TIPODOREGISTRO", "01. Tipo do Registro", 3, zlft_NUMERIC},
    {"E100_SEQUENCIAL", "02. Sequencial", 10, zlft_NUMERIC},
    {"FILLER1", "03. FILLER", 1, zlft_ALPHA, false, &T::exec_reg100CamposRegistro2Validate},
    {"E100_ESFERADEPODER", "04. Esfera de Poder", 1, zlft_NUMERIC},
    {"E100_ORGAOUNIDADEGESTORA", "05. Unidade Gestora", 10, zlft_NUMERIC, true, &T::exec_reg100CamposRegistro4Validate},
    {"E100_SEQUENCIALCONTABIL", "06. Sequencial Contábil"_cp, 10, zlft_NUMERIC},
    {"E100_DATADOLANCAMENTO", "07. Data do Lançamento"_cp, 8, zlft_DATE, true, &T::exec_reg100CamposRegistro6Validate},
    {"E100_CODIGODOEVENTO", "08. Código do Evento"_cp, 4, zlft_NUMERIC, true, &T::exec_reg100CamposRegistro7Validate},
    {"E100_CODIGODACONTA", "09. Código da Conta"_cp, 9, zlft_NUMERIC, true, &T::exec_reg100CamposRegistro8Validate},
    {"FILLER2", "10. FILLER", 2, zlft_ALPHA, false, &T::exec_reg100CamposRegistro2Validate},
    {"E100_OPERACAOCONTABIL", "11. Operação Contábil"_cp, 1, zlft_ALPHA},
    {"E100_CODIGODOHISTORICOPADRAO", "12. Código do Histórico Padrão"_cp, 5, zlft_NUMERIC, true,
     &T::exec_reg100CamposRegistro10Validate},
    {"E100_COMPLEMDOHISTORICOPADRAO", "13. Complemento do Histórico Padrão"_cp, 300, zlft_ALPHA, true,
     &T::exec_reg100CamposRegistro11Validate},
    {"E100_VALOR", "14. Valor", 15, zlft_NUMERIC, true, &T::exec_reg100CamposRegistro12Validate},
    {"E100_VINCULOCONTABIL", "15. Vínculo Contábil"_cp, 10, zlft_NUMERIC},
    {"E100_ESFERAORCAMENTARIA", "16. Esfera orçamentária"_cp, 2, zlft_NUMERIC},
    {"E100_TIPODEADMINISTRACAO", "17. Tipo de administração"_cp, 1, zlft_NUMERIC},
    {"E100_CODFUNCAO", "18. Código da função"_cp, 2, zlft_NUMERIC, true, &T::exec_reg100CamposRegistro17Validate},
    {"E100_CODSUBFUNCAO", "19. Código da subfunção"_cp, 3, zlft_NUMERIC, true,
     &T::exec_reg100CamposRegistro18Validate},
    {"E100_CODPROGRAMA", "20. Código do programa"_cp, 4, zlft_NUMERIC, true, &T::exec_reg100CamposRegistro19Validate},
    {"E100_DESCRICAODOPROGRAMA", "21. Descrição do programa"_cp, 100, zlft_ALPHA, true,
     &T::exec_reg100CamposRegistro20Validate},
    {"E100_CODPROJETOATIVIDADE", "22. Código de proj. ou ativ"_cp, 1, zlft_NUMERIC},
    {"E100_NUMPROJETOATIVIDADE", "23. Número do proj. ou ativ."_cp, 3, zlft_NUMERIC, true,
     &T::exec_reg100CamposRegistro22Validate},
    {"E100_DESCRIDOPROJETOATIVIDADE", "24. Descrição do proj./ativ."_cp, 100, zlft_ALPHA, true,
     &T::exec_reg100CamposRegistro23Validate},
    {"E100_CODIGODAFONTEDERECURSOS", "25. Código da fonte de recursos"_cp, 8, zlft_NUMERIC, true,
     &T::exec_reg100CamposRegistro24Validate},
    {"FILLER3", "26. FILLER", 2, zlft_ALPHA, false, &T::exec_reg100CamposRegistro2Validate},
    {"E100_TPDAALTERACAOORCAMENTARIA", "27. Tipo da alteração orçamentária"_cp, 2, zlft_NUMERIC},
    {"E100_NUMERODALEI", "28. Número da lei"_cp, 10, zlft_ALPHA, true, &T::ValidaConteudoASCII},
    {"E100_DATADALEI", "29. Data da lei", 8, zlft_DATE},
    {"E100_NUMERODODECRETOPORTARIA", "30. Número do Decreto/Portaria"_cp, 10, zlft_ALPHA, true, &T::ValidaConteudoASCII},
    {"E100_DATADODECRETOPORTARIA", "31. Data do Decreto/Portaria", 8, zlft_DATE},
    {"E100_NUMERODODOCUMENTO", "32. Número do documento"_cp, 10, zlft_ALPHA, true, &T::ValidaConteudoASCII},
    {"E100_TIPODEDOCUMENTOPROCESSADO", "33. Tipo de documento processado", 2, zlft_NUMERIC, true,
     &T::exec_reg100CamposRegistro30Validate},
    {"E100_CPFCNPJDOCREDOR", "34. CPF/CNPJ do credor", 14, zlft_NUMERIC, true, &T::exec_reg100CamposRegistro31Validate},
    {"E100_NOMEDOCREDOR", "35. Nome do credor", 50, zlft_ALPHA, true, &T::exec_reg100CamposRegistro32Validate},
    {"E100_MODALIDADEDOEMPENHO", "36. Modalidade do empenho", 1, zlft_NUMERIC},
    {"E100_MODALIDADEDALICITACAO", "37. Modalidade licitacao", 2, zlft_NUMERIC},
    {"E100_TIPODELICITACAO", "38. Tipo de licitacao", 1, zlft_NUMERIC},
    {"E100_NUMDALICITACAOOUPROCESSO", "39. Numero da licitacao ou projeto", 15, zlft_ALPHA, true,
     &T::ValidaConteudoASCII},
    {"E100_DATAPROCESSOLICITATORIO", "40. Data do processo licitatorio", 8, zlft_DATE},
    {"E100_RESUMODOOBJETO", "41. Resumo do objeto", 100, zlft_ALPHA, true, &T::ValidaConteudoASCII},
    {"E100_TIPODEAPURACAO", "42. Tipo de apuracao", 1, zlft_NUMERIC},
    {"E100_TPDAPUBLICACAODALICITACAO", "43. Tipo de publicacao da licitacao", 1, zlft_NUMERIC},
    {"E100_DATADAPUBLICACAO", "44. Data da publicacao", 8, zlft_DATE},
    {"E100_VALORADJUNALICITACAO", "45. Valor adjudicado na licitacao", 15, zlft_NUMERIC},
    {"E100_TIPODEDOCFISCAL", "46. Tipo de documento fiscal", 2, zlft_NUMERIC},
    {"E100_SERIEDANOTA", "47. Serie da nota", 5, zlft_ALPHA, true, &T::ValidaConteudoASCII},
    {"E100_NUMDANOTA", "48. Numero da nota", 10, zlft_NUMERIC},
    {"E100_DATADANOTA", "49. Data da nota", 8, zlft_DATE},
    {"E100_VALORICMSDESTACADO", "50. Valor do ICMS destacado", 15, zlft_NUMERIC},
    {"E100_VALORICMSRETIDO", "51. Valor do ICMS retido", 15, zlft_NUMERIC},
    {"E100_SERIEDOSELO", "52. Serie do selo", 2, zlft_ALPHA, true, &T::ValidaConteudoASCII},
    {"E100_NUMERODOSELO", "53. Numero do selo", 10, zlft_NUMERIC},
    {"E100_PERIODODEREFERENCIA", "54. Periodo de referencia", 6, zlft_NUMERIC},
    {"E100_CODIGOCFOPDAMERCADORIA", "55. Codigo CFOP da mercadoria", 4, zlft_NUMERIC},
    {"E100_VALORDOISSDESTACADO", "56. Valor do ISS destacado", 15, zlft_NUMERIC},
    {"E100_VALORDOINSSDESTACADO", "57. Valor do INSS destacado", 15, zlft_NUMERIC},
    {"E100_VALIDADEDANOTA", "58. Validade da nota", 8, zlft_DATE},
    {"E100_BANCO", "59. Banco", 3, zlft_NUMERIC},
    {"E100_AGENCIA", "60. Agência"_cp, 10, zlft_ALPHA, true, &T::ValidaConteudoASCII},
    {"E100_CONTACORRENTE", "61. Conta Corrente", 10, zlft_ALPHA, true, &T::exec_reg100CamposRegistro58Validate},
    {"E100_TIPODETRANSACAO", "62. Tipo de transação"_cp, 1, zlft_NUMERIC},
    {"E100_NUMERODATRANSACAO", "63. Numero da transação"_cp, 15, zlft_ALPHA, true, &T::ValidaConteudoASCII},
    {"E100_CPFDOORDENADOR", "64. CPF do ordenador", 11, zlft_NUMERIC, true, &T::exec_reg100CamposRegistro61Validate},
    {"E100_CPFDOCONTADOR", "65. CPF do contador", 11, zlft_NUMERIC, true, &T::exec_reg100CamposRegistro62Validate},
    {"E100_RECEITADESPESA", "66. Class. da receita ou natureza da despesa", 10, zlft_NUMERIC, true,
     &T::exec_reg100CamposRegistro63Validate},
    {"E100_CONTRATOMURAL", "67. Número do contrato"_cp, 48, zlft_ALPHA, true, &T::exec_reg100CamposRegistro64Validate},
    {"E100_CONTACORRENTE_OPC", "68. Conta Corrente Opcional", 20, zlft_NUMERIC, true,
     &T::exec_reg100CamposRegistro58Validate},
    {"E100_PODERORGAO", "69. Poder/Órgão"_cp, 5, zlft_NUMERIC, true, &T::exec_reg100CamposRegistro68Validate},
    {"FILLER4", "69. FILLER", 59, zlft_ALPHA, false, &T::exec_reg100CamposRegistro2Validate},
    {"E100_MARCADEFIMDEREGISTRO", "70. Marca de fim de registro", 1, zlft_ALPHA, false},
};

// Span over the whole static table, one entry per field in line order.
std::span<const objcomuns::FieldLayout<Texec_reg100>> Texec_reg100::Layout() { return kCamposRegistro; }

// bloco_ captures this, so the wrapper builds its block from this module's own fields.
Texec_reg100::Texec_reg100(TEXEC_REG000& raiz)
    : raiz_(raiz), bloco_([this](const objcomuns::StatementShape& insert) { return BlocoDoLancamento(insert); }) {
    TipoRegistro = "100";
    TamanhoRegistro = 1200;
    NomeTabela = "E100_REL";
    // Must precede the lidos_ lookups below, which find the fields by the names declared here.
    objcomuns::DeclareFields<Texec_reg100>(CamposRegistro, *this, kCamposRegistro);
    // Field pointers are cached once, so ConfereLote, ValorSomavel and GerarInsertStatement read
    // them without a search by name on every record.
    lidos_ = {.unidade = FieldByName("E100_ORGAOUNIDADEGESTORA"),
              .sequencial = FieldByName("E100_SEQUENCIAL"),
              .sequencialContabil = FieldByName("E100_SEQUENCIALCONTABIL"),
              .contaContabil = FieldByName("E100_CODIGODACONTA"),
              .numeroDocumento = FieldByName("E100_NUMERODODOCUMENTO"),
              .evento = FieldByName("E100_CODIGODOEVENTO"),
              .operacao = FieldByName("E100_OPERACAOCONTABIL"),
              .valor = FieldByName("E100_VALOR"),
              .data = FieldByName("E100_DATADOLANCAMENTO"),
              .tipoDocumento = FieldByName("E100_TIPODEDOCUMENTOPROCESSADO"),
              .banco = FieldByName("E100_BANCO"),
              .agencia = FieldByName("E100_AGENCIA"),
              .contaCorrente = FieldByName("E100_CONTACORRENTE"),
              .contaOpcional = FieldByName("E100_CONTACORRENTE_OPC")};
    OnProcessaRegistro = [this](const std::string& tipo, std::int32_t sequencia, std::string_view dados) {
        return AnalisadorRegistroPC2003ProcessaRegistro(tipo, sequencia, dados);
    };
    // Registered last, after the fields, the cache and the callback are set.
    raiz_.AdicionaSubRegistro(this);
}

// Nothing to prepare here; all setup is done in the constructor.
void Texec_reg100::Init() {}

std::optional<objcomuns::RecordResult> Texec_reg100::AnalisadorRegistroPC2003ProcessaRegistro(
    const std::string& p_TipoRegistro, std::int32_t p_sequencia, std::string_view p_DadosTXT) {
    // Lines of other types are forwarded before any other step, so the closed-file test and the
    // batch steps below apply only to lines handled here.
    if (!PodeProcessarLocal(p_TipoRegistro)) return RepassaSubRegistro(p_TipoRegistro, p_sequencia, p_DadosTXT);

    database::TInfArquivo& arquivo = analysis::InfArquivo();
    if (arquivo.ArquivoEncerrado) {
        // Returning before CarregarRegistro leaves the fields and the batch sums as they were.
        Erro(std::string(kMsgRegistroAposEncerramento));
        return std::nullopt;
    }
    // Any entry ends the balance section, so a later 080 line gets an empty statement from its
    // GerarInsertStatement.
    arquivo.DeclarandoSaldos = false;
    // The fields behind lidos_ are the same objects, so after this load the cached pointers read
    // this line's values.
    CarregarRegistro(p_DadosTXT);
    // A field check that meets a text which is no number raises out of here: such an entry
    // is neither stored, compared with its batch nor added to its sums.
    std::optional<objcomuns::RecordResult> resultado = raiz_.GravarRegistroDB(this);
    // Whether or not it was stored, the entry belongs to its batch.
    ConfereLote();
    AcumulaLote();
    return resultado;
}

// Values are compared as text, exactly: a batch unit 0000000012 against an entry unit 0000000013
// logs one error naming the batch id and both units. The unit and date tests are independent, so
// one entry can log both errors.
void Texec_reg100::ConfereLote() {
    const database::TInfArquivo& arquivo = analysis::InfArquivo();
    // kLoteIdNaoIniciado marks that no 090 header has opened a batch yet.
    if (arquivo.Lote_Id != database::kLoteIdNaoIniciado) {
        const std::string_view unidade = lidos_.unidade->AsStringView();
        if (arquivo.Lote_Unidade != unidade) {
            Erro("A unidade informada no registro 090 deve ser a mesma informada nos registros 100 que a ela "
                 "correspondem. Identificador do lote = " + arquivo.Lote_Id + " Unidade do lote = " +
                 arquivo.Lote_Unidade + " Unidade no lançamento = "_cp + std::string(unidade));
        }
        const std::string_view data = lidos_.data->AsStringView();
        if (arquivo.Lote_Data != data) {
            Erro("A data informada no registro 090 deve ser a mesma informada nos registros 100 que a ela "
                 "correspondem. Identificador do lote = " + arquivo.Lote_Id + " Data do lote = " + arquivo.Lote_Data +
                 " Data no lançamento = "_cp + std::string(data));
        }
    } else if (arquivo.Competencia != "901") {
        // A budget-law file may carry entries without batches.
        Erro("Não foi encontrado um registro de lote de lançamentos antes da declaração deste lanç"
             "amento"_cp);
    }
}

void Texec_reg100::AcumulaLote() {
    // An amount its own check refused stays out of the sums, which must stay right.
    const std::optional<objcomuns::Currency> valor = ValorSomavel();
    if (valor) AcumulaNoLote(analysis::InfArquivo(), lidos_.operacao->AsStringView(), *valor);
}

// Reads the amount the same way the value check does, trimmed and sized to the column. It returns
// nullopt when that fails or when CabeNasSomas rejects the amount for this operation, and
// AcumulaLote then adds nothing.
std::optional<objcomuns::Currency> Texec_reg100::ValorSomavel() const {
    const objcomuns::TZelvani2003Field& campo = *lidos_.valor;
    const std::optional<objcomuns::Currency> valor =
        objcomuns::AmountOfColumns(objcomuns::TrimView(campo.AsStringView()), campo.FieldLength());
    if (!valor || !CabeNasSomas(analysis::InfArquivo(), lidos_.operacao->AsStringView(), *valor)) {
        return std::nullopt;
    }
    return valor;
}

// The four UPD_CONTA arguments go first, in the order account, operation, value, unit, matching
// the slots in BlocoDoLancamento. InsertValues receives the same vector for the insert, and the
// whole list is bound to the block.
objcomuns::BoundStatement Texec_reg100::GerarInsertStatement(bool& ResError, std::string& /*ResMessage*/) {
    // A blank account or operation reaches the procedure as the text null, a blank value or
    // unit as SQL null.
    std::vector<objcomuns::SqlValue> valores{
        objcomuns::SqlValue::QuotedView(lidos_.contaContabil->AsStringView()),
        objcomuns::SqlValue::QuotedView(lidos_.operacao->AsStringView()),
        objcomuns::SqlValue::BareView(lidos_.valor->AsStringView()),
        objcomuns::SqlValue::BareView(lidos_.unidade->AsStringView())};
    const std::shared_ptr<const objcomuns::StatementShape> insert = InsertValues(valores);
    // A null shape sets ResError and returns an empty statement before UltimoSeqContabil changes.
    ResError = insert == nullptr;
    if (ResError) return {};
    // Recorded only once the insert shape exists, so a failed build leaves the last accounting
    // sequence at the previous entry's value.
    analysis::Dm().UltimoSeqContabil = lidos_.sequencialContabil->AsStringView();
    return bloco_.Wrap(insert, std::move(valores));
}

// Unlike the balance block, this one has no flag: every statement runs UPD_CONTA(account,
// operation, value, unit), each slot given its field's AsStringWidth, and then the insert.
objcomuns::StatementShape Texec_reg100::BlocoDoLancamento(const objcomuns::StatementShape& insert) const {
    const auto largura = [this](std::string_view campo) { return FieldByName(campo)->AsStringWidth(); };
    objcomuns::StatementShape corpo;
    corpo.Append("EXECUTE PROCEDURE UPD_CONTA(")
        .AppendValue(largura("E100_CODIGODACONTA"))
        .Append(",")
        .AppendValue(largura("E100_OPERACAOCONTABIL"))
        .Append(",")
        .AppendValue(largura("E100_VALOR"))
        .Append(",")
        .AppendValue(largura("E100_ORGAOUNIDADEGESTORA"))
        .Append("); ")
        .Append(insert)
        .Append(";");
    // One block: the posting is undone with an insert the database refuses.
    return objcomuns::StatementShape::ExecuteBlock(corpo);
}

// Looks the field up by name on each call, unlike the pointers cached in lidos_; the view shows
// the field's text for the record currently loaded.
std::string_view Texec_reg100::Texto(std::string_view campo) const { return FieldByName(campo)->AsStringView(); }

// Errors and alerts are both logged by the root with this module as their source; only the level
// differs.
void Texec_reg100::Erro(const std::string& mensagem) { raiz_.LogMessage(this, mensagem, kLogError); }

void Texec_reg100::Alerta(const std::string& mensagem) { raiz_.LogMessage(this, mensagem, kLogAlert); }

}  // namespace mod_exec
