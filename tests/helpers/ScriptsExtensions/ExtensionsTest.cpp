/*
 * Pins the edge cases of the list, string and transform helpers and of the serializable
 * dictionary: empty lists, indexes out of range, loosely written numbers, signed texts and
 * repeated keys.
 */
#include "engine/Storage/Json.h"
#include "helpers/ScriptsExtensions/QvArrayExtension.h"
#include "helpers/ScriptsExtensions/QvStringExtension.h"
#include "helpers/ScriptsExtensions/QvTransformExtension.h"
#include "helpers/Utils/QvSerializableDictionary.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace quillrun {
namespace {

using ExtensionsTest = EngineTest;
using Ints = std::vector<int>;

TEST_F(ExtensionsTest, APickDrawsOnceAndNeverFromAnEmptyList) {
    // This is a copy, so it stands still while the helpers run; as long as it equals the shared
    // stream, they have drawn nothing.
    RandomStream expected = Random::stream();
    Ints list;
    EXPECT_EQ(QvListExtension::Any(list) + QvListExtension::ExtractAny(list) + QvListExtension::GetAny(list),
              0);
    list = {0, 1, 2};
    // A cooldown of 2 leaves one of three elements to choose from, so it is returned without a
    // draw.
    EXPECT_EQ(QvListExtension::GetAny(list, 2), 0);
    EXPECT_EQ(Random::stream(), expected);

    // The copy draws first to foretell the index. Equal streams afterwards prove that the
    // extraction took exactly one draw.
    const int drawn = list[expected.Range(0, 3)];
    EXPECT_EQ(QvListExtension::ExtractAny(list), drawn);
    EXPECT_FALSE(QvArrayExtension::Contains(list, drawn));
    EXPECT_EQ(Random::stream(), expected);
}

TEST_F(ExtensionsTest, ADrawnElementRestsForTheCooldown) {
    Ints array{1, 2, 3, 4};
    QvArrayExtension::GetAny(array);
    EXPECT_EQ(array, (Ints{1, 2, 3, 4}));

    Ints draws;
    for (int i = 0; i < 50; ++i)
        draws.push_back(QvArrayExtension::GetAny(array, 2));
    // With a cooldown of 2, an element may not return in the next two draws, so any three in a row
    // differ.
    for (auto draw = draws.begin(); draw + 3 <= draws.end(); ++draw)
        EXPECT_EQ(std::set(draw, draw + 3).size(), 3u);
}

TEST_F(ExtensionsTest, EditsStayWithinBounds) {
    Ints list{1, 2, 1, 3};
    // Index -1 and the absent 9 change nothing. Moving 2 back gives 1, 1, 3, 2, and removing 1
    // takes out its first occurrence alone.
    QvListExtension::MoveBackAt(list, -1);
    QvListExtension::MoveBack(list, 9);
    QvListExtension::MoveBack(list, 2);
    QvListExtension::Remove(list, {1, 9});
    EXPECT_EQ(list, (Ints{1, 3, 2}));
    // Two elements exist from index 1 on; the rest of the requested four are filled with zeros.
    EXPECT_EQ(QvArrayExtension::SubArray(list, 1, 4), (Ints{3, 2, 0, 0}));
    EXPECT_EQ(QvArrayExtension::ExtendedWith(QvArrayExtension::ExtendedWith(list, 7, 2), Ints{8}),
              (Ints{1, 3, 2, 7, 7, 8}));
    EXPECT_FALSE(QvArrayExtension::Contains(list, 2, 2));
}

TEST_F(ExtensionsTest, NumbersAreParsedLeniently) {
    // Characters other than digits are skipped and a minus counts only before the first digit.
    // Large numbers wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1.
    const std::pair<const char*, int> integers[] = {{"", 0},     {"-", 0},     {"--5", -5},
                                                    {"1-2", 12}, {"a1b2", 12}, {"4294967297", 1}};
    for (const auto& [text, number] : integers)
        EXPECT_EQ(QvStringExtension::ToInt(text), number) << text;
    EXPECT_FLOAT_EQ(QvStringExtension::ToFloat("1.2.3"), 1.23f);
    EXPECT_EQ(QvStringExtension::ToFloat("-3,25"), -3.25f);
    EXPECT_EQ(QvStringExtension::ToVector2("1.5,-2.5,9"), (Vec2{1.5f, -2.5f}));
}

TEST_F(ExtensionsTest, ASignatureCoversTheBodyButNotTheComments) {
    EXPECT_EQ(QvStringExtension::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
    const std::string digest = "4ce4fadf2750df2ade9182aab3546412";
    const std::string text =
        "timestamp old\r\none\n # note\n two\n timestamp \t" + digest + " x\ntimestamp\n";
    EXPECT_EQ(QvStringExtension::VerifySignature(text), digest);
    EXPECT_FALSE(QvStringExtension::VerifySignature(text + "three"));
    EXPECT_FALSE(QvStringExtension::VerifySignature("one\n two"));
}

TEST_F(ExtensionsTest, SnappingAndInsetsKeepTheOtherNumbers) {
    // 0.18 is one and a half steps of 0.12 and goes away from zero to two steps, with either sign.
    for (const auto [value, snapped] : {Vec2{0.18f, 0.24f}, {-0.18f, -0.24f}, {0.05f, 0}})
        EXPECT_NEAR(QvTransformExtension::AlignValueWithGrid(value, 0.12f), snapped, 1e-6);

    Node& parent = Node::Create();
    parent.setSize({100, 100});
    Node& child = parent.AddChild();
    // An inset of 1 on each side makes 98 by 98. The new right and bottom insets leave the others
    // at 1, hence 100 - 1 - 10 = 89 and 100 - 1 - 20 = 79.
    child.Stretch(1);
    QvTransformExtension::SetRight(child, 10);
    QvTransformExtension::SetBottom(child, 20);
    EXPECT_EQ(child.size(), (Vec2{89, 79}));
}

TEST(QvSerializableDictionary, IsIndexedOnceAndRefusesARepeatedKey) {
    auto table =
        FromJson<QvSerializableDictionary<int, int>>(R"({"keyValuePairs":[{"key":1,"value":5}]})").value();
    // Copied before the first lookup, while neither table has built its index.
    auto repeated = table;
    EXPECT_EQ(table[1], 5);
    // The lookup above has built the index, so a pair pushed afterwards is not found.
    table.keyValuePairs.push_back({2, 6});
    EXPECT_FALSE(table.TryGetValue(2));

    repeated.keyValuePairs.push_back({1, 6});
    EXPECT_THROW(repeated.ContainsKey(1), std::invalid_argument);
}

} // namespace
} // namespace quillrun
