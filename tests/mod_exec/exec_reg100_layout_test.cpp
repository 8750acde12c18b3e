/*
 * Checks the entry table returned by mod_exec::Texec_reg100::Layout() against a hand-written copy
 * of the register's fixed-width format, kFormato. The first test walks both lists in step,
 * comparing name, alias, length, type and SaveToTable for each position. Each expected length is
 * not stored; it is derived from where the next field starts. The second test checks which entries
 * have an OnValidate handler and which do not, against a fixed set of names. Both tests read
 * Layout() only and share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "mod_exec/exec_reg100.h"
#include "support/cp1252.h"

namespace {

using objcomuns::TZelvani2003FieldType;

// The entry line as the file format describes it: field, label (written here in UTF-8),
// first column, kind and whether it is a column of E100_REL.
struct Campo {
    // Must equal the entry's FieldName exactly; the first test also uses it to label each failure
    // after the first check.
    const char* nome;
    // Kept in UTF-8 here and converted with testsupport::Cp1252 before it is compared with
    // FieldAlias.
    const char* alias;
    // One-based start column; only differences between neighbouring columns are used, so shifting
    // every value by the same amount would not change any expected length.
    int coluna;
    char tipo;  // N numeric, A alpha, D date
    // Expected SaveToTable value; the fillers and the end-of-record mark are the false entries.
    bool gravado;
};

// Order matters: entry i must match Layout()[i], and each entry's length is the next entry's
// coluna minus its own, so the columns must rise from entry to entry.
const Campo kFormato[] = {
        {"E100_TIPODOREGISTRO", "01. Tipo do Registro", 1, 'N', true},
        {"E100_SEQUENCIAL", "02. Sequencial", 4, 'N', true},
        {"FILLER1", "03. FILLER", 14, 'A', false},
        {"E100_ESFERADEPODER", "04. Esfera de Poder", 15, 'N', true},
        {"E100_ORGAOUNIDADEGESTORA", "05. Unidade Gestora", 16, 'N', true},
        {"E100_SEQUENCIALCONTABIL", "06. Sequencial Contábil", 26, 'N', true},
        {"E100_DATADOLANCAMENTO", "07. Data do Lançamento", 36, 'D', true},
        {"E100_CODIGODOEVENTO", "08. Código do Evento", 44, 'N', true},
        {"E100_CODIGODACONTA", "09. Código da Conta", 48, 'N', true},
        {"FILLER2", "10. FILLER", 57, 'A', false},
        {"E100_OPERACAOCONTABIL", "11. Operação Contábil", 59, 'A', true},
        {"E100_CODIGODOHISTORICOPADRAO", "12. Código do Histórico Padrão", 60, 'N', true},
        {"E100_COMPLEMDOHISTORICOPADRAO", "13. Complemento do Histórico Padrão", 65, 'A', true},
        {"E100_VALOR", "14. Valor", 365, 'N', true},
        {"E100_VINCULOCONTABIL", "15. Vínculo Contábil", 380, 'N', true},
        {"E100_ESFERAORCAMENTARIA", "16. Esfera orçamentária", 390, 'N', true},
        {"E100_TIPODEADMINISTRACAO", "17. Tipo de administração", 392, 'N', true},
        {"E100_CODFUNCAO", "18. Código da função", 393, 'N', true},
        {"E100_CODSUBFUNCAO", "19. Código da subfunção", 395, 'N', true},
        {"E100_CODPROGRAMA", "20. Código do programa", 398, 'N', true},
        {"E100_DESCRICAODOPROGRAMA", "21. Descrição do programa", 402, 'A', true},
        {"E100_CODPROJETOATIVIDADE", "22. Código de proj. ou ativ", 502, 'N', true},
        {"E100_NUMPROJETOATIVIDADE", "23. Número do proj. ou ativ.", 503, 'N', true},
        {"E100_DESCRIDOPROJETOATIVIDADE", "24. Descrição do proj./ativ.", 506, 'A', true},
        {"E100_CODIGODAFONTEDERECURSOS", "25. Código da fonte de recursos", 606, 'N', true},
        {"FILLER3", "26. FILLER", 614, 'A', false},
        {"E100_TPDAALTERACAOORCAMENTARIA", "27. Tipo da alteração orçamentária", 616, 'N', true},
        {"E100_NUMERODALEI", "28. Número da lei", 618, 'A', true},
        {"E100_DATADALEI", "29. Data da lei", 628, 'D', true},
        {"E100_NUMERODODECRETOPORTARIA", "30. Número do Decreto/Portaria", 636, 'A', true},
        {"E100_DATADODECRETOPORTARIA", "31. Data do Decreto/Portaria", 646, 'D', true},
        {"E100_NUMERODODOCUMENTO", "32. Número do documento", 654, 'A', true},
        {"E100_TIPODEDOCUMENTOPROCESSADO", "33. Tipo de documento processado", 664, 'N', true},
        {"E100_CPFCNPJDOCREDOR", "34. CPF/CNPJ do credor", 666, 'N', true},
        {"E100_NOMEDOCREDOR", "35. Nome do credor", 680, 'A', true},
        {"E100_MODALIDADEDOEMPENHO", "36. Modalidade do empenho", 730, 'N', true},
        {"E100_MODALIDADEDALICITACAO", "37. Modalidade licitacao", 731, 'N', true},
        {"E100_TIPODELICITACAO", "38. Tipo de licitacao", 733, 'N', true},
        {"E100_NUMDALICITACAOOUPROCESSO", "39. Numero da licitacao ou projeto", 734, 'A', true},
        {"E100_DATAPROCESSOLICITATORIO", "40. Data do processo licitatorio", 749, 'D', true},
        {"E100_RESUMODOOBJETO", "41. Resumo do objeto", 757, 'A', true},
        {"E100_TIPODEAPURACAO", "42. Tipo de apuracao", 857, 'N', true},
        {"E100_TPDAPUBLICACAODALICITACAO", "43. Tipo de publicacao da licitacao", 858, 'N', true},
        {"E100_DATADAPUBLICACAO", "44. Data da publicacao", 859, 'D', true},
        {"E100_VALORADJUNALICITACAO", "45. Valor adjudicado na licitacao", 867, 'N', true},
        {"E100_TIPODEDOCFISCAL", "46. Tipo de documento fiscal", 882, 'N', true},
        {"E100_SERIEDANOTA", "47. Serie da nota", 884, 'A', true},
        {"E100_NUMDANOTA", "48. Numero da nota", 889, 'N', true},
        {"E100_DATADANOTA", "49. Data da nota", 899, 'D', true},
        {"E100_VALORICMSDESTACADO", "50. Valor do ICMS destacado", 907, 'N', true},
        {"E100_VALORICMSRETIDO", "51. Valor do ICMS retido", 922, 'N', true},
        {"E100_SERIEDOSELO", "52. Serie do selo", 937, 'A', true},
        {"E100_NUMERODOSELO", "53. Numero do selo", 939, 'N', true},
        {"E100_PERIODODEREFERENCIA", "54. Periodo de referencia", 949, 'N', true},
        {"E100_CODIGOCFOPDAMERCADORIA", "55. Codigo CFOP da mercadoria", 955, 'N', true},
        {"E100_VALORDOISSDESTACADO", "56. Valor do ISS destacado", 959, 'N', true},
        {"E100_VALORDOINSSDESTACADO", "57. Valor do INSS destacado", 974, 'N', true},
        {"E100_VALIDADEDANOTA", "58. Validade da nota", 989, 'D', true},
        {"E100_BANCO", "59. Banco", 997, 'N', true},
        {"E100_AGENCIA", "60. Agência", 1000, 'A', true},
        {"E100_CONTACORRENTE", "61. Conta Corrente", 1010, 'A', true},
        {"E100_TIPODETRANSACAO", "62. Tipo de transação", 1020, 'N', true},
        {"E100_NUMERODATRANSACAO", "63. Numero da transação", 1021, 'A', true},
        {"E100_CPFDOORDENADOR", "64. CPF do ordenador", 1036, 'N', true},
        {"E100_CPFDOCONTADOR", "65. CPF do contador", 1047, 'N', true},
        {"E100_RECEITADESPESA", "66. Class. da receita ou natureza da despesa", 1058, 'N', true},
        {"E100_CONTRATOMURAL", "67. Número do contrato", 1068, 'A', true},
        {"E100_CONTACORRENTE_OPC", "68. Conta Corrente Opcional", 1116, 'N', true},
        {"E100_PODERORGAO", "69. Poder/Órgão", 1136, 'N', true},
        {"FILLER4", "69. FILLER", 1141, 'A', false},
        {"E100_MARCADEFIMDEREGISTRO", "70. Marca de fim de registro", 1200, 'A', false},
};

// Maps the one-letter kind to the field type enum; any letter other than 'N' or 'A' becomes
// zlft_DATE, so 'D' depends on this fall-through.
TZelvani2003FieldType Tipo(char tipo) {
    return tipo == 'N' ? objcomuns::zlft_NUMERIC : tipo == 'A' ? objcomuns::zlft_ALPHA : objcomuns::zlft_DATE;
}

// A wrong or misplaced entry shows up as a mismatch at that position.
TEST(Reg100Layout, FieldsFollowTheFileFormat) {
    const auto layout = mod_exec::Texec_reg100::Layout();
    // ASSERT rather than EXPECT so the test stops on a size mismatch; the loop below indexes
    // kFormato with layout's positions and also reads kFormato[i + 1].
    ASSERT_EQ(layout.size(), std::size(kFormato));
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const Campo& esperado = kFormato[i];
        // Field end is the next field's start, or 1201 after the last field. For example,
        // E100_TIPODOREGISTRO runs from 1 to 4, giving length 3; E100_COMPLEMDOHISTORICOPADRAO
        // runs from 65 to 365, giving 300. E100_MARCADEFIMDEREGISTRO runs from 1200 to 1201,
        // giving 1.
        const int fim = i + 1 < layout.size() ? kFormato[i + 1].coluna : 1201;
        // Streams the index rather than the name, since a wrong name is the failure being
        // reported.
        EXPECT_STREQ(layout[i].FieldName, esperado.nome) << i;
        EXPECT_EQ(layout[i].FieldAlias, testsupport::Cp1252(esperado.alias)) << esperado.nome;
        // Derived length as computed above.
        EXPECT_EQ(layout[i].FieldLength, fim - esperado.coluna) << esperado.nome;
        EXPECT_EQ(layout[i].FieldType, Tipo(esperado.tipo)) << esperado.nome;
        EXPECT_EQ(layout[i].SaveToTable, esperado.gravado) << esperado.nome;
    }
}

// The entries outside semHandler must all have a handler, even where that handler accepts any
// value.
TEST(Reg100Layout, OnlyTheFieldsWithoutAnyHandlerAreUnchecked) {
    // Fields the entry checks (fillers and the programme code included: their handlers accept
    // anything); the others have no handler.
    const std::set<std::string> semHandler = {
        "E100_TIPODOREGISTRO", "E100_SEQUENCIAL", "E100_ESFERADEPODER", "E100_SEQUENCIALCONTABIL",
        "E100_OPERACAOCONTABIL", "E100_VINCULOCONTABIL", "E100_ESFERAORCAMENTARIA", "E100_TIPODEADMINISTRACAO",
        "E100_CODPROJETOATIVIDADE", "E100_TPDAALTERACAOORCAMENTARIA", "E100_DATADALEI", "E100_DATADODECRETOPORTARIA",
        "E100_MODALIDADEDOEMPENHO", "E100_MODALIDADEDALICITACAO", "E100_TIPODELICITACAO",
        "E100_DATAPROCESSOLICITATORIO", "E100_TIPODEAPURACAO", "E100_TPDAPUBLICACAODALICITACAO",
        "E100_DATADAPUBLICACAO", "E100_VALORADJUNALICITACAO", "E100_TIPODEDOCFISCAL", "E100_NUMDANOTA",
        "E100_DATADANOTA", "E100_VALORICMSDESTACADO", "E100_VALORICMSRETIDO", "E100_NUMERODOSELO",
        "E100_PERIODODEREFERENCIA", "E100_CODIGOCFOPDAMERCADORIA", "E100_VALORDOISSDESTACADO",
        "E100_VALORDOINSSDESTACADO", "E100_VALIDADEDANOTA", "E100_BANCO", "E100_TIPODETRANSACAO",
        "E100_MARCADEFIMDEREGISTRO"};
    // Iterates the layout, not the set, so each entry is checked once.
    for (const auto& campo : mod_exec::Texec_reg100::Layout()) {
        // Comparing the two booleans fails in both directions. A listed field that has a handler
        // fails, and so does an unlisted field with a null OnValidate. For example, FILLER1 is
        // unlisted, so it passes only if it carries a handler.
        EXPECT_EQ(campo.OnValidate == nullptr, semHandler.contains(campo.FieldName)) << campo.FieldName;
    }
}

}  // namespace
