/*
 * Runs the fp analysis on a generated clean file of two employees after one change at a time. It
 * checks the record messages, the error and alert counts, and what each change leaves stored.
 * Casos holds changes that are reported or refused while the run goes on. The second test covers
 * changes that raise ErroNoRegistro and end the run. Before each case the work tables are emptied,
 * the file information is reset, fresh records are generated, changed and run, and then the log
 * and count queries are checked.
 */
#include <functional>
#include <string>
#include <vector>

#include "analysis/record_error.h"
#include "fp_clean_file_run.h"
#include "fp_run.h"

namespace fptest {
namespace {

using testsupport::FpRecord;
using testsupport::NthFpRecord;
using testsupport::Zeros;

// A message of a record (not of the final phase) as the log shows it; all are errors.
struct Entrada {
    // The record's number as the log prints it, without leading zeros; for example "2" for the 010
    // record.
    std::string sequencial;
    std::string tipo;
    std::string mensagem;

    bool operator==(const Entrada&) const = default;
};
// Prints an entry in the same bracketed form as LogEntry, so failing comparisons are readable.
std::ostream& operator<<(std::ostream& out, const Entrada& e) {
    return out << "[" << e.sequencial << "|" << e.tipo << "|" << e.mensagem << "]";
}

struct Contagem {
    std::string consulta;  // a count(*) query
    // The single value the count query must return.
    std::int64_t linhas;
};

// One change to the clean file of two employees, numbered
//   1 000, 2 010, 3 020, 4 030 (post 1, type 01), 5 030 (post 2, type 02),
//   6 040, 7 041, 8 043, 9 042 (employee 1, post 1), 10 040, 11 041, 12 043, 13 042
//   (employee 2, post 2), 14 999,
// the messages of its records and what is stored.
struct Caso {
    const char* nome;
    // Edits the generated records in place before they are written to the input file.
    std::function<void(std::vector<FpRecord>&)> muda;
    // Expected messages in log order, leaving out the final phase's entries, which have type 000.
    std::vector<Entrada> mensagens;
    std::vector<Contagem> gravados;
    // Errors of the run, the final phase's findings included.
    int erros = -1;  // -1: as many as the messages
    // Optional hook, run after SetFpInfArquivo, that changes the file information for one case
    // only; for example the period 401 in the body check.
    std::function<void(database::TInfArquivo&)> prepara = {};
};

// The entry that follows a record's own messages when that record is refused and not stored.
const std::string kAbortando = W("Registro Não Válido - Abortando");

// Returns a reference to a field of the n-th record of a type, counting from 0, so the case can
// overwrite it. at() throws if that record has no such field.
testsupport::FieldValue& Campo(std::vector<FpRecord>& r, const char* tipo, int n, const char* campo) {
    return NthFpRecord(r, tipo, n).campos.at(campo);
}

// Changes the last digit, with 9 wrapping to 0, so it no longer equals the digit that made
// PisPasep(1) valid.
std::string PisComDigitoErrado() {
    std::string pis = testsupport::FpFileGenerator::PisPasep(1);
    pis.back() = pis.back() == '9' ? '0' : static_cast<char>(pis.back() + 1);
    return pis;
}

// Record numbers in the messages follow the table on Caso. For example, the second 030 (index 1)
// is record 5, and its payment 041 is record 11.
std::vector<Caso> Casos() {
    return {
        {"010 with an invalid CNPJ is stored and counted",
         [](auto& r) { Campo(r, "010", 0, "F010_CNPJ") = "12345678000196"; },
         {{"2", "010", W("(CNPJ 12345678000196) O número do CNPJ informado não é válido")}},
         {{"select count(*) from F010_UG", 1}}},
        {"010 whose CNPJ field holds a valid CPF after three zeros is reported: only a CNPJ will do",
         [](auto& r) { Campo(r, "010", 0, "F010_CNPJ") = "00052998224725"; },
         {{"2", "010", W("(CNPJ 00052998224725) O número do CNPJ informado não é válido")}},
         {{"select count(*) from F010_UG", 1}}},
        {"010 of a body other than the one chosen, for a period where that counts",
         [](auto& r) { Campo(r, "010", 0, "F010_CODKRV") = Zeros(102); },
         {{"2", "010", W("Orgão diferente da unidade gestora selecionada no início da análise: Órgão = 0000102")},
          {"2", "010", kAbortando}},
         {{"select count(*) from F010_UG", 0},
          {"select count(*) from F020_UO where F010_CODUG = 1", 1}},
         -1,
         [](database::TInfArquivo& a) { a.Competencia = "401"; }},
        {"010 of another body when the period does not compare bodies",
         [](auto& r) { Campo(r, "010", 0, "F010_CODKRV") = Zeros(102); },
         {},
         {{"select count(*) from F010_UG where F010_CODKRV = 102", 1}}},
        {"010 whose description holds a control character is refused",
         [](auto& r) { Campo(r, "010", 0, "F010_DESCRICAO") = "PREFEITURA\tMUNICIPAL"; },
         {{"2", "010",
           W("Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo 'Descrição da UG'")},
          {"2", "010", kAbortando}},
         {{"select count(*) from F010_UG", 0}}},
        {"020 whose description holds a control character is refused",
         [](auto& r) { Campo(r, "020", 0, "F020_DESCRICAO") = "SECRETARIA\x1FMUNICIPAL"; },
         {{"3", "020",
           W("Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo 'Descrição da UO'")},
          {"3", "020", kAbortando}},
         {{"select count(*) from F020_UO", 0}}},
        {"020 of another municipality is refused; its employees keep its code",
         [](auto& r) { Campo(r, "020", 0, "F020_CODKRV") = Zeros(901); },
         {{"3", "020",
           W("Órgão inexistente na listagem de órgãos para o município selecionado: Órgão = 0000901")},
          {"3", "020", kAbortando}},
         {{"select count(*) from F020_UO", 0},
          {"select count(*) from F040_FUN where F010_CODUG = 1 and F020_CODUO = 1", 2}}},
        {"030 of a post type outside the table is refused; its payments find no post",
         [](auto& r) { Campo(r, "030", 0, "F030_TPCARGO") = "09"; },
         {{"4", "030", W("O Tipo do Cargo indicado é inválido: Tipo do Cargo = 09")},
          {"4", "030", kAbortando},
          {"7", "041",
           W("Não foi possível localizar o Código do Cargo indicado no lotacionograma (registro 030) para a "
             "UG/UO: Código do Cargo = 00001, Código da UG = 00001, Código da UO = 00001")}},
         {{"select count(*) from F030_LOT", 1}, {"select count(*) from F041_INFPAG", 2}}},
        {"030 whose description and act number hold control characters: both named, one refusal",
         [](auto& r) {
             // The literal is split so that the hex escape stops after 02; otherwise D and E,
             // being hex digits, would be taken into the escape.
             Campo(r, "030", 1, "F030_DESCRICAO") = "DIRETOR\x02" "DE DEPARTAMENTO";
             // A second control character in another field of the same record, so that both fields
             // are named before the single refusal.
             Campo(r, "030", 1, "F030_NUMATO") = "LEI\r1234";
         },
         {{"5", "030",
           W("Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo 'Descrição do Cargo'")},
          {"5", "030", W("Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo 'Número do Ato'")},
          {"5", "030", kAbortando},
          {"11", "041", W("Não foi possível localizar o Código do Cargo indicado no lotacionograma (registro 030) "
                          "para a UG/UO: Código do Cargo = 00002, Código da UG = 00001, Código da UO = 00001")}},
         {{"select count(*) from F030_LOT", 1}}},
        {"030 with negative vacancies is refused without a message of its own",
         [](auto& r) { Campo(r, "030", 1, "F030_VAGAS") = "-0001"; },
         {{"5", "030", kAbortando}, {"11", "041", W("Não foi possível localizar o Código do Cargo indicado no "
                                                     "lotacionograma (registro 030) para a UG/UO: Código do "
                                                     "Cargo = 00002, Código da UG = 00001, Código da UO = 00001")}},
         {{"select count(*) from F030_LOT", 1}}},
        {"030 with an impossible act date is refused by its own rule, without a message of its own; the run goes on",
         [](auto& r) { Campo(r, "030", 1, "F030_DTATO") = "31022025"; },
         {{"5", "030", kAbortando}, {"11", "041", W("Não foi possível localizar o Código do Cargo indicado no "
                                                     "lotacionograma (registro 030) para a UG/UO: Código do "
                                                     "Cargo = 00002, Código da UG = 00001, Código da UO = 00001")}},
         {{"select count(*) from F030_LOT", 1}, {"select count(*) from F040_FUN", 2},
          {"select count(*) from F042_DIARIAS", 2}}},
        {"040 with a wrong CPF and a wrong PIS/PASEP: both reported, CPF first, and stored",
         [](auto& r) {
             // A CPF whose check digits do not match, reported before the PIS/PASEP.
             Campo(r, "040", 0, "F040_CPF") = "10000000100";
             Campo(r, "040", 0, "F040_PISPASEP") = PisComDigitoErrado();
         },
         {{"6", "040", W("(CPF 10000000100) O número do CPF informado não é válido")},
          {"6", "040", W("Número de PIS/PASEP inválido: (PIS/PASEP ") + PisComDigitoErrado() + ") "}},
         {{"select count(*) from F040_FUN", 2}}},
        {"040 with a blank PIS/PASEP is reported and stored",
         [](auto& r) { Campo(r, "040", 0, "F040_PISPASEP") = ""; },
         {{"6", "040",
           W("Número de PIS/PASEP inválido: (PIS/PASEP null) Comprimento do número do PIS/PASEP incorreto")}},
         {{"select count(*) from F040_FUN where F040_PISPASEP is null", 1}}},
        {"040 with a PIS/PASEP of eleven zeros passes here; the final phase reports it",
         [](auto& r) { Campo(r, "040", 0, "F040_PISPASEP") = "00000000000"; },
         {},
         {{"select count(*) from F040_FUN where F040_PISPASEP = 0", 1}},
         1},
        {"040 whose name holds a control character is refused; its payments keep his identifier",
         [](auto& r) { Campo(r, "040", 0, "F040_NOME") = "SERVIDOR\x0BMUNICIPAL"; },
         {{"6", "040", W("Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo 'Nome'")},
          {"6", "040", kAbortando}},
         {{"select count(*) from F040_FUN", 1},
          {"select count(*) from F041_INFPAG where F040_IDENTIFICADOR = 1", 1},
          {"select count(*) from F042_DIARIAS where F040_IDENTIFICADOR = 1", 1}}},
        {"040 whose name starts with a control character: trimmed away, not reported",
         [](auto& r) { Campo(r, "040", 1, "F040_NOME") = "\x01SERVIDOR"; },
         {},
         {{"select count(*) from F040_FUN where F040_NOME = 'SERVIDOR'", 1}}},
        {"041 in a situation the post's type does not admit is reported and stored",
         [](auto& r) { Campo(r, "041", 0, "F041_SITUACAO") = "02"; },
         {{"7", "041",
           W("O código da situação funcional indicado não é valido para o tipo do cargo no lotacionograma "
             "(registro 030) correspondente. Situação Funcional = 02, Código do cargo = 00001, Tipo do Cargo = 01")}},
         {{"select count(*) from F041_INFPAG where F041_SITUACAO = 2 and F030_CODCARGO = 1", 1}}},
        {"041 in a situation outside the table is reported and stored",
         [](auto& r) { Campo(r, "041", 1, "F041_SITUACAO") = "27"; },
         {{"11", "041", W("O código informado para a situação funcional é inválido: Código = 27")}},
         {{"select count(*) from F041_INFPAG", 2}}},
        {"042 paid after the period is refused",
         [](auto& r) { Campo(r, "042", 0, "F042_DATAPAGAMENTO") = "01022025"; },
         {{"9", "042",
           W("Data do Pagamento fora do período permitido para esta competência. Data do Pagamento = 01022025")},
          {"9", "042", kAbortando}},
         {{"select count(*) from F042_DIARIAS", 1}}},
        {"042 paid before the period starts is accepted",
         [](auto& r) { Campo(r, "042", 0, "F042_DATAPAGAMENTO") = "20122024"; },
         {},
         {{"select count(*) from F042_DIARIAS", 2}}},
        {"042 whose act is dated before the period starts is accepted",
         [](auto& r) { Campo(r, "042", 0, "F042_DTATODIARIA") = "20122024"; },
         {},
         {{"select count(*) from F042_DIARIAS", 2}}},
        {"042 whose act is dated after the period is refused",
         [](auto& r) {
             // The travel dates are moved after the new act date as well, so that only the act
             // date check fails.
             Campo(r, "042", 1, "F042_DTATODIARIA") = "03022025";
             Campo(r, "042", 1, "F042_DTINICIODIARIA") = "04022025";
             Campo(r, "042", 1, "F042_DTFIMDIARIA") = "05022025";
         },
         {{"13", "042", W("Data do Ato fora do período permitido para esta competência. Data do Ato = 03022025")},
          {"13", "042", kAbortando}},
         {{"select count(*) from F042_DIARIAS", 1}}},
        {"042 whose travel starts before its act is refused",
         [](auto& r) { Campo(r, "042", 0, "F042_DTINICIODIARIA") = "09012025"; },
         {{"9", "042", W("Data do início do período da diária não pode ser menor que a data do ato")},
          {"9", "042", kAbortando}},
         {{"select count(*) from F042_DIARIAS", 1}}},
        {"042 whose travel starts on an impossible day is judged by its own rule",
         [](auto& r) { Campo(r, "042", 0, "F042_DTINICIODIARIA") = "32012025"; },
         {{"9", "042", W("Data do início do período da diária não pode ser menor que a data do ato")},
          {"9", "042", kAbortando}},
         {{"select count(*) from F042_DIARIAS", 1}, {"select count(*) from F040_FUN", 2}}},
        {"042 whose travel starts and ends before its act gets both messages, then one refusal",
         [](auto& r) {
             // Both travel dates fall before the act, so both checks report before the refusal.
             Campo(r, "042", 0, "F042_DTINICIODIARIA") = "05012025";
             Campo(r, "042", 0, "F042_DTFIMDIARIA") = "06012025";
         },
         {{"9", "042", W("Data do início do período da diária não pode ser menor que a data do ato")},
          {"9", "042", W("Data do fim do período da diária não pode ser menor que a data do ato")},
          {"9", "042", kAbortando}},
         {{"select count(*) from F042_DIARIAS", 1}}},
        {"042 paid after the period and travelling before its act: every failing check speaks",
         [](auto& r) {
             // Two independent checks fail, showing that a record's checks do not stop at the
             // first failure.
             Campo(r, "042", 0, "F042_DATAPAGAMENTO") = "01022025";
             Campo(r, "042", 0, "F042_DTFIMDIARIA") = "09012025";
         },
         {{"9", "042",
           W("Data do Pagamento fora do período permitido para esta competência. Data do Pagamento = 01022025")},
          {"9", "042", W("Data do fim do período da diária não pode ser menor que a data do ato")},
          {"9", "042", kAbortando}},
         {{"select count(*) from F042_DIARIAS", 1}}},
        {"042 whose act number, reason and destination hold control characters: each named",
         [](auto& r) {
             // A line feed in the act number, an escape character in the reason and a NUL in the
             // destination: three fields, three messages.
             Campo(r, "042", 1, "F042_NUMATODIARIA") = "PORT\n12/25";
             // Split like the others, because C and A are hex digits and would extend the escape.
             Campo(r, "042", 1, "F042_MOTIVODIARIA") = "CURSO DE\x1B" "CAPACITACAO";
             // The explicit length keeps the embedded NUL: 7 letters, the NUL and 9 more
             // characters make 17.
             Campo(r, "042", 1, "F042_DESTINODIARIA") = std::string("CAPITAL\0" "DO ESTADO", 17);
         },
         {{"13", "042", W("Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo 'Número do ATO'")},
          {"13", "042", W("Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo 'Motivo'")},
          {"13", "042", W("Existem caracteres inválidos (abaixo de ASCII 32) no conteúdo do campo 'Destino'")},
          {"13", "042", kAbortando}},
         {{"select count(*) from F042_DIARIAS", 1}}},
        {"043 without gratification or other remuneration (type 00 for both) is accepted",
         [](auto& r) {
             // Replaces the first 043's whole field map with these five values, so both types are
             // 00.
             NthFpRecord(r, "043").campos = {{"F043_IDENTIFICADOR", Zeros(1)},
                                             {"F043_CODTPGRAT", "00"},
                                             {"F043_VALORGRAT", Zeros(0)},
                                             {"F043_CODTPOUTRASR", "00"},
                                             {"F043_VALOROUTRASR", Zeros(0)}};
         },
         {},
         {{"select count(*) from f043_infpag2 where F043_CODTPGRAT = 0 and F043_CODTPOUTRASR = 0", 1}}},
        {"043 of a gratification type the gratification table lacks (an other-remuneration code) is refused "
         "without a message of its own",
         [](auto& r) { Campo(r, "043", 0, "F043_CODTPGRAT") = "09"; },
         {{"8", "043", kAbortando}},
         {{"select count(*) from f043_infpag2", 1}}},
        {"043 of an other-remuneration type only the other-remuneration table has is accepted",
         [](auto& r) { Campo(r, "043", 1, "F043_CODTPOUTRASR") = "09"; },
         {},
         {{"select count(*) from f043_infpag2 where F043_CODTPOUTRASR = 9", 1}}},
        {"043 of an unknown other-remuneration type is refused without a message of its own",
         [](auto& r) { Campo(r, "043", 1, "F043_CODTPOUTRASR") = "88"; },
         {{"12", "043", kAbortando}},
         {{"select count(*) from f043_infpag2", 1}}},
    };
}

// Adds to the base fixture a body of another municipality, code 901, which the 020 case points at.
class FpMutatedFile : public FpCleanFileRun {
protected:
    FpMutatedFile() {
        // A body of another municipality.
        Exec("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA) values (431500, 901, 'OUTRO', 'S')");
        dm.Commit();
    }
};

TEST_F(FpMutatedFile, EachChangeGivesItsMessagesAndStoresWhatItShould) {
    for (const Caso& caso : Casos()) {
        SCOPED_TRACE(caso.nome);
        // Every case analyses on the same database: the run empties the work tables first,
        // as the main window does before an analysis.
        ASSERT_TRUE(dm.DeleteAll());
        // Reset on every case, so a prepara change such as period 401 does not reach the cases
        // after it.
        testsupport::SetFpInfArquivo(window.InfArquivo);
        if (caso.prepara) caso.prepara(window.InfArquivo);

        // Fresh records each time, so no change from an earlier case remains.
        std::vector<FpRecord> records = testsupport::FpFileGenerator(2).Records();
        caso.muda(records);
        ASSERT_TRUE(Run(records));

        std::vector<Entrada> mensagens;
        for (const testsupport::AnalysisLogEntry& e : Log()) {
            if (e.tipo == "000") continue;  // the final phase's findings
            // Every record message carries the error label, so the run raises no alerts from
            // records.
            EXPECT_EQ(e.label, "*Erro* ") << e.mensagem;
            mensagens.push_back({e.sequencial, e.tipo, e.mensagem});
        }
        EXPECT_EQ(mensagens, caso.mensagens);
        // A case that leaves erros at -1 expects as many errors as messages. The case with a
        // PIS/PASEP of eleven zeros expects no record messages and one error from the final phase.
        EXPECT_EQ(tree.Root().QdeErro(), caso.erros >= 0 ? caso.erros : static_cast<int>(caso.mensagens.size()));
        EXPECT_EQ(tree.Root().QdeAlerta(), 0);
        for (const Contagem& c : caso.gravados) {
            // Each count query returns one row with one column, compared as text.
            EXPECT_EQ(Rows(c.consulta), (std::vector<std::vector<std::string>>{{std::to_string(c.linhas)}}))
                << c.consulta;
        }
    }
}

// Errors a record raises end the payroll loop (there is no guard per record). The log and
// the caller's box both name the record, and the field whose check raised, in Portuguese:
// a code a rule looks up that holds letters or is blank ("null") makes the database refuse
// the rule's parameter; a date that is no date, and that no rule of its record refused, is
// refused before it is bound.
TEST_F(FpMutatedFile, ARecordErrorEndsTheRunNamingTheRecordAndTheField) {
    // The prefix both the exception text and the log entry start with.
    const std::string kExecucao = W("Erro na execução do registro: ");
    const struct {
        const char* nome;
        std::function<void(std::vector<FpRecord>&)> muda;
        std::string sequencial, tipo, mensagem;
        int funcionarios;  // employees stored before the run ended
    } casos[] = {
        {"a blank body code in a budget unit",
         [](auto& r) { Campo(r, "020", 0, "F020_CODKRV") = ""; }, "3", "020",
         kExecucao + W("sequencial 0000000003, tipo 020, campo Código do KRV: o valor \"null\" não é um número"), 0},
        {"letters in the post code of a payment",
         [](auto& r) { Campo(r, "041", 0, "F030_CODCARGO") = "0000A"; }, "7", "041",
         kExecucao + W("sequencial 0000000007, tipo 041, campo Situação: o valor \"0000A\" não é um número"), 1},
        {"a birth date with a digit missing",
         [](auto& r) { Campo(r, "040", 1, "F040_DTNASCIMENTO") = "1505198"; }, "10", "040",
         kExecucao + W("sequencial 0000000010, tipo 040: Data inválida no campo Data Nascimento: 1505198"), 1},
        {"a payment date with a blank inside",
         [](auto& r) { Campo(r, "041", 1, "F041_DATAPAGAMENTO") = "05 12025"; }, "11", "041",
         kExecucao + W("sequencial 0000000011, tipo 041: Data inválida no campo Data do Pagamento: 05 12025"), 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ASSERT_TRUE(dm.DeleteAll());
        testsupport::SetFpInfArquivo(window.InfArquivo);
        std::vector<FpRecord> records = testsupport::FpFileGenerator(2).Records();
        caso.muda(records);
        // Run must throw; if it returns, the case fails and the checks below still run.
        try {
            Run(records);
            ADD_FAILURE() << "the run was not ended";
        } catch (const analysis::ErroNoRegistro& e) {
            // The exception carries the same text that the log entry below must hold.
            EXPECT_EQ(std::string(e.what()), caso.mensagem);
        }
        // Employees stored before the failing record: none for the 020 (record 3), one for records
        // 7 and 10, and two for record 11.
        EXPECT_EQ(Count("F040_FUN"), caso.funcionarios) << "nothing after the record is read";
        std::vector<Entrada> erros;
        // Entries of type 000 are skipped; only the record entry that ended the run must be
        // present.
        for (const testsupport::AnalysisLogEntry& e : Log()) {
            if (e.tipo != "000") erros.push_back({e.sequencial, e.tipo, e.mensagem});
        }
        // Exactly one record entry: the run stopped at the failing record, and nothing after it
        // was logged.
        EXPECT_EQ(erros, (std::vector<Entrada>{{caso.sequencial, caso.tipo, caso.mensagem}}));
    }
}

}  // namespace
}  // namespace fptest
