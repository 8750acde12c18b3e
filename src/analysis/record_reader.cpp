#include "analysis/record_reader.h"

#include <cstring>
#include <stdexcept>

#include "objcomuns/text.h"

namespace analysis {

namespace {

constexpr std::size_t kInicioSequencial = 4;
constexpr std::size_t kColunasSequencial = 10;
constexpr char kMarcaFimRegistro = '*';
constexpr std::string_view kBrancos = " \t";

// The sequential as the messages show it: a zero byte ends the text, so a record padded
// with zero bytes does not carry them into the logs.
std::string Sequencial(std::string_view lido) {
    const std::string_view colunas = objcomuns::Copy(lido, kInicioSequencial, kColunasSequencial);
    return std::string(colunas.substr(0, colunas.find('\0')));
}

// Reads one line of nothing but blanks and tabs with its line end, CR LF or a lone LF, or up
// to the end of the file. False, with at most its blanks read, for a line holding anything
// else: a lone CR is no line end.
bool LeLinhaEmBranco(RecordInputFile& arquivo) {
    char olhado[kFimDeLinha];
    for (;;) {
        const std::string_view proximos(olhado, arquivo.Peek(olhado, kFimDeLinha));
        if (proximos.empty()) return true;
        const bool fimDeLinha = proximos.front() == '\n' || proximos == kCrLf;
        if (!fimDeLinha && kBrancos.find(proximos.front()) == std::string_view::npos) return false;
        arquivo.Read(olhado, proximos == kCrLf ? kCrLf.size() : 1);
        if (fimDeLinha) return true;
    }
}

// The blank lines in a row from here, read and counted, and whether the file ends with them.
void LeLinhasEmBranco(RecordInputFile& arquivo, RecordStep& step) {
    char proximo;
    while (LeLinhaEmBranco(arquivo)) {
        ++step.linhasEmBranco;
        if (arquivo.Peek(&proximo, 1) == 0) {
            step.noFimDoArquivo = true;
            return;
        }
    }
}

}  // namespace

std::size_t RecordBufferSize(const RecordTypeTable& tipos) {
    return static_cast<std::size_t>(tipos.MaxLength()) + kFimDeLinha;
}

RecordStep ReadRecord(RecordInputFile& arquivo, const RecordTypeTable& tipos, std::vector<char>& buffer) {
    RecordStep step;
    char cabeca[kColunasTipo + 1] = {};
    // Only looked at: the record is then read from its first byte, and a remnant of one or
    // two bytes at the end of the file is read as itself.
    const std::size_t lidos = arquivo.Peek(cabeca, kColunasTipo);
    if (lidos == 0) return step;

    step.tipo.assign(cabeca, std::strlen(cabeca));
    const std::optional<int> tamanho = tipos.Length(step.tipo);
    if (!tamanho) {
        LeLinhasEmBranco(arquivo, step);
        step.kind = step.linhasEmBranco > 0 ? RecordStep::Kind::BlankLine : RecordStep::Kind::UnknownType;
        return step;
    }

    step.tamanho = static_cast<std::size_t>(*tamanho);
    if (buffer.size() < step.tamanho + kFimDeLinha) {
        throw std::length_error("Record buffer of " + std::to_string(buffer.size()) + " bytes cannot hold a record of type " +
                                step.tipo + " (" + std::to_string(step.tamanho) + " bytes and its line end)");
    }
    const std::size_t lido = arquivo.Read(buffer.data(), step.tamanho + kFimDeLinha);
    step.lido = std::string_view(buffer.data(), lido);
    step.sequencial = Sequencial(step.lido);
    const bool marcado = lido >= step.tamanho && buffer[step.tamanho - 1] == kMarcaFimRegistro;
    if (!marcado) {
        step.kind = RecordStep::Kind::MissingEndMark;
        return step;
    }
    const std::string_view fimDeLinha = step.lido.substr(step.tamanho);
    const bool terminado = fimDeLinha.empty() || fimDeLinha == kCrLf;
    step.kind = terminado ? RecordStep::Kind::Record : RecordStep::Kind::InvalidLineEnd;
    return step;
}

}  // namespace analysis
