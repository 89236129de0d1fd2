/*
 * Writes analytics parameters as literals and checks, through the text that Dump gives for each
 * value, that strings, whole numbers, bools and floats keep their kind.
 */
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

// Every parameter ends with a space, the last one too, so the expected texts close with one.
std::string Spelt(const AnalyticsParameters& parameters) {
    std::string text;
    for (const AnalyticsParameter& parameter : parameters)
        text += parameter.name + '=' + parameter.value.Dump() + ' ';
    return text;
}

TEST(AnalyticsParametersTest, ValuesWrittenInPlaceKeepTheirKind) {
    using Name = FirebaseParameters;
    EXPECT_EQ(Spelt({{Name::result, FirebaseValues::close}}), R"(result="close" )");
    EXPECT_EQ(Spelt({{Name::level, std::size_t{3}},
                     {Name::x2, true},
                     {Name::time, 0.5f},
                     {Name::reason, std::string_view("a")}}),
              R"(level=3 x2=true time=0.5 reason="a" )");
}

} // namespace
} // namespace quillrun
