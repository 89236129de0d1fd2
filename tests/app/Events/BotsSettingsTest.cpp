/*
 * Checks the computer opponents of the events: their names and faces, and how a table of them and
 * the player is ranked. CreatePlayers draws the opponents from the pool of names in the settings
 * and includes the player among them. The tables it returns are then looked up for avatars or
 * passed to Ranking, which orders them by score and time.
 */
#include "app/Events/BotsSettings.h"

#include "app/Events/Ranking.h"
#include "core/Masks/MasksSettings.h"
#include "tests/app/Events/EventsTest.h"

namespace quillrun {
namespace {

using BotsSettingsTest = EventsTest;
using testing::ElementsAre;

TEST_F(BotsSettingsTest, DrawsDistinctOpponentsWhoAllHaveAFace) {
    std::set<std::string> names;
    std::set<std::pair<bool, int>> icons;
    for (const EventPlayerData& player : BotsSettings::CreatePlayers(50, EventsEpoch, 0)) {
        EXPECT_TRUE(BotsSettings::AvatarOf(player).sprite);
        if (!player.you) {
            names.insert(player.name);
            // The number alone does not identify a face, so it is paired with male. Of the 50
            // entries one is the player, which leaves 49 different names and icons.
            icons.emplace(player.male, player.icon);
        }
    }
    EXPECT_EQ(names.size(), 49u);
    EXPECT_EQ(icons.size(), 49u);
}

TEST_F(BotsSettingsTest, RefillsAPoolThatRunsDry) {
    // The repeated "A" leaves two different names for three opponents. The table must still be
    // filled, and the shortage is logged as an error.
    Adjust<BotsSettings>([](auto& settings) { settings.botsNamesEn.bots = {{"A"}, {"B"}, {"A"}}; });
    EXPECT_EQ(BotsSettings::CreatePlayers(4, EventsEpoch, 0).size(), 4u);
    EXPECT_TRUE(log.TakeError("too few names"));
}

TEST_F(BotsSettingsTest, AboutThreeNamesInTenHaveNoAvatar) {
    const auto& bots = BotsSettings::Instance().botsNamesEn.bots;
    const auto faceless =
        std::ranges::count_if(bots, [](const auto& bot) { return !BotsSettings::BotIconWithName(bot.name); });
    // The allowed share runs from 0.2 to 0.4. An empty pool would divide zero by zero, and the
    // resulting NaN fails the check.
    EXPECT_NEAR(static_cast<double>(faceless) / static_cast<double>(bots.size()), 0.3, 0.1);
}

/// The lava tower knows an opponent by its name: the name's face in white, or else the mask of its icon's
/// number, whatever that number.
TEST_F(BotsSettingsTest, TheFaceOfANameOrElseAMaskOfTheIconsNumber) {
    const MasksSettings::List masks = MasksSettings::masksList();
    const auto& bots = BotsSettings::Instance().botsNamesEn.bots;
    int faces = 0, masked = 0;
    for (const int icon : {0, 5, 1000, -7}) {
        for (const auto& bot : bots) {
            EventPlayerData player;
            player.name = bot.name;
            player.icon = icon;
            const BotsSettings::Avatar avatar = BotsSettings::AvatarByName(player);
            ASSERT_TRUE(avatar.sprite);
            if (const Sprite face = BotsSettings::BotIconWithName(bot.name)) {
                ++faces;
                EXPECT_EQ(avatar.sprite, face);
                EXPECT_EQ(avatar.color, Color::White());
            } else {
                ++masked;
                const int count = static_cast<int>(masks.size());
                // In C++ the remainder of a negative number is not positive, so count is added
                // before the second remainder. With 5 masks, -7 % 5 is -2, then -2 + 5 = 3, the
                // index used.
                EXPECT_EQ(avatar.sprite,
                          masks[static_cast<std::size_t>((icon % count + count) % count)]->icon());
            }
        }
    }
    // Both branches must have been taken, or the loop could pass without testing one of them.
    EXPECT_GT(faces, 0);
    EXPECT_GT(masked, 0);
}

TEST_F(BotsSettingsTest, RanksByScoreThenTimeAndGivesThePlayerAFullTie) {
    std::vector<EventPlayerData> players = BotsSettings::CreatePlayers(5, EventsEpoch, 2);
    EXPECT_THAT(Ranking::AllRanks(players), ElementsAre(4, 3, 2, 1, 0));

    // AllRanks gives the ranks in the order of the list. The two entries with 10 points take ranks
    // 0 and 1, and the other three move behind them in their old order: 4, then 3, then 1.
    players[0].score = players[2].score = 10;
    players[0].ts = players[2].ts;
    EXPECT_THAT(Ranking::AllRanks(players), ElementsAre(0, 4, 1, 3, 2));
    EXPECT_TRUE(Ranking::Sorted(players)[1].you);
    EXPECT_EQ(Ranking::RankOf(players[2], players, Ranking::By::ShownScore), 0);
    EXPECT_EQ(Ranking::RankOf(players[2], players, Ranking::By::LiveScore), 2);
}

} // namespace

} // namespace quillrun
