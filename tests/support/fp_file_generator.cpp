/*
 * Builds payroll files for tests and the setup that goes with them. Each record type has a
 * fixed-width layout of named fields. RenderFpRecord places a record's named values into a line,
 * then stamps its type, a ten-digit sequence number and the end mark.
 * FpFileGenerator::ForEachRecord yields a clean file's records in file order for a number of
 * employees spread over budget units, and Records, Write and RenderFpFile all number those records
 * from 1. The CPF, PIS and CNPJ helpers append mod-11 check digits, and InsertFpFixtureRows and
 * SetFpInfArquivo provide the database rows and header state the clean file is checked against.
 */
#include "support/fp_file_generator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace testsupport {
namespace {

// The payroll file format, one table per record type: field names (the work-table
// columns) and lengths in column order. Records 040 and 041 have no field over their
// end-mark column; the others end with a one-column field there.
const FieldSlot k000[] = {
    {"TipoRegistro", 3},      {"SEQUENCIAL", 10},       {"FILLER1", 1},         {"F000_EXERCICIO", 4},
    {"F000_CODMUNICIPIO", 6}, {"FILLER2", 2},           {"F000_VERSAOLAYOUT", 9}, {"F000_CODKRV", 7},
    {"F000_COMPETENCIA", 3},  {"F000_DTGERACAO", 8},    {"FILLER3", 1},         {"F000_USOORGAO", 50},
    {"MARCADEFIMDEREGISTRO", 1},
};
const FieldSlot k010[] = {
    {"TipoRegistro", 3}, {"Sequencial", 10}, {"FILLER1", 1}, {"F010_CODUG", 5},  {"F010_DESCRICAO", 60},
    {"F010_TIPO", 2},    {"F010_CODKRV", 7}, {"FILLER2", 1}, {"F010_CNPJ", 14}, {"FimReg", 1},
};
const FieldSlot k020[] = {
    {"TipoRegistro", 3},     {"Sequencial", 10},  {"FILLER1", 1}, {"F020_CODUO", 5},
    {"F020_DESCRICAO", 60}, {"F020_CODKRV", 7}, {"FimReg", 1},
};
const FieldSlot k030[] = {
    {"TipoRegistro", 3}, {"Sequencial", 10},   {"Filler01", 1},     {"F030_CODCARGO", 5},
    {"F030_DESCRICAO", 60}, {"Filler02", 1},   {"F030_TPCARGO", 2}, {"F030_VAGAS", 5},
    {"F030_NUMATO", 10}, {"F030_DTATO", 8},    {"MARCADEFIMDEREGISTRO", 1},
};
const FieldSlot k040[] = {
    {"TipoRegistro", 3},       {"Sequencial", 10},      {"FILLER1", 1},        {"F040_IDENTIFICADOR", 5},
    {"F040_CPF", 11},          {"F040_NOME", 60},       {"F040_Sexo", 1},      {"F040_DTNASCIMENTO", 8},
    {"F040_DTADMISSAO", 8},    {"F040_DTDEMISSAO", 8},  {"filler02", 1},       {"F040_PISPASEP", 11},
};
const FieldSlot k041[] = {
    {"TipoRegistro", 3},           {"Sequencial", 10},
    {"filler01", 1},               {"F041_TPPAGAMENTO", 1},
    {"F041_DATAPAGAMENTO", 8},     {"F041_REMUNERACAOBASE", 12},
    {"F041_GRATIFICACAO", 12},     {"F041_OUTRASREMUNERACOES", 12},
    {"F041_TOTALDESCONTOS", 12},   {"F041_CONTRIBPREVIDENCIARIA", 12},
    {"F041_IRRF", 12},             {"F041_DEPIR", 2},
    {"F041_PAGAMENTOFUNDEF", 1},   {"filler02", 1},
    {"F041_SITUACAO", 2},          {"F030_CODCARGO", 5},
    {"F041_NUMPROC", 12},
};
const FieldSlot k042[] = {
    {"TipoRegistro", 3},         {"Sequencial", 10},          {"FILLER", 1},
    {"F042_DATAPAGAMENTO", 8},   {"F042_VALOR", 12},          {"F042_NUMATODIARIA", 10},
    {"F042_DTATODIARIA", 8},     {"F042_MOTIVODIARIA", 100},  {"F042_DESTINODIARIA", 50},
    {"F042_DTINICIODIARIA", 8},  {"F042_DTFIMDIARIA", 8},     {"FIMREG", 1},
};
const FieldSlot k043[] = {
    {"TipoRegistro", 3},     {"Sequencial", 10},        {"FILLER", 1},
    {"F043_IDENTIFICADOR", 5}, {"F043_CODTPGRAT", 2},   {"F043_VALORGRAT", 12},
    {"F043_CODTPOUTRASR", 2}, {"F043_VALOROUTRASR", 12}, {"FimReg", 1},
};
const FieldSlot k999[] = {
    {"FP999_TIPOREGISTRO", 3}, {"FP999_SEQUENCIAL", 10}, {"FP999_MARCADEFIMDEARQUIVO", 1},
};

// The layout of one record type. The length is the full line without the CRLF, and RenderFpRecord
// starts each line as that many spaces, so columns not covered by any slot stay blank.
struct TypeFormat {
    std::string_view tipo;
    std::span<const FieldSlot> slots;
    int length;
};

// Format searches this table in order, one entry per record type.
const TypeFormat kFormats[] = {
    {"000", k000, 106}, {"010", k010, 104}, {"020", k020, 87}, {"030", k030, 106}, {"040", k040, 128},
    {"041", k041, 119}, {"042", k042, 219}, {"043", k043, 48}, {"999", k999, 14},
};

// Compares field names ignoring case, so a test may write "SEQUENCIAL" for a slot named
// "Sequencial". The four-iterator std::equal returns false when the lengths differ, so a prefix
// never matches.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// An unknown record type throws std::invalid_argument, both here and through FpLayout,
// FpRecordLength and RenderFpRecord.
const TypeFormat& Format(std::string_view tipo) {
    for (const TypeFormat& format : kFormats) {
        if (format.tipo == tipo) return format;
    }
    throw std::invalid_argument("no payroll record of type " + std::string(tipo));
}

// Left-pads the decimal text with zeros to the given width, so Digits(42, 5) gives "00042". A
// value whose text is wider than the field throws instead of being truncated.
std::string Digits(std::int64_t value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) > width) throw std::invalid_argument(text + " needs more than " + std::to_string(width) + " digits");
    return std::string(static_cast<std::size_t>(width) - text.size(), '0') + text;
}

