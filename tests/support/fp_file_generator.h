#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/inf_arquivo.h"
#include "support/record_builder.h"

namespace testsupport {

// Clean payroll files for tests and benchmarks: every record valid, every whole-file check
// satisfied, so that an analysis ends with no error and no alert.
//
// The file format is stated here on its own, apart from the register modules' layouts: a
// fault in a module's layout then shows up as a fault of the clean file instead of being
// mirrored by it. Likewise the identification numbers get their check digits from the
// plain mod-11 rules below, not from the analyser's calculators.

// What the clean file declares, and the fixture rows that make it valid.
struct FpCleanSetup {
    static constexpr std::string_view kExercicio = "2025";
    static constexpr std::string_view kMunicipio = "431490";
    static constexpr std::string_view kLayout = "FPG202500";
    static constexpr std::string_view kCompetencia = "121";  // January payroll
    // The body of the header and of the unit (a managing body).
    static constexpr int kOrgaoUG = 101;
    // Budget unit k (0-based) uses body kOrgaoUO + k, a body the unit manages.
    static constexpr int kOrgaoUO = 102;
    // Identifiers have five digits: more employees than this open another budget unit.
    static constexpr int kFuncionariosPorUO = 99999;
    // Budget units with a body in the fixture rows.
    static constexpr int kMaxUOs = 10;
    // Posts of every budget unit: 1 of type 01 (situation 01), 2 of type 02 (situation 02).
    static constexpr int kCargos = 2;
};

// The municipality and bodies a clean payroll file declares, with the names the main
// window's look-ups show for them.
struct FpWorld {
    std::string municipio;      // six digits, as the header writes it
    std::string municipioNome;
    int orgaoUG = 0;            // the managing body of the header and of the unit
    std::string orgaoNome;
    std::string cnpjUG;         // the unit's CNPJ
    std::vector<int> orgaosUO;  // the body of each budget unit the file may open, in order

    // The tests' own world, the rows InsertFpFixtureRows writes.
    static FpWorld Fixture();
    // The local stand-in of the court's service (tools/court_service/fixtures): municipality
    // 15, its prefeitura 1234 and the fund 1236 the prefeitura manages.
    static FpWorld StandIn();
};

// One record: its type ("000" ... "999") and its field texts by field name (any letter
// case); fields not named are blank. The type, sequential and end mark are written when
// the record is rendered.
struct FpRecord {
    std::string tipo;
    FieldValues campos;
};

// The field names and lengths of a type, in column order from column 1, and its length
// (the end-mark column). std::invalid_argument for a type the file does not have.
std::span<const FieldSlot> FpLayout(std::string_view tipo);
int FpRecordLength(std::string_view tipo);

// The record's line: fields in their columns, the type in columns 1-3, the sequential in
// columns 4-13, "*" in the end-mark column, then CR LF.
std::string RenderFpRecord(const FpRecord& record, std::int64_t sequencial);
// The records in order, numbered 1, 2, 3 ...
std::string RenderFpFile(const std::vector<FpRecord>& records);

// The n-th record (0-based) of a type; std::out_of_range when there is none.
FpRecord& NthFpRecord(std::vector<FpRecord>& records, std::string_view tipo, int n = 0);

// A clean payroll file: header; one unit (010); its budget units (020), each followed by
// its posts (030) and employees; each employee (040) with one payment (041), that
// payment's detail (043) and one daily allowance (042); trailer. Any number of employees
// (up to funcionariosPorUO times the world's budget-unit bodies): each has its own CPF and
// PIS/PASEP.
class FpFileGenerator {
public:
    // funcionariosPorUO (1 to kFuncionariosPorUO): employees of one budget unit before the next.
    explicit FpFileGenerator(std::int64_t funcionarios, int funcionariosPorUO = FpCleanSetup::kFuncionariosPorUO,
                             FpWorld world = FpWorld::Fixture());

    // Every record in file order, for small files a test changes before rendering.
    std::vector<FpRecord> Records() const;
    // The file streamed record by record, without holding it (large files).
    void Write(std::ostream& out) const;
    void Write(const std::filesystem::path& path) const;

    std::int64_t Funcionarios() const { return funcionarios_; }
    // Records the file holds.
    std::int64_t RecordCount() const;

    // The numbers employee i (1-based, over the whole file) is declared with.
    static std::string Cpf(std::int64_t i);
    static std::string PisPasep(std::int64_t i);

private:
    void ForEachRecord(const std::function<void(const FpRecord&)>& visit) const;

    std::int64_t funcionarios_;
    int funcionariosPorUO_;
    FpWorld world_;
};

// Check digits by the mod-11 rules (a remainder of 0 or 1 gives 0, else 11 - remainder).
std::string CpfWithCheckDigits(std::string_view body9);
std::string PisWithCheckDigit(std::string_view body10);
std::string CnpjWithCheckDigits(std::string_view body12);

// Runs one statement with its values bound in order (nullopt binds NULL).
using FpExec = std::function<void(const std::string& sql, const std::vector<std::optional<std::string>>& values)>;

// The support rows the clean file needs in a fresh copy of the installed database: the
// configuration of the fiscal year, the January payroll delivery (9902/121) with its
// period, and the municipality's bodies. The caller commits.
void InsertFpFixtureRows(const FpExec& exec);

// The file-information record as the main window fills it when the clean file is picked.
void SetFpInfArquivo(database::TInfArquivo& arquivo, const FpWorld& world = FpWorld::Fixture());

}  // namespace testsupport
