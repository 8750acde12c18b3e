#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "support/exec_fixture.h"
#include "support/record_builder.h"

namespace testsupport {

// One record of a budget-execution file: its type and its field values by field name.
struct ExecRecord {
    std::string tipo;
    FieldValues campos;

    // The value of a field as the record will write it (its text, without the padding).
    const std::string& Campo(const std::string& nome) const;
    // Gives a field a new value.
    ExecRecord& Set(const std::string& nome, FieldValue valor);
};

// The record as a line of the file: 1200 characters and CR LF. The header, balance, batch
// and trailer lines follow the file format stated in the generator's source, apart from the
// register modules' layouts, so that a fault in a layout shows instead of being mirrored;
// entries follow the entry register's layout table.
std::string ExecLine(const ExecRecord& record);
std::string ExecText(const std::vector<ExecRecord>& records);

// What the clean file holds.
struct ExecFileOptions {
    // Accounting entries (100) in the file; at least 2.
    int lancamentos = 4;
    // Entries per batch (at least 2); a last batch of one entry joins the batch before.
    int lancamentosPorLote = 2;
    // Amount in cents of the entry numbered i (0-based); each debit has its credit of the
    // same amount, so every batch balances.
    std::function<std::int64_t(int i)> valor = [](int i) { return 100 + (static_cast<std::int64_t>(i) * 7919) % 99900; };
    // The entries of each revenue batch name the bank account the revenue comes into: the
    // body's registered accounts (ExecFixture::ContasBancarias) one batch after another. An
    // expense's liquidation and a budget law move no money and name none.
    bool movimentoBancario = false;
    // Cents a consolidation declares above the court's December closing of kSaldoDivergente
    // (0: every declared closing is the court's).
    std::int64_t divergencia = 0;
};

// The closing a consolidation may declare apart from the court's: the city hall's cash.
struct SaldoDaUnidade {
    std::string_view unidade;
    std::string_view conta;
};
inline constexpr SaldoDaUnidade kSaldoDivergente{"0000001234", "111110100"};

// A complete clean budget-execution file for an ExecFixture and its period: the header; the
// opening and closing balance of every account of the period's events, the closings
// agreeing with the entries; batches that alternate the two events, each with the declared
// sum of its debits, its entries a debit and a credit of the same amount (in a batch of an
// odd count the last three are a debit of twice an amount and two credits of it); and the
// trailer. A consolidation declares the court's December closings of every unit instead
// (ExecFixture::SaldosDeDezembro), and its entries are dated in December. In a budget law
// each batch of the revenue event is followed by one of the expense event with the same
// amounts, so the forecast revenue equals the fixed expense.
// Analysed on a database prepared by the fixture, it gives no error and no alert.
//
// Records are produced one at a time (ForEach, Write), so a file of any size is written
// without being held in memory; Records() gives a small file as values to mutate in tests.
class ExecFileGenerator {
public:
    ExecFileGenerator(const ExecFixture& fixture, ExecFileOptions options = {});

    void ForEach(const std::function<void(const ExecRecord&)>& sink) const;
    std::vector<ExecRecord> Records() const;
    void Write(std::ostream& out) const;
    std::string Text() const;

    // Sums of the debits and of the credits of the file, in cents.
    std::int64_t TotalDebitos() const { return totalDebitos_; }
    std::int64_t TotalCreditos() const { return totalCreditos_; }
    int Lotes() const { return static_cast<int>(lotes_.size()); }

private:
    struct Lancamento {
        char operacao;  // 'D' or 'C'
        std::int64_t valor;
    };
    struct Lote {
        int primeiro;  // number of its first entry
        std::vector<Lancamento> lancamentos;
    };

    std::vector<Lote> PlanejaLotes() const;
    void DeclaraSaldosDeDezembro(const std::function<void(std::string tipo, FieldValues campos)>& registro) const;

    const ExecFixture& fixture_;
    ExecFileOptions options_;
    std::vector<Lote> lotes_;
    std::int64_t totalDebitos_ = 0;
    std::int64_t totalCreditos_ = 0;
};

// The nth record (0-based) of a type in a file, to mutate it; std::out_of_range when the
// file has fewer.
ExecRecord& NthRecord(std::vector<ExecRecord>& records, std::string_view tipo, int n = 0);

}  // namespace testsupport
