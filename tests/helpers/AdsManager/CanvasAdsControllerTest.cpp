/*
 * Drives the canvas that imitates adverts through simulated seconds, and checks the texts on its
 * labels and the events it raises. Those events belong to the class and not to the instance, so
 * each test subscribes with its own canvas as the owner.
 */
#include "helpers/AdsManager/CanvasAdsController.h"

#include "engine/Scene/Instantiate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using testing::ElementsAre;

struct CanvasAdsControllerTest : EngineTest {
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Label* label : ads.node().GetAllInChildren<Label>())
            texts.push_back(label->text());
        return texts;
    }

    CanvasAdsController& ads = Instantiate(CanvasAdsTemplate);
};

TEST_F(CanvasAdsControllerTest, AnImitatedVideoCountsDownToOneReward) {
    int rewards = 0;
    CanvasAdsController::OnReceivedReward.Subscribe(ads, [&] { ++rewards; });
    ads.Initialize(0.1f, true);
    ads.ShowRewarded("Shop");
    RunSeconds(1.5f);
    // ElementsAre compares the whole list in order, so a label left over from another advert would
    // fail this too.
    EXPECT_THAT(Texts(), ElementsAre("REWARDED", "2"));
    RunSeconds(3);
    EXPECT_THAT(Texts(), ElementsAre("REWARDED", "Reward Received"));
    EXPECT_EQ(rewards, 1);

    ads.HideFullscreenAd();
    ads.ShowBanner();
    EXPECT_THAT(Texts(), ElementsAre("BANNER"));
}

TEST_F(CanvasAdsControllerTest, AnAdvertThatDoesNotLoadCanBeClosedAfterAWhile) {
    std::string closed;
    CanvasAdsController::OnClosePressed.Subscribe(ads, [&](AdsType, const std::string& at) { closed = at; });
    ads.Initialize(0.1f, false);
    ads.ShowInterstitial("ShopOpen");
    // No button exists after 4.9 seconds and one does after 5.1, which brackets the wait at about
    // five seconds. The name given to ShowInterstitial must come back with the press.
    RunSeconds(4.9f);
    EXPECT_FALSE(ads.node().GetInChildren<Button>());
    RunSeconds(0.2f);
    platform.input().Tap(ads.node().GetInChildren<Button>()->FindTouchPoint().value());
    RunFrames(3);
    EXPECT_EQ(closed, "ShopOpen");
}

} // namespace
} // namespace quillrun
