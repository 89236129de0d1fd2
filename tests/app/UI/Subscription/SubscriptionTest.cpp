#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Subscription/PaymentPopups.h"
#include "app/UI/Subscription/SubscriptionNewController.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

class SubscriptionTest : public ShellTest {
protected:
    SubscriptionNewController& Open(SubscriptionScreen screen) {
        SubscriptionNewController& subscription = Instantiate(SubscriptionNewTemplate);
        subscription.StartAtScreen(screen, SubscriptionPurchasePlacement::ApplicationShop, "test");
        EXPECT_TRUE(RunUntil([] { return shell().touchesEnabled(); }, 5));
        return subscription;
    }
};

TEST_F(SubscriptionTest, ThePlansGiveWayToPremiumAndThenTheScreenCloses) {
    int opened = 0;
    int closed = 0;
    SubscriptionNewController::OnSubscriptionOpened.Subscribe(shell(), [&] { ++opened; });
    SubscriptionNewController::OnSubscriptionClosed.Subscribe(shell(), [&] { ++closed; });
    const Ref<SubscriptionNewController> subscription = Open(SubscriptionScreen::InGameSubscription);
    EXPECT_TRUE(SubscriptionNewController::isShowing());
    EXPECT_EQ(opened, 1);

    Press(Key::Escape);
    ASSERT_TRUE(RunUntil(
        [&] {
            return subscription->activePage() == SubscriptionScreen::NoSubscription &&
                   shell().touchesEnabled();
        },
        5));
    EXPECT_TRUE(SubscriptionNewController::isShowing());
    Press(Key::Escape);
    ASSERT_TRUE(RunUntil([&] { return !subscription; }, 5));
    EXPECT_FALSE(SubscriptionNewController::isShowing());
    EXPECT_EQ(closed, 1);
}

TEST_F(SubscriptionTest, EscapeDoesNothingDuringTheOnboarding) {
    const Ref<SubscriptionNewController> subscription = Open(SubscriptionScreen::Onboarding);
    Press(Key::Escape);
    RunSeconds(1);
    ASSERT_TRUE(subscription);
    EXPECT_EQ(subscription->activePage(), SubscriptionScreen::Onboarding);
}

TEST_F(SubscriptionTest, TheOnboardingLeadsPageByPageToTheOffer) {
    const Ref<SubscriptionNewController> subscription = Open(SubscriptionScreen::Onboarding);
    const auto* tutor = subscription->node().Find("Onboarding")->Get<SubscriptionTutorPage>();
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(tutor->pageIndex(), page);
        Tap("Next");
        ASSERT_TRUE(RunUntil([] { return shell().touchesEnabled(); }, 5));
    }
    EXPECT_EQ(subscription->activePage(), SubscriptionScreen::StartSubscription);
}

TEST_F(SubscriptionTest, APeriodIsChosenOneAtATime) {
    const Ref<SubscriptionNewController> subscription = Open(SubscriptionScreen::InGameSubscription);
    Node& page = *subscription->node().Find("InGameSubscription");
    page.Find("Year")->Get<ButtonExt>()->onClick().Raise();
    EXPECT_EQ(page.Get<SubscriptionInGamePage>()->selectedIndex(), 2);
    EXPECT_EQ(page.Find("Year")->Get<ButtonExt>()->state(), ButtonExtState::Selected);
    EXPECT_EQ(page.Find("Week")->Get<ButtonExt>()->state(), ButtonExtState::Normal);
}

TEST_F(SubscriptionTest, RenewOpensThePlansAndClosesThePopup) {
    GameStateController::InstantiatePopup(RenewSubscriptionPopupTemplate, "test");
    Settle();
    const Ref<Node> popup = shell().topPopup();
    ASSERT_TRUE(popup);
    Tap("Renew");
    ASSERT_TRUE(RunUntil([&] { return !popup; }, 3));
    const auto* subscription = Scene::Find<SubscriptionNewController>();
    ASSERT_TRUE(subscription);
    EXPECT_EQ(subscription->activePage(), SubscriptionScreen::InGameSubscription);
    EXPECT_TRUE(SubscriptionNewController::isShowing());
}

} // namespace
} // namespace quillrun
