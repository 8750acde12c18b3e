#include "analysis/record_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/scratch_folder.h"

namespace {

class RecordReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Other builds on the machine run the same tests: the process id keeps the files apart.
        path_ = std::filesystem::temp_directory_path() /
                ("record_reader_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
    }
    void TearDown() override { std::filesystem::remove(path_); }

    std::string Write(const std::string& bytes) {
        std::ofstream(path_, std::ios::binary) << bytes;
        return path_.string();
    }

    std::filesystem::path path_;
};

const analysis::RecordTypeTable kTipos("#000@016#999@014", 3);

TEST_F(RecordReaderTest, BufferSizeComesFromTheLongestTypeAndItsLineEnd) {
    EXPECT_EQ(analysis::RecordBufferSize(kTipos), 18u);
    std::vector<char> buffer(analysis::RecordBufferSize(kTipos), '\0');
    analysis::RecordInputFile file(Write("0000000000001XX*\r\n9990000000002*\r\n"));
    EXPECT_EQ(analysis::ReadRecord(file, kTipos, buffer).kind, analysis::RecordStep::Kind::Record);
    const analysis::RecordStep trailer = analysis::ReadRecord(file, kTipos, buffer);
    EXPECT_EQ(trailer.kind, analysis::RecordStep::Kind::Record);
    EXPECT_EQ(trailer.tipo, "999");
    EXPECT_EQ(analysis::ReadRecord(file, kTipos, buffer).kind, analysis::RecordStep::Kind::EndOfFile);
}

TEST_F(RecordReaderTest, ABufferTooSmallForTheRecordIsRefusedBeforeAnyByteIsWritten) {
    // One byte short of the record and its line end.
    std::vector<char> buffer(17, '.');
    analysis::RecordInputFile file(Write("0000000000001XX*\r\n"));
    try {
        analysis::ReadRecord(file, kTipos, buffer);
        FAIL() << "no error";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "Record buffer of 17 bytes cannot hold a record of type 000 (16 bytes and its line end)");
    }
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(17, '.'));
}

// Where a record should start, a line of nothing but blanks and tabs before its line end
// (CR LF or a lone LF) or the end of the file is a blank line, counted with the blank lines
// right after it; anything else there of no known type stays an unknown type.
TEST_F(RecordReaderTest, BlankLinesAreToldApartFromUnknownTypes) {
    using Kind = analysis::RecordStep::Kind;
    const std::string record = "0000000000001XX*\r\n";
    const struct {
        const char* name;
        std::string file;
        Kind kind;
        std::string tipo;
        int linhas;
        bool noFim;
    } cases[] = {
        {"CR LF ending the file", record + "\r\n", Kind::BlankLine, "\r\n", 1, true},
        {"lone LF ending the file", record + "\n", Kind::BlankLine, "\n", 1, true},
        {"blanks and tabs without a line end", record + " \t ", Kind::BlankLine, " \t ", 1, true},
        {"one blank", record + " ", Kind::BlankLine, " ", 1, true},
        {"several ending the file", record + "\r\n  \n\t\r\n", Kind::BlankLine, "\r\n ", 3, true},
        {"before a record", record + "\r\n" + record, Kind::BlankLine, "\r\n0", 1, false},
        {"several before a record", record + " \n\r\n" + record, Kind::BlankLine, " \n\r", 2, false},
        {"first in the file", "\r\n" + record, Kind::BlankLine, "\r\n0", 1, false},
        // What follows is no blank line, so the blank line is not at the end.
        {"before a lone CR at the end", record + "\r\n\r", Kind::BlankLine, "\r\n\r", 1, false},
        {"before a line of blanks holding a letter", record + "\n  X", Kind::BlankLine, "\n  ", 1, false},
        {"lone CR", record + "\r", Kind::UnknownType, "\r", 0, false},
        {"blanks then a lone CR", record + " \r" + record, Kind::UnknownType, " \r0", 0, false},
        {"CR CR LF", record + "\r\r\n", Kind::UnknownType, "\r\r\n", 0, false},
        {"end-of-file character", record + "\x1A", Kind::UnknownType, "\x1A", 0, false},
        {"blanks then a letter", record + "  X\r\n", Kind::UnknownType, "  X", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> buffer(analysis::RecordBufferSize(kTipos), '\0');
        analysis::RecordInputFile file(Write(c.file));
        analysis::RecordStep step = analysis::ReadRecord(file, kTipos, buffer);
        while (step.kind == Kind::Record) step = analysis::ReadRecord(file, kTipos, buffer);
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_EQ(step.tipo, c.tipo);
        EXPECT_EQ(step.linhasEmBranco, c.linhas);
        EXPECT_EQ(step.noFimDoArquivo, c.noFim);
    }
}

// The file is read in blocks of its own: what is peeked at is what is read next, whatever
// the block boundaries, and a request past the end gives what is left.
TEST_F(RecordReaderTest, PeekedBytesAreReadNextAcrossBlocks) {
    std::string bytes;
    for (int i = 0; bytes.size() < 200000; ++i) bytes += std::to_string(i) + ';';
    analysis::RecordInputFile file(Write(bytes));
    std::string read;
    char peeked[7];
    char chunk[7];
    for (std::size_t n = 1; read.size() < bytes.size(); n = n % 7 + 1) {
        const std::size_t looked = file.Peek(peeked, n);
        const std::size_t got = file.Read(chunk, n);
        ASSERT_EQ(looked, got);
        ASSERT_EQ(std::string(peeked, looked), std::string(chunk, got));
        read.append(chunk, got);
        if (got < n) break;
    }
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(file.Peek(peeked, 3), 0u);
    EXPECT_EQ(file.Read(chunk, 3), 0u);

    // A single read larger than a block.
    analysis::RecordInputFile whole(path_.string());
    std::vector<char> all(bytes.size() + 10);
    EXPECT_EQ(whole.Read(all.data(), all.size()), bytes.size());
    EXPECT_EQ(std::string(all.data(), bytes.size()), bytes);
}

// The identity of what a run read covers the whole file, however far the run looked into
// it: nothing read, part of a block, several blocks, the end.
TEST_F(RecordReaderTest, TheDigestOfWhatWasReadCoversTheWholeFile) {
    std::string bytes;
    for (int i = 0; bytes.size() < 300000; ++i) bytes += std::to_string(i * 7) + "\r\n";
    const std::string digest = testsupport::Sha256Hex(Write(bytes));
    for (const std::size_t lidos : {std::size_t{0}, std::size_t{10}, std::size_t{150000}, bytes.size()}) {
        analysis::RecordInputFile file(path_.string());
        std::vector<char> buffer(lidos + 1);
        ASSERT_EQ(file.Read(buffer.data(), lidos), lidos);
        EXPECT_EQ(file.DigestOfWholeFile(), digest) << lidos;
    }
}

}  // namespace
