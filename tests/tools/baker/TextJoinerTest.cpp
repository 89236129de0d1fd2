/*
 * Joins CSV text tables and checks the joined text as well as the messages for bad input.
 */
#include "tools/baker/Texts/TextJoiner.h"

#include "tools/baker/Sources.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

TEST(TextJoiner, JoinsFilesUnderOneHeaderAndKeepsQuoting) {
    TextJoiner joiner;
    joiner.Add("key,english\nstr.a,\"One, \"\"two\"\"\nthree\"", "a.csv");
    // The CRLF line ends become plain newlines, and the empty line and the second header are
    // dropped.
    joiner.Add("key,english\r\n\r\nstr.b,B\r\n", "b.csv");
    EXPECT_EQ(joiner.table(), "key,english\nstr.a,\"One, \"\"two\"\"\nthree\"\nstr.b,B\n");
}

TEST(TextJoiner, NamesTheFileAndLineOfAFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"key,english\n\nstr.a,Again", "b.csv:3: error: str.a is already at a.csv:2"},
        {"key,english\nstr.b,One, two", "b.csv:2: error: str.b has 2 texts, not 1"},
        {"key,english\nstr.b,\"Open\nstr.c,C", "b.csv:2: error: a quote is never closed"},
        {"key,english\n str.b,B", "b.csv:2: error: the key"},
        {"key,french", "b.csv:1: error: the header must be key,english"},
        {"str.b,B", "b.csv:1: error: the header is missing"},
    };
    for (const auto& fault : cases) {
        // A new joiner for each case, so that the only key already present is str.a.
        TextJoiner joiner;
        joiner.Add("key,english\nstr.a,A", "a.csv");
        EXPECT_THAT([&] { joiner.Add(fault.first, "b.csv"); },
                    testing::ThrowsMessage<BakeError>(testing::HasSubstr(fault.second)));
    }
}

} // namespace
} // namespace quillrun
