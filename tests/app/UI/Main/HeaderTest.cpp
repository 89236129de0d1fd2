/*
 * Drives the main screen's header through its timed changes: coins flying into the piggy bank,
 * energy and the free chest counting down, the level climbing. The tests prepare the save first,
 * then either call Arrive for the whole screen or build a single block on its own canvas, and read
 * the outcome from labels, badges and played sounds. Two tests check static functions alone and
 * need no shell.
 */
#include "app/UI/Kit/Countdown.h"
#include "app/UI/Kit/Frames.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Main/Header/BlockEnergyController.h"
#include "app/UI/Main/Header/BlockHeaderController.h"
#include "app/UI/Main/Header/BtnFreeChestController.h"
#include "app/UI/Main/Header/ButtonPiggyBank.h"
#include "app/UI/Popups/NewLevelController.h"
#include "engine/UI/Label.h"
#include "tests/app/UI/Main/MainScreenTest.h"

namespace quillrun {
namespace {

using HeaderTest = MainScreenTest;

TEST(ShortValue, KeepsAboutThreeDigits) {
    // The unit and the decimals are chosen before rounding: 99'999 is 99.999 thousands, so it
    // keeps one decimal and reads 100.0, and 999'999 stays in thousands as 1000.
    const std::pair<int, std::string> cases[] = {
        {-5'000, "-5000"},   {999, "999"},          {1'000, "1.00|K"},
        {12'345, "12.3|K"},  {99'999, "100.0|K"},   {123'456, "123|K"},
        {999'999, "1000|K"}, {2'500'000, "2.50|M"}, {2'147'483'647, "2.15|B"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(BlockHeaderController::ConvertValue(value).text(), text);
}

TEST(PiggyShower, RefusesTheShareThatOverflows) {
    using Shower = ButtonPiggyBank::Shower;
    // From 4'000 to 6'000 under a limit of 5'000 only half of the gain fits, so 5 coins of 10. A
    // bank already over its limit takes none, and no gain at all still gives one coin.
    EXPECT_EQ(ButtonPiggyBank::ShowerFor(4'000, 6'000, 5'000), (Shower{10, 5}));
    EXPECT_EQ(ButtonPiggyBank::ShowerFor(0, 160, 5'000), (Shower{3, 3}));
    EXPECT_EQ(ButtonPiggyBank::ShowerFor(5'500, 5'510, 5'000), (Shower{1, 0}));
    EXPECT_EQ(ButtonPiggyBank::ShowerFor(70, 70, 5'000), (Shower{1, 0}));
}

TEST_F(HeaderTest, ARunsCoinsFlyIntoThePiggyBankOnce) {
    data().IncrementPiggyCoins(data().piggyCoinsMax());
    Arrive();
    EXPECT_EQ(ButtonNamed("PiggyBank").badgeValue(), 0);
    RunSeconds(2);
    EXPECT_EQ(ButtonNamed("PiggyBank").badgeValue(), -1);
    EXPECT_EQ(platform.audio().CountPlayed("ui/coin"), 10);
    EXPECT_FALSE(data().animatePiggyBank());
}

TEST_F(HeaderTest, EnergyComesBackWhenItsCountdownEnds) {
    progress().energyCount = data().energyMaxValue() - 1;
    // Leaves three seconds of the cooldown, so that the 4.5 seconds run below pass its end.
    progress().energyTimestamp = static_cast<int>(platform.clock().utcNow()) - data().energyCooldown() + 3;
    Node& block = Instantiate([](Node& root) -> Node& { return AddEnergyBlock(AddCanvas(root, 0)); });
    ASSERT_TRUE(block.GetInChildren<Countdown>());
    RunSeconds(4.5f);
    EXPECT_FALSE(block.GetInChildren<Countdown>());
    EXPECT_EQ(block.GetInChildren<Label>()->text(), std::to_string(data().energyMaxValue()));
}

TEST_F(HeaderTest, TheFreeChestButtonCountsDownOnceTheChestIsTaken) {
    Node& node = Instantiate([](Node& root) -> Node& { return AddFreeChestButton(AddCanvas(root, 0)); });
    const ButtonExt& button = *node.Get<ButtonExt>();
    RunFrames(2);
    EXPECT_EQ(button.badgeValue(), -1);
    data().RedeemFreeChest();
    // No frame runs after the chest is taken, so the badge has to go within that call.
    EXPECT_EQ(button.badgeValue(), 0);
    const std::string shown = button.label()->text();
    RunSeconds(1.5f);
    EXPECT_THAT(button.label()->text(), testing::AllOf(testing::HasSubstr(":"), testing::Ne(shown)));
}

TEST_F(HeaderTest, ALongFrameThatCrossesTwoLevelsEndsOnTheLevelReached) {
    data().ProcessArcadeResults(3'600, 0);
    ASSERT_EQ(data().playerLevel(), 3);
    Arrive();
    // A hitch once the count has begun. The engine gives no frame more than 1/30 s, so the count still climbs
    // one level a frame and catches up with the score.
    const ProgressBar& bar = *Ref(Find("Level").GetInChildren<ProgressBar>());
    ASSERT_TRUE(RunUntil([&] { return bar.fillAmount() > 0; }));
    engine->RunFrame(3);
    int shown = 0;
    // Allows for three popups though two are due, so that one too many is counted and fails the
    // test.
    for (; shown < 3 && PopupOpens<NewLevelController>(); ++shown)
        PlayPopupOut();
    EXPECT_EQ(shown, 2);
    RunSeconds(1);
    EXPECT_EQ(Find("Level").GetInChildren<Label>()->text(), "3");
}

} // namespace
} // namespace quillrun
