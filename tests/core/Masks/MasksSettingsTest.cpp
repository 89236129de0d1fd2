/*
 * Tests mask and powerup catalogues made up for the purpose, put in place through Override so that
 * the shipped ones do not matter. The season tests move the platform's clock, while the upgrade
 * tests lay tuned JSON over the formulas of the settings in force. Those settings must be
 * overridden before a MaskUpgradeData is built from JSON, as it takes from them whatever the JSON
 * does not replace.
 */
#include "core/Masks/MasksSettings.h"

#include "core/Constants/GameplayConstants.h"
#include "core/Powerups/PowerupsSettings.h"
#include "tests/support/EngineTest.h"

#include <limits>

namespace quillrun {
namespace {

using MasksSettingsTest = EngineTest;

TEST_F(MasksSettingsTest, TheNewYearMaskIsListedByTheMonthOfTheLaunch) {
    constexpr double FirstOfDecember = 1'764'547'200;
    const MasksSettings catalogue{.masksDataList = {{.id = 0},
                                                    {.disabled = true, .id = 1},
                                                    {.id = 2, .type = MaskType::NewYearSpecial},
                                                    {.id = 3, .productIds = {"a", "b"}}}};
    MasksSettings::Override(catalogue);
    // Masks 0 and 3 count; the disabled one and the New Year one do not. The New Year id is still
    // known while its mask is unlisted.
    EXPECT_EQ(MasksSettings::masksCount(), 2);
    EXPECT_EQ(MasksSettings::FindMaskData("b")->id, 3);
    EXPECT_EQ(MasksSettings::newYearMaskId(), 2);

    platform.clock().setUtcNow(FirstOfDecember);
    // Moving the clock is not enough: the season is settled at launch, so the mask appears only
    // after the restart. The list is then 0, 2, 3, which puts mask 3 at index 2.
    EXPECT_FALSE(MasksSettings::FindMaskData(2));
    RestartEngine();
    MasksSettings::Override(catalogue);
    EXPECT_TRUE(MasksSettings::FindMaskData(2));
    EXPECT_EQ(MasksSettings::MaskIndexInShop(3), 2);
}

TEST_F(MasksSettingsTest, TheNewYearDecorationLastsThroughDecemberOfTheDevicesCalendar) {
    // Three hours east of Greenwich.
    platform.clock().setUtcOffset(3 * 3600);
    // Midnight comes three hours earlier there: 1'764'547'200 - 10'800.
    constexpr double LocalFirstOfDecember = 1'764'536'400;
    constexpr double LocalFirstOfJanuary = LocalFirstOfDecember + 31 * 86'400;
    for (const auto& [utc, inSeason] : {std::pair{LocalFirstOfDecember - 1, false},
                                        {LocalFirstOfDecember, true},
                                        {LocalFirstOfJanuary - 1, true},
                                        {LocalFirstOfJanuary, false}}) {
        platform.clock().setUtcNow(utc);
        EXPECT_EQ(GameplayConstants::isNewYearDecorationAvailable(), inSeason) << utc;
    }
}

TEST_F(MasksSettingsTest, AMaskWithoutAColourOfItsOwnTakesTheGameplayYellow) {
    GameplayConstants constants = GameplayConstants::Instance();
    constants.yellowColor = Color::FromBytes(250, 200, 10);
    GameplayConstants::Override(constants);
    const Color own = Color::FromBytes(10, 20, 30);
    EXPECT_EQ(MaskData().mainColor(), constants.yellowColor);
    EXPECT_EQ((MaskData{.customColor = true, .color = own}.mainColor()), own);
}

TEST_F(MasksSettingsTest, TuningReplacesOnlyTheValuesAboveZero) {
    MasksSettings settings;
    // In order: the highest level that counts, then base and step for cards, then base and step
    // for coins. The cast assigns the formulas alone, so the feature increment is set separately.
    static_cast<UpgradeFormulas&>(settings.upgradeData) = {10, 5, 5, 100, 10};
    settings.upgradeData.featureIncrement = 0.1f;
    MasksSettings::Override(settings);

    const MaskUpgradeData tuned(R"({"cardsBase":0,"cardsStep":15,"coinsBase":-1,"coinsStep":50})");
    // The zero leaves the card base at 5, so level 2 needs 5 + 2 * 15 = 35. Level 14 counts as 10,
    // which costs 100 + 10 * 50 = 600 and gives a feature increment of 10 * 0.1 = 1.
    EXPECT_EQ(tuned.CardsTarget(2), 35);
    EXPECT_EQ(tuned.UpgradeCost(14), 600);
    EXPECT_FLOAT_EQ(tuned.FeatureIncrement(14), 1);
    // JSON that cannot be parsed changes nothing: 100 + 1 * 10 = 110.
    EXPECT_EQ(MaskUpgradeData("{broken").UpgradeCost(1), 110);
}

TEST_F(MasksSettingsTest, ATunedStepTooLargeForAnIntLeavesThePriceAtTheLargestInt) {
    MasksSettings settings;
    static_cast<UpgradeFormulas&>(settings.upgradeData) = {9, 10, 5, 100, 10};
    MasksSettings::Override(settings);

    const MaskUpgradeData tuned(R"({"cardsStep":300000000,"coinsStep":300000000})");
    // 100 + 7 * 300'000'000 still fits an int; one more level would make 2'400'000'100, past the
    // limit of 2'147'483'647.
    EXPECT_EQ(tuned.UpgradeCost(7), 2'100'000'100);
    EXPECT_EQ(tuned.UpgradeCost(8), std::numeric_limits<int>::max());
    EXPECT_EQ(tuned.CardsTarget(9), std::numeric_limits<int>::max());
}

TEST_F(MasksSettingsTest, APowerupLastsLongerWithEachLevel) {
    PowerupsSettings::Override({.powerupsInfo = {{PowerupType::Magnet, 5, 1.5f}}});
    // 5 + 3 * 1.5 = 9.5. Freeze is not in the list and so has no effect at all.
    EXPECT_FLOAT_EQ(PowerupsSettings::PowerupEffect(PowerupType::Magnet, 3), 9.5f);
    EXPECT_EQ(PowerupsSettings::PowerupEffect(PowerupType::Freeze, 3), 0);
}

} // namespace
} // namespace quillrun
