// The record reader both drivers use, on any bytes: the first byte picks the budget-execution
// or the payroll table of types. The records read must be the file's bytes in order, each
// of its type's length with its end mark and CR LF, and the loop must end. Bytes of no known
// type are blank lines exactly when the file holds blank lines there, as many as it holds.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/record_error.h"
#include "analysis/record_input_file.h"
#include "analysis/record_reader.h"
#include "analysis/record_type_table.h"
#include "mod_exec/exec_reg000.h"
#include "mod_fp/fp_reg000.h"
#include "objcomuns/register_module.h"

namespace {

std::string* path = nullptr;

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "record reader: %s\n", what);
    std::abort();
}

struct LinhasEmBranco {
    int linhas = 0;
    bool ateOFim = false;
};

// The blank lines the text begins with, found otherwise than the reader finds them: the text
// cut at each LF, a piece blank when it holds only blanks and tabs, with a CR before its LF.
LinhasEmBranco LinhasEmBrancoNoInicio(std::string_view resto) {
    LinhasEmBranco brancas;
    while (!resto.empty()) {
        const std::size_t lf = resto.find('\n');
        std::string_view linha = resto.substr(0, lf);
        if (lf != std::string_view::npos && linha.ends_with('\r')) linha.remove_suffix(1);
        if (linha.find_first_not_of(" \t") != std::string_view::npos) return brancas;
        ++brancas.linhas;
        resto = lf == std::string_view::npos ? std::string_view() : resto.substr(lf + 1);
    }
    brancas.ateOFim = true;
    return brancas;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/analisador-fuzz-reader-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd < 0) std::abort();
    close(fd);
    path = new std::string(pattern);
    std::atexit([] { std::remove(path->c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const analysis::RecordTypeTable exec(std::string(mod_exec::TEXEC_REG000::kTiposRegistro), 4);
    static const analysis::RecordTypeTable fp(std::string(mod_fp::TFP_REG000::kTiposRegistro), 3);
    const analysis::RecordTypeTable& tipos = data[0] % 2 == 0 ? exec : fp;
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
    {
        std::FILE* out = std::fopen(path->c_str(), "wb");
        if (out == nullptr) std::abort();
        std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
    }

    analysis::RecordInputFile input(*path);
    std::vector<char> buffer(analysis::RecordBufferSize(tipos));
    std::size_t offset = 0;
    for (std::int32_t posicao = 1;; ++posicao) {
        Check(static_cast<std::size_t>(posicao) <= file.size() + 1, "the loop does not end");
        const analysis::RecordStep step = analysis::ReadRecord(input, tipos, buffer);
        if (step.kind == analysis::RecordStep::Kind::EndOfFile) {
            Check(offset == file.size(), "end of file before the file's end");
            break;
        }
        Check(file.substr(offset).starts_with(step.tipo), "the type is not the file's bytes");
        const bool emBranco = step.kind == analysis::RecordStep::Kind::BlankLine;
        if (step.kind == analysis::RecordStep::Kind::UnknownType || emBranco) {
            Check(!tipos.Length(step.tipo), "a known type refused");
            const LinhasEmBranco brancas = LinhasEmBrancoNoInicio(file.substr(offset));
            Check(emBranco == (brancas.linhas > 0), "a blank line taken for an unknown type, or the other way round");
            Check(!emBranco || step.linhasEmBranco == brancas.linhas, "blank lines miscounted");
            Check(!emBranco || step.noFimDoArquivo == brancas.ateOFim, "blank lines ending the file not told");
            break;
        }
        Check(tipos.Length(step.tipo) == static_cast<int>(step.tamanho), "the length is not the type's");
        Check(file.substr(offset, step.lido.size()) == step.lido, "the record is not the file's bytes");
        Check(step.sequencial.size() <= 10, "a sequential longer than its columns");
        if (step.kind == analysis::RecordStep::Kind::MissingEndMark) break;
        Check(step.lido.size() >= step.tamanho && step.lido[step.tamanho - 1] == '*', "a record without its mark");
        const std::string_view fimDeLinha = step.lido.substr(step.tamanho);
        if (step.kind == analysis::RecordStep::Kind::InvalidLineEnd) {
            Check(fimDeLinha != analysis::kCrLf, "a CR LF refused");
            Check(!fimDeLinha.empty(), "a last record without a line end refused");
            break;
        }
        // Only the last record may go without its line end.
        Check(fimDeLinha == analysis::kCrLf || (fimDeLinha.empty() && offset + step.lido.size() == file.size()),
              "a record without CR LF");
        // Where an error about it would be reported: its sequential when readable, else its place.
        const analysis::LugarDoRegistro lugar = analysis::LugarNoArquivo(step.lido, posicao, step.tipo);
        Check(!lugar.porPosicao || lugar.sequencial == posicao, "a record reported at another place");
        Check(!lugar.Texto().empty(), "an empty place");
        offset += step.lido.size();
    }
    return 0;
}
