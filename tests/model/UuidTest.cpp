/*
 * Covers the text form of ids, 36 characters in groups of 8, 4, 4, 4 and 12 hexadecimal digits,
 * and that fresh ids differ.
 */
#include <gtest/gtest.h>

#include "model/Uuid.h"

namespace skerrowin {
namespace {

TEST(Uuid, WritesUpperCaseAndParsesEitherCase) {
    const auto id = Uuid::parse("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->string(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(Uuid::parse(id->string()), id);
}

TEST(Uuid, RejectsMalformedText) {
    // In turn: empty, no hyphens, a digit short, a digit over, a letter beyond F, a plus for a
    // hyphen, a hyphen too early.
    for (const char* text :
         {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5",
          "E621E1F8-C36C-495A-93FC-0C247A3E6E5FF", "G621E1F8-C36C-495A-93FC-0C247A3E6E5F",
          "E621E1F8-C36C-495A-93FC+0C247A3E6E5F", "E621E1F-8C36C-495A-93FC-0C247A3E6E5F"}) {
        EXPECT_FALSE(Uuid::parse(text).has_value()) << text;
    }
}

TEST(Uuid, FreshIdsDiffer) {
    EXPECT_NE(Uuid::make(), Uuid::make());
    EXPECT_EQ(Uuid::make().string().size(), 36u);
}

}  // namespace
}  // namespace skerrowin
