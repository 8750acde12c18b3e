#include "analysis/record_type_table.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordTypeTable, LooksUpTheBytesReadAfterAHash) {
    const analysis::RecordTypeTable exec("#000@1200#080@1200#090@1200#100@1200#999@1200", 4);
    const analysis::RecordTypeTable fp("#000@106#010@104#020@087#999@014", 3);
    const struct {
        const analysis::RecordTypeTable& table;
        std::string tipo;
        std::optional<int> length;
    } cases[] = {
        {exec, "000", 1200}, {exec, "999", 1200}, {exec, "001", std::nullopt},
        {exec, "\r\n", std::nullopt},  // a line end after the last record
        {exec, "\x1A", std::nullopt},  // an end-of-file byte
        {exec, "0", 1200},             // a stray remnant is taken for the type it begins
        {exec, "", 1200},              // a zero byte first: the first entry
        {exec, "@12", std::nullopt},   {fp, "020", 87}, {fp, "999", 14}, {fp, "080", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.table.Length(c.tipo), c.length) << c.tipo;
    EXPECT_EQ(exec.MaxLength(), 1200);
    EXPECT_EQ(fp.MaxLength(), 106);
}

}  // namespace