// A mod-11 check digit of digits weighted from the left.
char CheckDigit(std::string_view digits, std::span<const int> weights) {
    // Every digit needs its own weight, so CPF, PIS and CNPJ bodies of the wrong length fail here.
    if (digits.size() != weights.size()) throw std::invalid_argument("wrong length for check digits");
    int sum = 0;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (digits[k] < '0' || digits[k] > '9') throw std::invalid_argument("not a number: " + std::string(digits));
        sum += (digits[k] - '0') * weights[k];
    }
    // A remainder of 0 or 1 gives digit 0; otherwise the digit is 11 minus the remainder. For
    // example, digits "12" with weights {3, 2} sum to 7, so the digit is 4.
    const int r = sum % 11;
    return static_cast<char>('0' + (r < 2 ? 0 : 11 - r));
}

// The support codes the clean file uses. Post 1 is of type 01, which admits situation 01;
// post 2 of type 02, which admits situation 02.
struct Cargo {
    int codigo;
    std::string_view tipo;
    std::string_view situacao;
    std::string_view descricao;
};
// Employees take posts in turn by their global index, so employee 1 gets post 1, employee 2 gets
// post 2, and so on.
constexpr std::array<Cargo, FpCleanSetup::kCargos> kCargos = {{
    {1, "01", "01", "AGENTE ADMINISTRATIVO"},
    {2, "02", "02", "DIRETOR DE DEPARTAMENTO"},
}};

