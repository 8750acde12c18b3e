#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/record_input_file.h"
#include "analysis/record_type_table.h"

namespace analysis {

// Columns of every record of both file kinds: 1-3 the type, 4-13 the sequential, then the
// record, its end mark "*" in its last column, and CR LF.
constexpr std::size_t kColunasTipo = 3;
constexpr std::size_t kFimDeLinha = 2;
constexpr std::string_view kCrLf = "\r\n";

// What one step of a driver's record loop found.
struct RecordStep {
    enum class Kind { EndOfFile, UnknownType, BlankLine, MissingEndMark, InvalidLineEnd, Record };
    Kind kind = Kind::EndOfFile;
    std::string tipo;        // the bytes read as the type, up to a zero byte
    std::string sequencial;  // columns 4-13 of what was read, up to a zero byte (not for UnknownType, BlankLine)
    std::size_t tamanho = 0; // the type's length from the table (MissingEndMark, InvalidLineEnd, Record)
    std::string_view lido;   // what was read into the buffer (MissingEndMark, InvalidLineEnd, Record)
    std::int32_t posicao = 0; // the record's place among those read in the run, from 1 (Record)
    int linhasEmBranco = 0;   // the blank lines in a row from here (BlankLine)
    bool noFimDoArquivo = false; // nothing but the end of the file follows them (BlankLine)
};

// The bytes a record buffer needs for the table's longest record and its CR LF.
std::size_t RecordBufferSize(const RecordTypeTable& tipos);

// Reads the next record the way both drivers do: up to three bytes looked at for the type,
// the type looked up in the table, then the record and its CR LF into buffer.
// A record cut short by the end of the file, or without "*" in its last column, is
// MissingEndMark. A marked record followed by anything but CR LF is InvalidLineEnd: a tool
// that saved the file with other line ends would otherwise have the next record read from
// the wrong column. Only the last record may end the file without a line end at all.
// Bytes of no known type where a line of nothing but blanks and tabs stands, up to CR LF, a
// lone LF or the end of the file, are a BlankLine, as an editor or a copy adds one after the
// last record; it is read with the blank lines right after it, to tell how many there are
// and whether the file ends with them. Only bytes of no known type are looked at for this,
// so a record costs nothing more to read. The file is refused at a BlankLine or an
// UnknownType: the blanks read to tell the two apart are not given back.
// std::length_error, before anything is read into it, when the buffer cannot hold the
// record and its CR LF.
RecordStep ReadRecord(RecordInputFile& arquivo, const RecordTypeTable& tipos, std::vector<char>& buffer);

}  // namespace analysis
