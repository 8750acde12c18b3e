/*
 * Builds the clean budget-execution file of an ExecFixture as fixed-width records. The constructor
 * checks the options, plans every batch once (PlanejaLotes) and sums its debits and credits.
 * ForEach then walks that plan on each call, emitting the header, the balances, each batch record
 * followed by its entries, and the trailer. Every record goes through one registro helper that
 * stamps its type, running sequence number and end mark. Records, Write and Text are sinks of
 * ForEach. ExecLine renders a record by the slot table of its type: the fixed tables here, or the
 * entry register's own layout for type 100.
 */
#include "support/exec_file_generator.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <span>
#include <sstream>
#include <stdexcept>

#include "mod_exec/exec_reg100.h"
#include "objcomuns/text.h"

namespace testsupport {
namespace {

// The budget-execution file format of the header, balance, batch and trailer lines: field
// names and lengths in column order, 1200 columns each, the end mark in the last one.
const FieldSlot k000[] = {
    {"TipoRegistro", 3},      {"SEQUENCIAL", 10},         {"FILLER1", 1},          {"e000_exercicio", 4},
    {"e000_codmunicipio", 6}, {"e000_esferaPoder", 1},    {"FILLER2", 1},          {"e000_versaoLayout", 9},
    {"e000_tipoDeclaracao", 3}, {"e000_dtGeracao", 8},    {"e000_UltimoRecibo", 20}, {"e000_ReciboRetif", 20},
    {"e000_CNPJOrgao", 14},   {"e000_usoOrgao", 100},     {"FILLER3", 999},        {"marcaFimRegistro", 1},
};
// Like k000, each table's lengths add up to 1200: here 52 columns of fields, 1147 of filler and
// the one-column end mark.
const FieldSlot k080[] = {
    {"E080_TIPODOREGISTRO", 3}, {"E080_SEQUENCIAL", 10}, {"FILLER1", 1},   {"E080_ORGAOUNIDADEGESTORA", 10},
    {"E080_CODIGODOSALDO", 4},  {"E080_CODIGODACONTA", 9}, {"E080_SALDO", 15}, {"FILLER2", 1147},
    {"E080_MARCADEFIMDEREGISTRO", 1},
};
const FieldSlot k090[] = {
    {"E090_TIPODOREGISTRO", 3}, {"E090_SEQUENCIAL", 10},        {"FILLER1", 1},
    {"E090_IDENTIFICADOR", 10}, {"E090_ORGAOUNIDADEGESTORA", 10}, {"E090_DATA", 8},
    {"E090_CODIGOEVENTO", 4},   {"E090_DESCRICAO", 300},        {"E090_VALOR", 15},
    {"E090_ESTORNO", 1},        {"FILLER2", 837},               {"E090_MARCADEFIMDEREGISTRO", 1},
};
const FieldSlot k999[] = {
    {"TIPODOREGISTRO", 3}, {"SEQUENCIAL", 10}, {"FILLER", 1186}, {"MARCADEFIMDEREGISTRO", 1},
};

// Entries follow the entry register's own layout table.
std::span<const FieldSlot> Slots100() {
    // Built on the first call only; the function-local static outlives every span handed out.
    static const std::vector<FieldSlot> slots = [] {
        std::vector<FieldSlot> result;
        for (const auto& campo : mod_exec::Texec_reg100::Layout()) result.push_back({campo.FieldName, campo.FieldLength});
        return result;
    }();
    return slots;
}

// A tipo with no table throws, so a record given an unknown type fails when ExecLine renders it.
std::span<const FieldSlot> Slots(std::string_view tipo) {
    if (tipo == "000") return k000;
    if (tipo == "080") return k080;
    if (tipo == "090") return k090;
    if (tipo == "100") return Slots100();
    if (tipo == "999") return k999;
    throw std::invalid_argument("no budget-execution record of type " + std::string(tipo));
}

const ExecEvento& EventoDoLote(const ExecFixture& fixture, int lote) {
    const std::span<const ExecEvento> eventos = fixture.EventosDoPeriodo();
    // Batch k takes event k modulo the event count. With two events, even batches use the first
    // and odd batches the second, and the budget law's mirroring in PlanejaLotes relies on this.
    return eventos[static_cast<std::size_t>(lote) % eventos.size()];
}

// The bank account the entries of batch k name when the file moves money (the revenue
// batches take the body's accounts in turn), or null.
const ExecContaBancaria* ContaDoLote(const ExecFixture& fixture, int lote) {
    const std::span<const ExecContaBancaria> contas = fixture.ContasBancarias();
    // No account for a budget law, for a body with no registered accounts, or for a batch whose
    // event is not revenue.
    if (fixture.LeiOrcamentaria() || contas.empty() || EventoDoLote(fixture, lote).natureza != 'R') return nullptr;
    // Batches cycle through the period's events, so the revenue batches before this one are
    // those of the whole cycles and of the part of a cycle before it.
    const std::span<const ExecEvento> eventos = fixture.EventosDoPeriodo();
    const auto receitas = [](std::span<const ExecEvento> parte) {
        return static_cast<int>(std::ranges::count(parte, 'R', &ExecEvento::natureza));
    };
    const int ciclo = static_cast<int>(eventos.size());
    // Take events expense, revenue (cycle 2) and batch 5. Then 5/2 = 2 whole cycles of one revenue
    // each, plus none in the first 5%2 = 1 event, so 2 revenue batches come before it.
    const int anteriores = lote / ciclo * receitas(eventos) + receitas(eventos.first(static_cast<std::size_t>(lote % ciclo)));
    // The count picks the account in rotation: with two accounts, revenue batches 1, 3 and 5 get
    // accounts 0, 1 and 0.
    return &contas[static_cast<std::size_t>(anteriores) % contas.size()];
}

// An entry's fields with the bank account it names, if any.
FieldValues ComContaBancaria(FieldValues lancamento, const ExecContaBancaria* conta) {
    if (conta == nullptr) return lancamento;
    // insert_or_assign replaces the placeholder bank the caller already put in the entry.
    lancamento.insert_or_assign("E100_BANCO", std::string(conta->banco));
    lancamento.insert_or_assign("E100_AGENCIA", std::string(conta->agencia));
    lancamento.insert_or_assign("E100_CONTACORRENTE", std::string(conta->conta));
    return lancamento;
}

// The day of the period's first month on which batch k and its entries are dated.
std::string DataDoLote(const ExecFixture& fixture, int lote) {
    // Days cycle from 1 to 28 so they exist in every month: batch 0 is day 1, batch 27 day 28, and
    // batch 28 day 1 again.
    const int dia = 1 + lote % 28;
    // Zero-pads the day and takes month and year from Inicio, which is "01" followed by MMYYYY,
    // giving DDMMYYYY.
    return (dia < 10 ? "0" : "") + std::to_string(dia) + fixture.Inicio().substr(2);
}

}  // namespace

const std::string& ExecRecord::Campo(const std::string& nome) const {
    const auto it = campos.find(nome);
    // A field never set is an error, not an empty text, so a test naming a wrong field fails.
    if (it == campos.end()) throw std::out_of_range("record " + tipo + " has no value for " + nome);
    return it->second.text;
}

ExecRecord& ExecRecord::Set(const std::string& nome, FieldValue valor) {
    campos.insert_or_assign(nome, std::move(valor));
    return *this;
}

std::string ExecLine(const ExecRecord& record) {
    return BuildRecord(Slots(record.tipo), record.campos, LineEnd::CrLf);
}

std::string ExecText(const std::vector<ExecRecord>& records) {
    std::string text;
    for (const ExecRecord& record : records) text += ExecLine(record);
    return text;
}

ExecFileGenerator::ExecFileGenerator(const ExecFixture& fixture, ExecFileOptions options)
    : fixture_(fixture), options_(std::move(options)) {
    // Two entries are the fewest a batch needs to balance: one debit and one credit.
    if (options_.lancamentos < 2 || options_.lancamentosPorLote < 2) {
        throw std::invalid_argument("a clean file needs at least two entries, and batches of at least two");
    }
    // A budget law mirrors half its entries, so the count must split into two halves of at least
    // two.
    if (fixture_.LeiOrcamentaria() && (options_.lancamentos < 4 || options_.lancamentos % 2 != 0)) {
        throw std::invalid_argument("a clean budget law needs an even number of entries, at least four: half of them "
                                    "forecast the revenue, the other half fix the same expense");
    }
    lotes_ = PlanejaLotes();
    for (const Lote& lote : lotes_) {
        // Totals come from the plan. Since every debit is matched by credits of the same sum, the
        // two totals are equal.
        for (const Lancamento& l : lote.lancamentos) (l.operacao == 'D' ? totalDebitos_ : totalCreditos_) += l.valor;
    }
}

std::vector<ExecFileGenerator::Lote> ExecFileGenerator::PlanejaLotes() const {
    // The budget law's revenue forecast must equal its fixed expense: every batch of the
    // revenue event is followed by a batch of the expense event with the same amounts.
    const bool espelhado = fixture_.LeiOrcamentaria();
    // A budget law plans only half its entries and mirrors each batch below.
    const int lancamentos = espelhado ? options_.lancamentos / 2 : options_.lancamentos;
    std::vector<int> tamanhos(static_cast<std::size_t>(lancamentos / options_.lancamentosPorLote),
                              options_.lancamentosPorLote);
    // With 5 entries in batches of 2, the sizes are [2, 2] and resto is 1, which joins the last
    // batch: [2, 3]. With 7 in batches of 3 the result is [3, 4]; with 5 in batches of 3 it is [3,
    // 2].
    const int resto = lancamentos % options_.lancamentosPorLote;
    if (resto == 1) {
        ++tamanhos.back();
    } else if (resto > 1) {
        tamanhos.push_back(resto);
    }

    std::vector<Lote> lotes;
    int numero = 0;
    for (int tamanho : tamanhos) {
        Lote lote{numero, {}};
        // An odd batch keeps its last three entries for the debit-and-two-credits pattern: size 3
        // has no pairs, size 5 has one.
        const int pares = tamanho % 2 == 0 ? tamanho : tamanho - 3;
        for (int j = 0; j < pares; j += 2) {
            // Amounts are indexed by entry number from 0 across the file, so sizes [2, 3] use
            // valor(0) and then valor(2): with the default, 100 and 15938 cents.
            const std::int64_t valor = options_.valor(numero + j);
            lote.lancamentos.push_back({'D', valor});
            lote.lancamentos.push_back({'C', valor});
        }
        if (tamanho % 2 != 0) {
            const std::int64_t valor = options_.valor(numero + pares);
            // Debiting twice the amount against two credits of it keeps the batch balanced.
            lote.lancamentos.push_back({'D', 2 * valor});
            lote.lancamentos.push_back({'C', valor});
            lote.lancamentos.push_back({'C', valor});
        }
        numero += tamanho;
        if (espelhado) {
            // The mirror takes the next entry numbers and a copy of the amounts. Pushed right
            // after the original, it lands on the next batch index and so on the other event.
            Lote espelho{numero, lote.lancamentos};
            lotes.push_back(std::move(lote));
            lote = std::move(espelho);
            numero += tamanho;
        }
        lotes.push_back(std::move(lote));
    }
    return lotes;
}

void ExecFileGenerator::ForEach(const std::function<void(const ExecRecord&)>& sink) const {
    const std::string unidade(fixture_.Unidade());
    int sequencial = 0;
    // Every record passes here. Its first slot takes the type, its second the running sequence
    // number and its last the end mark, whatever the caller put there.
    const auto registro = [&](std::string tipo, FieldValues campos) {
        campos.insert_or_assign(Slots(tipo)[0].name, tipo);
        // Pre-increment makes the header number 1 and counts records of all types.
        campos.insert_or_assign(Slots(tipo)[1].name, Zeros(++sequencial));
        campos.insert_or_assign(Slots(tipo).back().name, "*");
        sink(ExecRecord{std::move(tipo), std::move(campos)});
    };

    registro("000", {
                        {"e000_exercicio", std::string(ExecFixture::kExercicio)},
                        {"e000_codmunicipio", std::string(ExecFixture::kMunicipio)},
                        {"e000_esferaPoder", "1"},
                        {"e000_versaoLayout", "BAL202500"},
                        {"e000_tipoDeclaracao", fixture_.competencia},
                        {"e000_dtGeracao", fixture_.Fim()},
                        {"e000_UltimoRecibo", "REC" + fixture_.competencia + "0001"},
                        {"e000_CNPJOrgao", std::string(fixture_.CnpjOrgao())},
                        {"e000_usoOrgao", fixture_.Anual() ? "Presta\xE7\xE3o de contas anual" : "Presta\xE7\xE3o de contas mensal"},
                    });

    // Each account's opening and closing balance: debit-side accounts have debit balances,
    // credit-side accounts credit balances, and each closing is its opening moved by the
    // entries of the file. A balance of nothing (a budget law's openings) is not declared.
    // A consolidation declares what the court knows of December instead.
    std::map<std::string, std::int64_t> movimento;
    // Sums, per account, the amounts posted to it. Debits go to the event's debit account and
    // credits to its credit account, so each account moves one way only.
    for (std::size_t k = 0; k < lotes_.size(); ++k) {
        const ExecEvento& evento = EventoDoLote(fixture_, static_cast<int>(k));
        for (const Lancamento& l : lotes_[k].lancamentos) {
            movimento[std::string(l.operacao == 'D' ? evento.contaDebito : evento.contaCredito)] += l.valor;
        }
    }
    if (fixture_.Consolidacao()) {
        DeclaraSaldosDeDezembro(registro);
    } else {
        for (const ExecEvento& evento : fixture_.EventosDoPeriodo()) {
            for (const auto& [conta, abertura, fechamento] :
                 {std::tuple{evento.contaDebito, "4901", "4911"}, std::tuple{evento.contaCredito, "4902", "4912"}}) {
                // Opening and closing both start from SaldoInicial, and the closing adds the
                // account's movement. For example, an opening of 1000 cents with 15938 moved gives
                // 16938.
                const std::int64_t saldoFinal = fixture_.SaldoInicial() + movimento[std::string(conta)];
                for (const auto& [codigo, saldo] : {std::pair{abertura, fixture_.SaldoInicial()}, std::pair{fechamento, saldoFinal}}) {
                    if (saldo == 0) continue;
                    registro("080", {{"E080_ORGAOUNIDADEGESTORA", unidade},
                                     {"E080_CODIGODOSALDO", codigo},
                                     {"E080_CODIGODACONTA", std::string(conta)},
                                     {"E080_SALDO", Zeros(saldo)}});
                }
            }
        }
    }

    for (std::size_t k = 0; k < lotes_.size(); ++k) {
        const Lote& lote = lotes_[k];
        const ExecEvento& evento = EventoDoLote(fixture_, static_cast<int>(k));
        const std::string data = DataDoLote(fixture_, static_cast<int>(k));
        std::int64_t soma = 0;
        for (const Lancamento& l : lote.lancamentos) {
            // The batch record declares only the sum of its debits, e.g. 31876 for the batch D
            // 2×15938, C 15938, C 15938.
            if (l.operacao == 'D') soma += l.valor;
        }
        // Names an account only when the options ask for bank movement and ContaDoLote finds one.
        const ExecContaBancaria* conta = options_.movimentoBancario ? ContaDoLote(fixture_, static_cast<int>(k)) : nullptr;
        registro("090", {{"E090_IDENTIFICADOR", Zeros(static_cast<std::int64_t>(k) + 1)},
                         {"E090_ORGAOUNIDADEGESTORA", unidade},
                         {"E090_DATA", data},
                         {"E090_CODIGOEVENTO", std::to_string(evento.codigo)},
                         {"E090_DESCRICAO", "Lote " + std::to_string(k + 1) + " de lan\xE7" "amentos do m\xEAs"},
                         {"E090_VALOR", Zeros(soma)},
                         {"E090_ESTORNO", "0"}});

        for (std::size_t j = 0; j < lote.lancamentos.size(); ++j) {
            const Lancamento& l = lote.lancamentos[j];
            // Entry numbers are 1-based and run on across batches: the second batch of [2, 3]
            // holds entries 3, 4 and 5.
            const int numero = lote.primeiro + static_cast<int>(j) + 1;
            // ComContaBancaria overwrites the E100_BANCO placeholder below when the batch names an
            // account.
            registro("100", ComContaBancaria({
                                {"E100_ESFERADEPODER", "1"},
                                {"E100_ORGAOUNIDADEGESTORA", unidade},
                                {"E100_SEQUENCIALCONTABIL", Zeros(numero)},
                                {"E100_DATADOLANCAMENTO", data},
                                {"E100_CODIGODOEVENTO", std::to_string(evento.codigo)},
                                {"E100_CODIGODACONTA",
                                 std::string(l.operacao == 'D' ? evento.contaDebito : evento.contaCredito)},
                                {"E100_OPERACAOCONTABIL", std::string(1, l.operacao)},
                                {"E100_CODIGODOHISTORICOPADRAO", Zeros(evento.historico)},
                                {"E100_COMPLEMDOHISTORICOPADRAO",
                                 "Pagamento de servi\xE7os n\xBA " + std::to_string(numero) + " conforme contrato"},
                                {"E100_VALOR", Zeros(l.valor)},
                                {"E100_ESFERAORCAMENTARIA", "10"},
                                {"E100_TIPODEADMINISTRACAO", "1"},
                                {"E100_CODFUNCAO", std::string(ExecFixture::kFuncao)},
                                {"E100_CODSUBFUNCAO", std::string(ExecFixture::kSubFuncao)},
                                {"E100_CODPROGRAMA", "0001"},
                                {"E100_DESCRICAODOPROGRAMA", "Aten\xE7\xE3o b\xE1sica \xE0 sa\xFA" "de"},
                                {"E100_CODPROJETOATIVIDADE", "2"},
                                {"E100_NUMPROJETOATIVIDADE", "001"},
                                {"E100_DESCRIDOPROJETOATIVIDADE", "Manuten\xE7\xE3o das unidades de sa\xFA" "de"},
                                {"E100_CODIGODAFONTEDERECURSOS", std::string(ExecFixture::kFonte)},
                                {"E100_NUMERODODOCUMENTO", "NE" + std::to_string(numero)},
                                {"E100_TIPODEDOCUMENTOPROCESSADO", "01"},
                                {"E100_CPFCNPJDOCREDOR", std::string(ExecFixture::kCnpjOrgao)},
                                {"E100_NOMEDOCREDOR", "Fornecedor Exemplo Ltda"},
                                {"E100_BANCO", "000"},
                                {"E100_CPFDOORDENADOR", std::string(ExecFixture::kCpfOrdenador)},
                                {"E100_CPFDOCONTADOR", std::string(ExecFixture::kCpfContador)},
                                {"E100_RECEITADESPESA", std::string(evento.classificacao)},
                                {"E100_PODERORGAO", "10001"},
                            }, conta));
        }
    }

    registro("999", {});
}

void ExecFileGenerator::DeclaraSaldosDeDezembro(
    const std::function<void(std::string tipo, FieldValues campos)>& registro) const {
    for (const SaldoDeDezembro& saldo : ExecFixture::SaldosDeDezembro()) {
        // Only the closing whose unit and account match kSaldoDivergente gets options_.divergencia
        // added; every other declared closing is the court's figure.
        const bool divergente = saldo.unidade == kSaldoDivergente.unidade && saldo.conta == kSaldoDivergente.conta;
        registro("080", {{"E080_ORGAOUNIDADEGESTORA", std::string(saldo.unidade)},
                         {"E080_CODIGODOSALDO", std::string(saldo.codigo)},
                         {"E080_CODIGODACONTA", std::string(saldo.conta)},
                         {"E080_SALDO", Zeros(saldo.centavos + (divergente ? options_.divergencia : 0))}});
    }
}

std::vector<ExecRecord> ExecFileGenerator::Records() const {
    std::vector<ExecRecord> records;
    // Holds the whole file in memory, so it suits small files that a test edits.
    ForEach([&](const ExecRecord& record) { records.push_back(record); });
    return records;
}

void ExecFileGenerator::Write(std::ostream& out) const {
    ForEach([&](const ExecRecord& record) { out << ExecLine(record); });
}

std::string ExecFileGenerator::Text() const {
    std::ostringstream out;
    Write(out);
    return out.str();
}

ExecRecord& NthRecord(std::vector<ExecRecord>& records, std::string_view tipo, int n) {
    for (ExecRecord& record : records) {
        // Post-decrement counts the matches down: for n = 1, the first match of the type is
        // skipped and the second returned.
        if (record.tipo == tipo && n-- == 0) return record;
    }
    throw std::out_of_range("the file has no such record of type " + std::string(tipo));
}

}  // namespace testsupport