// Only the twelve-digit base is kept here. Both Fixture and InsertFpFixtureRows append the check
// digits with CnpjWithCheckDigits, so the file and the database rows carry the same CNPJ.
constexpr std::string_view kCnpjBody = "123456780001";

}  // namespace

std::span<const FieldSlot> FpLayout(std::string_view tipo) { return Format(tipo).slots; }

// Comes from the table's length column, not from adding up the slot lengths.
int FpRecordLength(std::string_view tipo) { return Format(tipo).length; }

// Each named value is placed by walking the slots and adding up their lengths until the name
// matches. The starting column of a field is the sum of the lengths of all the slots before it.
std::string RenderFpRecord(const FpRecord& record, std::int64_t sequencial) {
    const TypeFormat& format = Format(record.tipo);
    std::string line(static_cast<std::size_t>(format.length), ' ');
    for (const auto& [name, value] : record.campos) {
        std::size_t column = 0;
        const FieldSlot* slot = nullptr;
        for (const FieldSlot& s : format.slots) {
            if (SameName(s.name, name)) {
                slot = &s;
                break;
            }
            column += static_cast<std::size_t>(s.length);
        }
        // A name missing from the layout throws rather than being silently ignored.
        if (slot == nullptr) throw std::invalid_argument("no field named " + name + " in record " + record.tipo);
        const std::size_t length = static_cast<std::size_t>(slot->length);
        if (value.text.size() > length) {
            throw std::invalid_argument("value '" + value.text + "' is longer than field " + name);
        }
        // A zero-filled value is right-aligned and its field is first filled with zeros, so "12"
        // in a five-column field becomes "00012". Any other value is left-aligned over the blanks.
        // A field named twice keeps its last value, and clearing the field first stops an earlier,
        // longer value from leaving characters behind.
        const std::size_t start = value.zeroFilled ? column + length - value.text.size() : column;
        if (value.zeroFilled) line.replace(column, length, length, '0');
        line.replace(start, value.text.size(), value.text);
    }
    // The type and sequence columns are written after the named fields, so any TipoRegistro or
    // Sequencial value in the record is overwritten. The last column becomes the '*' end mark and
    // the line ends in CRLF.
    line.replace(0, 3, record.tipo);
    line.replace(3, 10, Digits(sequencial, 10));
    line.back() = '*';
    return line + "\r\n";
}

// The first record gets sequence 1, and each record after it is numbered by its position in the
// vector.
std::string RenderFpFile(const std::vector<FpRecord>& records) {
    std::string text;
    std::int64_t sequencial = 0;
    for (const FpRecord& record : records) text += RenderFpRecord(record, ++sequencial);
    return text;
}

// n counts from zero among records of the given type only. The returned reference points into the
// vector and stops being valid if the vector reallocates.
FpRecord& NthFpRecord(std::vector<FpRecord>& records, std::string_view tipo, int n) {
    for (FpRecord& record : records) {
        if (record.tipo == tipo && n-- == 0) return record;
    }
    // Asking for more records of a type than exist throws std::out_of_range.
    throw std::out_of_range("no such record of type " + std::string(tipo));
}

