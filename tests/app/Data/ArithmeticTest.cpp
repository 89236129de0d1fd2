#include "app/Data/BoosterDraw.h"
#include "app/Data/DeepLinkQuery.h"
#include "app/Data/EventReminders.h"
#include "app/Data/LocalOffer.h"
#include "app/Data/PlayerLevels.h"
#include "helpers/Utils/StableHash.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using ArithmeticTest = EngineTest;

TEST_F(ArithmeticTest, APackHoldsAllItsCardsInDistinctStacks) {
    using enum BoosterPackType;
    for (const int kindsCount : {3, 28}) {
        std::vector<BoosterPackCards> kinds;
        for (int id = 0; id < kindsCount; ++id)
            kinds.push_back({BoosterCardType::Mask, id});
        for (const auto& [type, cards, smallest] :
             {std::tuple{Default, 10, 2}, {Rare, 100, 3}, {Epic, 250, 5}, {Legendary, 500, 10}}) {
            for (int draw = 0; draw < 3000; ++draw) {
                const BoosterPack pack = DrawBoosterPack(type, kinds);
                std::set<int> ids;
                int total = 0;
                for (const BoosterPackCards& stack : pack.cards) {
                    ASSERT_GE(stack.count, smallest);
                    ASSERT_TRUE(ids.insert(stack.cardId).second);
                    total += stack.count;
                }
                ASSERT_EQ(total, cards);
                ASSERT_LE(pack.cards.size(), 9u);
                ASSERT_GT(pack.cards.front().count, smallest);
            }
        }
    }
}

TEST_F(ArithmeticTest, LevelsBeginAtTheirThresholds) {
    for (const auto& [score, level] : {std::pair<std::int64_t, int>{-5, 1},
                                       {999, 1},
                                       {1000, 2},
                                       {7645578, 19},
                                       {7645579, 20},
                                       {INT64_MAX, 20}})
        EXPECT_EQ(PlayerLevels::LevelAt(score), level) << score;
    EXPECT_FLOAT_EQ(PlayerLevels::Progress(2, 2300), 0.5f);
    EXPECT_EQ(PlayerLevels::Progress(2, INT64_MIN), 0);
    EXPECT_EQ(PlayerLevels::Progress(2, 9000), 1);
    EXPECT_EQ(PlayerLevels::Progress(20, 0), 1);
}

TEST_F(ArithmeticTest, ALinksQueryBecomesPairs) {
    using Pairs = std::map<std::string, std::string>;
    const std::pair<std::string, std::optional<Pairs>> cases[] = {
        {"", std::nullopt},
        {"app://shop&a=1", std::nullopt},
        {"app://x?", Pairs{}},
        {"app://x/start-challenge?a=1&b=2", Pairs{{"action", "challenge"}, {"a", "1"}, {"b", "2"}}},
        {"app://x/start-challenge?action=event", Pairs{{"action", "event"}}},
        {"app://x?k=v=w&a=1&a=2?b=3", Pairs{{"k", "v"}, {"a", "2"}}},
        {"app://x?loose&&a=&", Pairs{{"a", ""}}},
    };
    for (const auto& [url, pairs] : cases)
        EXPECT_EQ(ParseDeepLinkQuery(url), pairs) << url;
}

TEST_F(ArithmeticTest, TheLocalOfferSkipsTheTurnsThatWereMissed) {
    constexpr int S = 1'000'000;
    const std::tuple<LocalOfferSchedule, int, LocalOfferSchedule> cases[] = {
        {{0, 0}, S, {0, S + 172800}},
        {{2, 0}, S, {2, S + 432000}},
        {{0, S}, S - 1, {0, S}},
        {{0, S}, S + 86399, {0, S}},
        {{0, S}, S + 86400, {1, S + 518400}},
        {{0, S}, S + 518400 + 86399, {1, S + 518400}},
        {{0, S}, S + 1827200, {4, S + 2073600}},
    };
    for (const auto& [before, now, after] : cases)
        EXPECT_EQ(before.CaughtUp(now), after) << now;
    EXPECT_EQ(LocalOffer::AtTurn(4).coins, 3500);
    EXPECT_EQ(LocalOffer::WithId("other").productId, ProductId::Undefined);
}

TEST_F(ArithmeticTest, OnlyADistantEndGetsAWarning) {
    using testing::ElementsAre;
    EXPECT_THAT(PlanEventReminders("snake", false, 0), testing::IsEmpty());
    EXPECT_THAT(PlanEventReminders("snake", false, 90000),
                ElementsAre(EventReminder{"snake", "notification.event.snake.started", 90000}));
    EXPECT_THAT(PlanEventReminders("snake", true, 21600),
                ElementsAre(EventReminder{"snake", "notification.event.snake.ended", 21600}));
    EXPECT_THAT(
        PlanEventReminders("snake", true, 21601).at(1),
        testing::FieldsAre("snake1", testing::MatchesRegex("notification.event.willEnded.[012]"), 7201));
}

TEST_F(ArithmeticTest, StoredKeysKeepTheirHashes) {
    EXPECT_EQ(StableHash("abc"), 1099313834);
    EXPECT_EQ(StableHash("a_b"), -634783800);
    EXPECT_EQ(StableHash("CompleteStages.12"), -1145862961);
    EXPECT_EQ(StableHash("é😀"), 923813316);
}

} // namespace
} // namespace quillrun
