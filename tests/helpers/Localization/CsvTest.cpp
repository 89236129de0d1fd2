/*
 * Parses small CSV texts and compares the fields of every record with the expected rows.
 */
#include "helpers/Localization/Csv.h"

#include <gtest/gtest.h>

namespace quillrun {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(Csv, ReadsQuotesAndLines) {
    // A tab reads as a space, blank lines vanish even inside quotes, and a quote that is never
    // closed drops its whole record.
    const std::pair<std::string, Rows> cases[] = {
        {"a, b\t,\r\n \n\nc", {{"a", " b ", ""}, {"c"}}},
        {R"("say ""hi"", go","")", {{R"(say "hi", go)", ""}}},
        {"\"one\n \ntwo\",x", {{"one\ntwo", "x"}}},
        {R"(a"b,c"d,e)", {{"ab,cd", "e"}}},
        {"a\n\"never closed\nb", {{"a"}}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        Rows rows;
        for (const CsvRecord& record : ParseCSV(text).records)
            rows.push_back(record.fields);
        EXPECT_EQ(rows, expected) << text;
    }
}

} // namespace
} // namespace quillrun
