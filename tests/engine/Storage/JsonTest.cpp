/*
 * Checks the mapping between C++ values and JSON text in both directions, including what is
 * refused and how the message names the place. One nested structure, with a base, optionals, a map
 * and a type that brings its own conversions, serves nearly all the tests. Reading starts from
 * default values and overwrites what the text supplies.
 */
#include "engine/Storage/Json.h"

#include "engine/Math/Color.h"
#include "engine/Math/Vec2.h"

#include <gmock/gmock.h>

#include <array>
#include <map>

namespace quillrun {
namespace {

using testing::HasSubstr;

enum class Grade : std::uint8_t { Plain, Rare };

struct Named {
    std::string name;
};

// A type without a field list joins in through this pair of free functions, found by argument
// type; here the whole value is one string.
void ReadJson(const JsonValue& json, Named& value) {
    value.name = json.AsString();
}

JsonValue WriteJson(const Named& value) {
    return value.name;
}

class Base {
    int _id = 7;
    QUILLRUN_FIELDS(_id)
};

struct Card {
    Grade grade = Grade::Plain;
    int amount = 1;
    // The field is called "type" in the text and in error paths, not "grade".
    QUILLRUN_FIELDS(JsonKey("type", grade), amount)
};

struct Save : Base {
    std::int64_t score = 0;
    float time = 0;
    std::string name;
    std::vector<Card> cards;
    std::optional<std::vector<bool>> claimed;
    std::optional<Card> best;
    std::map<Grade, Named> icons;
    std::array<Color, 2> inks;
    Vec2 size;
    QUILLRUN_FIELDS_WITH_BASE(Base, score, time, name, cards, claimed, best, icons, inks, size)
};

TEST(Json, TextSurvivesARoundTripInFieldOrder) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the score must stay an integer
    // all the way. The first colour fits whole bytes and is written as hex; 0.5 would be 127.5 of
    // 255, so the second is written as numbers.
    const std::string text =
        R"({"_id":-3,"score":9007199254740993,"time":0.1,"name":"é\"\n","cards":[{"type":1,"amount":2}],)"
        R"("claimed":[true,false],"best":null,"icons":{"1":"gem"},"inks":["#fff60080",[0.5,1.0,0.0,1.0]],)"
        R"("size":[162.0,-0.25]})";
    const Save save = FromJson<Save>(text).value();
    EXPECT_EQ(save.cards.at(0).grade, Grade::Rare);
    EXPECT_EQ(save.inks[0], Color::FromBytes(255, 246, 0, 128));
    EXPECT_EQ(save.size, (Vec2{162, -0.25f}));
    EXPECT_EQ(ToJson(save), text);
}

TEST(Json, AbsentNullAndEmptyAreToldApart) {
    // Unknown keys are skipped, and null leaves a plain field at its default: _id stays 7.
    const Save absent = FromJson<Save>(R"({"newer":1,"_id":null,"cards":null,"claimed":null})").value();
    EXPECT_EQ(ToJson(absent), ToJson(Save()));
    EXPECT_FALSE(absent.claimed || absent.best);

    // An empty list is present but has no items, and an empty object is a card with its defaults,
    // so amount is 1. Neither counts as absent.
    const Save empty = FromJson<Save>(R"({"claimed":[],"best":{}})").value();
    EXPECT_TRUE(empty.claimed.value().empty());
    EXPECT_EQ(empty.best.value().amount, 1);
}

TEST(Json, FloatsReadBackExactly) {
    // The smallest and largest floats are among these, where too few digits would read back as a
    // neighbour, zero or infinity.
    for (const float value : {7.038531e-26f, 1e-45f, 3.4028235e38f, 86400.016f})
        EXPECT_EQ(FromJson<float>(ToJson(value)), value);
    EXPECT_THROW(ToJson(NAN), JsonError);
}

TEST(Json, BadTextFailsWithAMessage) {
    // Several numbers sit one past a limit: 2147483648 for int, 9223372036854775808 for 64 bits,
    // 256 for the enum's single byte. 1e39 fits a double but not a float, while 1e999 fits neither
    // and already fails in parsing.
    const std::pair<std::string, const char*> cases[] = {
        {"", "unexpected end"},
        {R"({"name":"ab)", "missing closing quote"},
        {"{} x", "expected end of input"},
        {"{\"name\":\"\xff\"}", "UTF-8"},
        {"null", "expected an object, found null"},
        {R"({"cards":[{},{"amount":"2"}]})", "cards[1].amount: expected a whole number, found a string"},
        {R"({"_id":1.5})", "_id: expected a whole number"},
        {R"({"_id":2147483648})", "out of range"},
        {R"({"score":9223372036854775808})", "out of range"},
        {R"({"best":{"type":256}})", "best.type: 256 is out of range"},
        {R"({"time":1e39})", "out of range"},
        {R"({"time":1e999})", "overflow"},
        {R"({"size":[1]})", "size: expected 2 items"},
        {R"({"inks":["#ffffff","#fffg00"]})", "inks[1]: \"#fffg00\" is not a colour"},
        {R"({"other":)" + std::string(100'000, '['), "nested more than"},
    };
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(FromJson<Save>(text, &error)) << message;
        EXPECT_THAT(error, HasSubstr(message));
    }
}

TEST(Json, StrictReadingNamesAMisspeltKey) {
    const auto read = [] {
        Save save;
        // Without the last argument the misspelt key would be skipped and amount would quietly
        // stay 1.
        FromJsonValue(JsonValue::Parse(R"({"_id":1,"best":{"amuont":2}})"), save, UnknownKeys::Reject);
    };
    EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(HasSubstr("best.amuont: no such field")));
}

} // namespace
} // namespace quillrun
