#include "analysis/record_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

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

}  // namespace
