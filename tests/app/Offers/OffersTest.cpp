/*
 * Follows timed offers through activation, sale, purchase and pause, and checks what their stored
 * records and remote settings may do to them. An offer's state is fetched by name from the
 * controller, the clock is moved by hand, and UpdateOffersState is called again so that the
 * controller notices the new time. Settings have to be tuned before the model starts, whereas a
 * stored record is read when an OfferState is built.
 */
#include "app/Offers/OffersController.h"
#include "app/Offers/OffersSettings.h"
#include "helpers/Localization/LocalizationManager.h"
#include "tests/app/ModelTest.h"

namespace quillrun {
namespace {

class OffersTest : public ModelTest {
protected:
    static OffersController& offers() { return OffersController::Instance(); }
    // Only for offers known to have a state: the pointer is null for an offer without one.
    static OfferState& offer(std::string_view name) { return *offers().GetOfferState(name); }
};

TEST_F(OffersTest, AnOfferCyclesThroughItsStepsAndPauses) {
    constexpr auto Name = OfferName::RemoveAds;
    StartPastTutorial();
    offers().UpdateOffersState(2);
    EXPECT_FALSE(offers().IsOfferAvailableForShop(Name));
    offers().UpdateOffersState(3);
    EXPECT_FALSE(offers().IsOfferAvailableForPopup(Name));
    for (const auto& [step, pause] : {std::pair{0, 1800}, {1, 10800}, {2, 864000}, {3, 1800}, {0, 1800}}) {
        EXPECT_EQ(offer(Name).productIndex(), step);
        Skip(28799);
        EXPECT_TRUE(offers().IsOfferAvailableForShop(Name));
        offer(Name).RedeemOffer();
        EXPECT_FALSE(offers().IsOfferAvailableForShop(Name));
        // The pause must be exceeded, not just reached: after 1800 seconds the offer is still
        // inactive, and one second more starts the next step. The top of the loop then checks that
        // step, with 3 leading back to 0.
        Skip(pause);
        offers().UpdateOffersState(3);
        EXPECT_FALSE(offer(Name).isActive());
        Skip(1);
        offers().UpdateOffersState(3);
    }
}

TEST_F(OffersTest, ThePopupRestsForAnHourOrUntilTheNextLaunch) {
    constexpr auto Name = OfferName::BoostersPacks;
    StartPastTutorial();
    offer(Name).StartFirstStep();
    offer(Name).MarkAsShown();
    EXPECT_EQ(Preferences::current().GetString("offer.boosters_packs"),
              fmt::format(R"({{"stepIndex":0,"startTimestamp":{0},"firstActivationTrigger":12,)"
                          R"("lastShowTimestamp":{0},"purchased":false}})",
                          now()));
    Skip(3599);
    EXPECT_FALSE(offers().IsOfferAvailableForPopup(Name));
    // Here the limit itself is enough: the popup is available at exactly 3600 seconds.
    Skip(1);
    EXPECT_TRUE(offers().IsOfferAvailableForPopup(Name));
    offer(Name).MarkAsShown();
    // No time passes, so it is the new launch that ends the rest, not the clock.
    Relaunch();
    EXPECT_TRUE(offers().IsOfferAvailableForPopup(Name));
}

TEST_F(OffersTest, ADamagedRecordStillNamesAStep) {
    StartModel();
    const OfferState sound = offer(OfferName::RemoveAds);
    // An index of 5 comes back as 1, as it would by wrapping round four steps. A negative index
    // and a record cut short both give step 0.
    for (const auto& [record, step] :
         {std::pair{R"({"stepIndex":5})", 1}, {R"({"stepIndex":-3})", 0}, {"{\"stepIndex\":2", 0}}) {
        Preferences::current().SetString("offer.remove_ads", record);
        EXPECT_EQ(OfferState(sound.offerData(), *OffersSettings::OfferDefaultSettings(OfferName::RemoveAds))
                      .stepIndex,
                  step);
    }
}

TEST_F(OffersTest, OnlyAnOfferWithATimedLookHasAState) {
    // A blank setting removes the offer, while unreadable text leaves the defaults in force. Step
    // 9 leaves UnlockMasks without a state, and BoostersPacks starts at 2 although 3 is listed
    // first.
    Tune(R"({"offer_remove_ads_settings":" ","offer_unlock_masks_settings":"{\"steps\":[{\"index\":9}]}",
             "offer_unlock_stages_settings":"{oops","offer_boosters_packs_settings":
             "{\"steps\":[{\"index\":3},{\"index\":2}]}"})");
    StartModel();
    EXPECT_FALSE(offers().HasOfferState(OfferName::RemoveAds) ||
                 offers().GetOfferState(OfferName::UnlockMasks));
    EXPECT_EQ(offer(OfferName::UnlockStages).firstActivationTrigger, 10);
    EXPECT_EQ(offer(OfferName::BoostersPacks).productIndex(), 2);
}

TEST_F(OffersTest, EveryShippedStepHasItsTexts) {
    StartModel();
    const LocalizationManager& texts = LocalizationManager::Instance();
    ASSERT_EQ(OffersSettings::Instance().offersData.size(), 4u);
    for (const OfferData& look : OffersSettings::Instance().offersData) {
        for (const OfferStep& step : look.steps) {
            EXPECT_TRUE(texts.HasKey(step.headerKey)) << step.headerKey;
            for (const auto* perks : {&look.perks, &step.perks}) {
                for (const OfferPerk& perk : *perks)
                    EXPECT_TRUE(perk.icon && texts.HasKey(perk.descriptionKey)) << perk.descriptionKey;
            }
        }
    }
}

} // namespace
} // namespace quillrun
