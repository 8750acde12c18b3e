/*
 * Checks that the tests find the source folder by its CMakeLists.txt.
 */
#include <gtest/gtest.h>

#include "support/test_paths.h"

TEST(BuildTree, FindsItsSourceFolder) {
    EXPECT_TRUE(std::filesystem::exists(testsupport::SourceDir() / "CMakeLists.txt"));
}
