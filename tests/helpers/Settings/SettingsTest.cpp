/*
 * Checks the settings read from JSON assets and the values that choose between platforms and
 * between development and production. Two tests start an engine of their own over a temporary
 * folder, so that the asset written there, or its absence, decides the outcome.
 */
#include "helpers/Settings/CrossPlatformValue.h"
#include "helpers/Settings/DebugSettings.h"
#include "helpers/Settings/GameIds.h"
#include "helpers/Settings/GameSettings.h"
#include "helpers/Settings/Palette.h"
#include "helpers/Settings/RateUsSettings.h"
#include "tests/support/EngineTest.h"

#include <fstream>

namespace quillrun {
namespace {

using SettingsTest = EngineTest;

// The colours stand both in the asset and in the palette's constants, so a change to one has to be
// repeated in the other.
TEST_F(SettingsTest, ShippedAssetsAgreeWithThePaletteAndTheBuild) {
    EXPECT_EQ(GameSettings::yellowColor(), Palette::Yellow);
    EXPECT_EQ(GameSettings::purpleColor(), Palette::Purple);
    EXPECT_EQ(GameSettings::greenColor(), Palette::Green);
    EXPECT_EQ(GameSettings::rareColor(), Palette::Rare);
    EXPECT_EQ(GameSettings::epicColor(), Palette::Epic);
    EXPECT_EQ(GameSettings::legendaryColor(), Palette::Legendary);
    EXPECT_TRUE(GameSettings::blinkAnimationMaterial());
    EXPECT_THAT(RateUsSettings::storeLink(),
                testing::AnyOf(testing::IsEmpty(), testing::StartsWith("https://")));
    EXPECT_TRUE(DebugSettings::DoesInstanceExist() && GameIds::DoesInstanceExist());
}

TEST(SettingsAsset, AMissingOrBrokenOneGivesDefaultsAndIsReportedOnce) {
    const TemporaryFolder resources;
    // The unknown key spoils the whole file: the scale reads as its default 1 below, not as the 2
    // written beside it.
    std::ofstream(resources.path() / "GameSettings.json") << R"({"_tabletScale":2,"_typo":1})";
    LogRecorder log;
    HeadlessPlatform platform({.resourceFolder = resources.path()});
    const Engine engine(platform);

    // Asking whether the asset exists neither logs nor counts as the first use; the warning comes
    // with the first Instance().
    EXPECT_FALSE(GameIds::DoesInstanceExist());
    EXPECT_TRUE(log.lines().empty());
    // Both calls give the same default object, and the second adds no further line to the log.
    EXPECT_EQ(&GameIds::Instance(), &GameIds::Instance());
    EXPECT_THAT(log.lines(), testing::ElementsAre("No instance of GameIds found, using default values"));

    EXPECT_EQ(GameSettings::tabletScale(), 1);
    EXPECT_TRUE(log.TakeError("\"GameSettings.json\": _typo"));
}

TEST(SettingsAsset, TheRateUsPageIsTheGoogleStoresWhateverTheOthersSay) {
    const TemporaryFolder resources;
    // All three entries differ, so the result tells which one was picked. The default stays
    // readable through its own accessor.
    std::ofstream(resources.path() / "RateUsSettings.json")
        << R"({"_storeLink":{"ios":"https://a","google":"https://g","Default":"https://d"}})";
    HeadlessPlatform platform({.resourceFolder = resources.path()});
    const Engine engine(platform);
    EXPECT_EQ(RateUsSettings::storeLink(), "https://g");
    EXPECT_EQ(RateUsSettings::Instance().storeLink_default(), "https://d");
}

TEST(CrossPlatformValue, AutomaticallyFollowsTheBuild) {
    CrossPlatformFlag flag;
    flag.activeIdType = ActiveIdType::Automatically;
    // The development flag alone is set, so the automatic choice yields true just in a debug
    // target, and production yields false everywhere.
    flag.devAndroid = true;
    EXPECT_EQ(flag.value(), CrossPlatformFlag::IsDebugTarget());
    flag.activeIdType = ActiveIdType::Production;
    EXPECT_FALSE(flag.value());
}

TEST(CrossPlatformValue, AnEmptyDevelopmentIdFallsBackToProduction) {
    CrossPlatformID id;
    // The development id is still empty here, so the production one is used. Once "trial" is set
    // it wins, but it never reaches the production choice.
    id.activeIdType = ActiveIdType::Development;
    id.android = "live";
    EXPECT_EQ(id.value(), "live");
    id.devAndroid = "trial";
    EXPECT_EQ(id.value(), "trial");
    id.activeIdType = ActiveIdType::Production;
    EXPECT_EQ(id.value(), "live");
}

} // namespace
} // namespace quillrun