// The first digit is computed over the nine body digits with weights 10 down to 2. The second is
// computed over those ten digits, the first check digit included, with weights 11 down to 2.
std::string CpfWithCheckDigits(std::string_view body9) {
    static constexpr int first[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int second[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    std::string cpf(body9);
    cpf += CheckDigit(cpf, first);
    cpf += CheckDigit(cpf, second);
    return cpf;
}

// The single check digit is computed over the ten body digits.
std::string PisWithCheckDigit(std::string_view body10) {
    static constexpr int weights[] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    std::string pis(body10);
    pis += CheckDigit(pis, weights);
    return pis;
}

// Same two-step scheme as the CPF: the second digit also covers the first.
std::string CnpjWithCheckDigits(std::string_view body12) {
    static constexpr int first[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int second[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    std::string cnpj(body12);
    cnpj += CheckDigit(cnpj, first);
    cnpj += CheckDigit(cnpj, second);
    return cnpj;
}

// The budget-unit codes are kMaxUOs consecutive numbers starting at kOrgaoUO, the same codes
// InsertFpFixtureRows writes as non-managing bodies.
FpWorld FpWorld::Fixture() {
    FpWorld world{std::string(FpCleanSetup::kMunicipio), "", FpCleanSetup::kOrgaoUG, "PREFEITURA MUNICIPAL",
                  CnpjWithCheckDigits(kCnpjBody), {}};
    for (int uo = 0; uo < FpCleanSetup::kMaxUOs; ++uo) world.orgaosUO.push_back(FpCleanSetup::kOrgaoUO + uo);
    return world;
}

// With a single budget-unit code, a generator for this world accepts at most funcionariosPorUO
// employees.
FpWorld FpWorld::StandIn() {
    return {"000015", "BELA VISTA", 1234, "PREFEITURA MUNICIPAL DE BELA VISTA", "11222333000181", {1236}};
}

// The upper bound is employees per unit times the number of unit codes in the world. For example,
// 10 per unit and 3 codes allow 0 to 30 employees.
FpFileGenerator::FpFileGenerator(std::int64_t funcionarios, int funcionariosPorUO, FpWorld world)
    : funcionarios_(funcionarios), funcionariosPorUO_(funcionariosPorUO), world_(std::move(world)) {
    if (funcionariosPorUO < 1 || funcionariosPorUO > FpCleanSetup::kFuncionariosPorUO) {
        throw std::invalid_argument("employees per budget unit: 1 to " +
                                    std::to_string(FpCleanSetup::kFuncionariosPorUO));
    }
    const std::int64_t maximo = static_cast<std::int64_t>(funcionariosPorUO) * static_cast<std::int64_t>(world_.orgaosUO.size());
    if (funcionarios < 0 || funcionarios > maximo) {
        throw std::invalid_argument("a clean payroll file holds 0 to " + std::to_string(maximo) + " employees");
    }
}

// Bodies starting with 1 have no run of one repeated digit, which the checks refuse.
std::string FpFileGenerator::Cpf(std::int64_t i) { return CpfWithCheckDigits(Digits(100000000 + i, 9)); }

// The body is 1000000000 + i, and it must stay within ten digits or Digits throws.
std::string FpFileGenerator::PisPasep(std::int64_t i) { return PisWithCheckDigit(Digits(1000000000 + i, 10)); }

std::int64_t FpFileGenerator::RecordCount() const {
    // The number of units is rounded up but is at least one, matching ForEachRecord, which always
    // writes the first unit. For example, 25 employees at 10 per unit make 3 units, so the count
    // is 3 + 3×(1 + kCargos) + 100.
    const std::int64_t uos = std::max<std::int64_t>(1, (funcionarios_ + funcionariosPorUO_ - 1) / funcionariosPorUO_);
    // header, unit, trailer; per budget unit its record and posts; four per employee.
    return 3 + uos * (1 + FpCleanSetup::kCargos) + funcionarios_ * 4;
}

// The order is: header 000 and unit 010 first; then, for each budget unit, its 020 record, the 030
// posts, and 040, 041, 043 and 042 for each employee; and the 999 trailer last.
void FpFileGenerator::ForEachRecord(const std::function<void(const FpRecord&)>& visit) const {
    visit({"000",
           {{"F000_EXERCICIO", std::string(FpCleanSetup::kExercicio)},
            {"F000_CODMUNICIPIO", world_.municipio},
            {"F000_VERSAOLAYOUT", std::string(FpCleanSetup::kLayout)},
            {"F000_CODKRV", Zeros(world_.orgaoUG)},
            {"F000_COMPETENCIA", std::string(FpCleanSetup::kCompetencia)},
            {"F000_DTGERACAO", "05022025"},
            {"F000_USOORGAO", "FOLHA DE PAGAMENTO DE JANEIRO"}}});
    visit({"010",
           {{"F010_CODUG", Zeros(1)},
            {"F010_DESCRICAO", world_.orgaoNome},
            {"F010_TIPO", "01"},
            {"F010_CODKRV", Zeros(world_.orgaoUG)},
            {"F010_CNPJ", world_.cnpjUG}}});

    std::int64_t i = 1;
    // The uo == 0 test writes one budget unit with its posts even when there are no employees.
    // orgaosUO.at cannot run past the end, because the constructor limits the number of employees.
    for (int uo = 0; uo == 0 || i <= funcionarios_; ++uo) {
        visit({"020",
               {{"F020_CODUO", Zeros(uo + 1)},
                {"F020_DESCRICAO", "SECRETARIA MUNICIPAL " + Digits(uo + 1, 2)},
                {"F020_CODKRV", Zeros(world_.orgaosUO.at(static_cast<std::size_t>(uo)))}}});
        for (const Cargo& cargo : kCargos) {
            visit({"030",
                   {{"F030_CODCARGO", Zeros(cargo.codigo)},
                    {"F030_DESCRICAO", std::string(cargo.descricao)},
                    {"F030_TPCARGO", std::string(cargo.tipo)},
                    {"F030_VAGAS", Zeros(150)},
                    {"F030_NUMATO", "LEI 1234"},
                    {"F030_DTATO", "10032019"}}});
        }
        // The identifier restarts at 1 in each unit, while i counts employees across the whole
        // file and drives their CPF, PIS, name and post.
        for (int identificador = 1; identificador <= funcionariosPorUO_ && i <= funcionarios_;
             ++identificador, ++i) {
            const Cargo& cargo = kCargos[static_cast<std::size_t>((i - 1) % FpCleanSetup::kCargos)];
            visit({"040",
                   {{"F040_IDENTIFICADOR", Zeros(identificador)},
                    {"F040_CPF", Cpf(i)},
                    {"F040_NOME", "SERVIDOR MUNICIPAL " + Digits(i, 7)},
                    {"F040_Sexo", i % 2 == 0 ? "2" : "1"},
                    {"F040_DTNASCIMENTO", "15051980"},
                    {"F040_DTADMISSAO", "01022010"},
                    {"F040_PISPASEP", PisPasep(i)}}});
            // The situation and post come from the same Cargo entry, so each situation is one its
            // post type admits. Total discounts 61500 equal the social-security contribution 34100
            // plus the income tax 27400.
            visit({"041",
                   {{"F041_TPPAGAMENTO", "1"},
                    {"F041_DATAPAGAMENTO", "31012025"},
                    {"F041_REMUNERACAOBASE", Zeros(250000)},
                    {"F041_GRATIFICACAO", Zeros(50000)},
                    {"F041_OUTRASREMUNERACOES", Zeros(10000)},
                    {"F041_TOTALDESCONTOS", Zeros(61500)},
                    {"F041_CONTRIBPREVIDENCIARIA", Zeros(34100)},
                    {"F041_IRRF", Zeros(27400)},
                    {"F041_DEPIR", "01"},
                    {"F041_PAGAMENTOFUNDEF", "0"},
                    {"F041_SITUACAO", std::string(cargo.situacao)},
                    {"F030_CODCARGO", Zeros(cargo.codigo)},
                    {"F041_NUMPROC", Zeros(0)}}});
            // The gratification and other-remuneration amounts repeat the 041 values of 50000 and
            // 10000.
            visit({"043",
                   {{"F043_IDENTIFICADOR", Zeros(identificador)},
                    {"F043_CODTPGRAT", "01"},
                    {"F043_VALORGRAT", Zeros(50000)},
                    {"F043_CODTPOUTRASR", "01"},
                    {"F043_VALOROUTRASR", Zeros(10000)}}});
            visit({"042",
                   {{"F042_DATAPAGAMENTO", "20012025"},
                    {"F042_VALOR", Zeros(15000)},
                    {"F042_NUMATODIARIA", "PORT 12/25"},
                    {"F042_DTATODIARIA", "10012025"},
                    {"F042_MOTIVODIARIA", "PARTICIPACAO EM CURSO DE CAPACITACAO"},
                    {"F042_DESTINODIARIA", "CAPITAL DO ESTADO"},
                    {"F042_DTINICIODIARIA", "15012025"},
                    {"F042_DTFIMDIARIA", "17012025"}}});
        }
    }
    visit({"999", {}});
}

// Collects every record as a copy, in the order ForEachRecord yields them.
std::vector<FpRecord> FpFileGenerator::Records() const {
    std::vector<FpRecord> records;
    ForEachRecord([&](const FpRecord& record) { records.push_back(record); });
    return records;
}

// Numbers records from 1 exactly as RenderFpFile does, but streams each line instead of building
// the whole text first.
void FpFileGenerator::Write(std::ostream& out) const {
    std::int64_t sequencial = 0;
    ForEachRecord([&](const FpRecord& record) { out << RenderFpRecord(record, ++sequencial); });
}

void FpFileGenerator::Write(const std::filesystem::path& path) const {
    // Binary mode keeps the CRLF line ends from being translated.
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot create " + path.string());
    Write(out);
    out.close();
    // Checking the stream after close also catches a write that failed while flushing.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Writes the configuration year, the period's document, the managing body with the checked CNPJ,
// and kMaxUOs bodies that point back to it through CODGESTORA. These are the codes
// FpWorld::Fixture uses.
void InsertFpFixtureRows(const FpExec& exec) {
    exec("insert into AUX_CONFIGURACAO (ANO, VERSAO) values (?, '2025.0.0.1')",
         {std::string(FpCleanSetup::kExercicio)});
    exec("insert into AUX_DOCUMENTO_PREST (CODIGO_DOCUMENTO, CODIGO_COMPETENCIA, DESCRICAO, "
         "DT_INICIO_MOVIMENTACAO, DT_FIM_MOVIMENTACAO) values (9902, ?, 'Folha de Pagamento - Janeiro', "
         "'2025-01-01', '2025-01-31')",
         {std::string(FpCleanSetup::kCompetencia)});
    const std::string municipio(FpCleanSetup::kMunicipio);
    const std::string orgaoUG = std::to_string(FpCleanSetup::kOrgaoUG);
    exec("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CODGESTORA, CNPJ) "
         "values (?, ?, 'PREFEITURA MUNICIPAL', 'S', ?, ?)",
         {municipio, orgaoUG, orgaoUG, CnpjWithCheckDigits(kCnpjBody)});
    for (int uo = 0; uo < FpCleanSetup::kMaxUOs; ++uo) {
        exec("insert into AUX_ORGAO (CODMUNICIPIO, CODORGAO, DESCRICAO, GESTORA, CODGESTORA) "
             "values (?, ?, ?, 'N', ?)",
             {municipio, std::to_string(FpCleanSetup::kOrgaoUO + uo), "FUNDO MUNICIPAL " + Digits(uo + 1, 2),
              orgaoUG});
    }
}

void SetFpInfArquivo(database::TInfArquivo& arquivo, const FpWorld& world) {
    arquivo.TpArquivo = database::TZelvaniTipoArquivo::etaFP;
    arquivo.TpArquivoSiglaStr = "FPG";
    arquivo.Layout = std::string(FpCleanSetup::kLayout);
    arquivo.Exercicio = std::string(FpCleanSetup::kExercicio);
    arquivo.Municipio = world.municipio;
    // The body code is zero-padded to seven digits, so 1234 becomes "0001234".
    arquivo.Orgao = Digits(world.orgaoUG, 7);
    arquivo.CNPJ = world.cnpjUG;
    arquivo.Competencia = std::string(FpCleanSetup::kCompetencia);
}

}  // namespace testsupport
