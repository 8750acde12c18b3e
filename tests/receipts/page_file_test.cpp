#include "receipts/page_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "support/analysis_log_reader.h"
#include "support/test_database.h"

namespace receipts {
namespace {

class PageFileTest : public ::testing::Test {
protected:
    // The file's bytes after writing the pieces one by one and committing.
    std::string Written(std::initializer_list<std::string_view> pieces) {
        {
            PageFile page(destino.string());
            for (std::string_view piece : pieces) page.Write(piece);
            page.Commit();
        }
        return testsupport::ReadFileBytes(destino);
    }
    std::size_t FilesInFolder() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Folder())) ++n;
        return n;
    }

    testsupport::TestDatabase folder;  // a private folder (holding a database copy)
    std::filesystem::path destino = folder.Folder() / "Recibo.htm";
};

TEST_F(PageFileTest, EveryLineEndsInCrLfWhateverTheTextBrings) {
    struct Case {
        std::initializer_list<std::string_view> pieces;
        std::string bytes;
    };
    const Case cases[] = {
        {{"a\nb"}, "a\r\nb\r\n"},
        {{"a\r\nb\r\n"}, "a\r\nb\r\n"},
        {{"a\rb"}, "a\r\nb\r\n"},
        {{"a\n\nb\r\r"}, "a\r\n\r\nb\r\n\r\n"},
        {{"a\r", "\nb"}, "a\r\nb\r\n"},  // a CR LF split between two writes is one line end
        {{"a\r", "", "\n"}, "a\r\n"},
        {{"a", "b", "\n", "c"}, "ab\r\nc\r\n"},
        {{}, ""},
        {{""}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.pieces), c.bytes);
}

TEST_F(PageFileTest, ReplacesThePageOnlyWhenCommitted) {
    Written({"old page"});
    {
        PageFile page(destino.string());
        page.Write("half a new page");
        EXPECT_EQ(FilesInFolder(), 3u);  // the database copy, the old page and the temporary file
    }
    EXPECT_EQ(testsupport::ReadFileBytes(destino), "old page\r\n");
    EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(PageFileTest, AFolderThatDoesNotExistIsAnError) {
    EXPECT_THROW(PageFile((folder.Folder() / "missing" / "Recibo.htm").string()), std::runtime_error);
}

}  // namespace
}  // namespace receipts
