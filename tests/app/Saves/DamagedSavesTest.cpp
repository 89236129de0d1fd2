/*
 * Damages a complete save one value at a time and plays on with each result that still parses. The
 * save is swapped into the running model, validated, and put through a short sitting that touches
 * many systems; it is then written out, parsed and validated again. The sitting asserts nothing
 * itself: it is there to make the model work on the damaged values, while the checks concern the
 * stored text.
 */
#include "tests/app/Saves/DamagedSaves.h"

#include "app/Missions/MissionsManager.h"
#include "app/Saves/SaveText.h"
#include "engine/Core/Random.h"
#include "tests/app/ModelTest.h"

namespace quillrun {
namespace {

class DamagedSavesTest : public ModelTest {
protected:
    /// What a player may do in a few minutes, in as many corners of the model as are reached from here.
    void PlaySitting() {
        data().UpdateEnergyCount();
        data().MaskFeatures(data().activeMaskId());
        data().UpdateIdleIncomeState();
        data().DoubleIdleIncome();
        data().RedeemIdleIncome();
        if (const std::optional<BoosterPack> pack = data().GenerateBoosterPack())
            data().RedeemBoosterPack(*pack);
        data().RedeemFreeChest();
        data().RedeemChest();
        data().RouletteContent(true, nullptr, false);
        data().ChangeCoinsCountBy(-10, "", "", true);
        data().ChangeSkipitsCountBy(-1, "", true);
        data().ChangeShieldsCountBy(-1, "", true);
        if (data().dailyVideoCoinsAvailable())
            data().DailyVideoCoinsIncrease();
        data().ClaimPiggyBank("", "");
        data().UpdateLocalOfferState();

        MissionsManager& missions = MissionsManager::Instance();
        missions.UpdateState();
        missions.ClaimMission(0, 0);
        missions.ClaimReward(0);
        missions.ClaimChestReward();

        // The stage comes from the save, so a damaged index reaches the run too. Each run has to
        // be closed by ProcessGameFinish before the next begins.
        BeginRun(GameplayType::Arcade, data().activeArcadeStage());
        run().score = run().distance = run().dots = run().dstBat = 3;
        data().ProcessPlayerRevive(ReviveType::Soft);
        data().ProcessGameFinish(GameplayResult::Lose);
        BeginRun(GameplayType::Story, data().activeStoryStage());
        run().stars = run().dots = 1;
        data().ProcessGameFinish(GameplayResult::Win);

        data().UpdateMasksToVisit();
        data().UpdatePowerupsToVisit();
        data().UpdateShopItemsToVisit();
        data().UpdateEventsToVisit();
        engine->SetFocus(false);
        engine->SetFocus(true);
        RunFrames();
    }
};

TEST_F(DamagedSavesTest, WhateverLoadsCanBePlayedAndIsStoredInAFormThatLoads) {
    StartPastTutorial();
    const auto play = [this](const std::string& text) {
        // A text that is refused outright counts as not played, which is a valid outcome here.
        std::optional<SaveData> damaged = SaveText::Parse(text);
        if (!damaged)
            return false;
        save() = std::move(*damaged);
        save().Validate();
        // As after a cloud read: what the model derives from the save is taken again.
        data().ResetGameFlow();
        data().RestartGameFlow();
        PlaySitting();

        std::optional<SaveData> again = SaveText::Parse(SaveText::From(save()));
        EXPECT_TRUE(again) << text;
        if (again) {
            // Validate may draw at random, for instance to refill missions, so both passes start
            // from the same seed. The second pass must then change nothing.
            Random::Seed(1);
            again->Validate();
            const std::string validated = SaveText::From(*again);
            Random::Seed(1);
            again->Validate();
            EXPECT_EQ(SaveText::From(*again), validated) << text;
        }
        return true;
    };
    // Each field once without its value and once with another that is damaged, in turn.
    int played = 0;
    for (int place = 0; const std::optional<std::string> dropped = DamagedSave(place, std::nullopt);
         ++place) {
        played += play(*dropped);
        // Taking the six values in turn spares a full pass for each: place 1 and place 7 both get
        // "text". A null is a replacement here, not a dropped value.
        const JsonValue& value = DamagedValues[static_cast<std::size_t>(place) % DamagedValues.size()];
        played += play(DamagedSave(place, value).value());
    }
    // Guards against a parser that refuses nearly everything, which would leave the checks above
    // with little to test.
    EXPECT_GT(played, 400);
    EXPECT_TRUE(log.TakeError("Failed Parse SaveData"));
}

} // namespace
} // namespace quillrun
