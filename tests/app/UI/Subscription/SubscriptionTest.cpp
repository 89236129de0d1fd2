/*
 * Drives the subscription screens inside a running shell and checks what a player would notice:
 * which page is up, what Escape and the buttons do, and how the picture and the beckoning hand
 * move. A test opens a screen through the shared fixture, directly or from a popup, then sends it
 * keys, taps or direct handler calls. It then runs frames until a condition holds or a time limit
 * passes. References held across those frames turn false once their object is gone, which is how
 * closing is detected.
 */
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Subscription/PaymentPopups.h"
#include "app/UI/Subscription/SubscriptionAnimation.h"
#include "app/UI/Subscription/SubscriptionButton.h"
#include "app/UI/Subscription/SubscriptionNewController.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "tests/app/UI/ShellTest.h"

#include <set>

namespace quillrun {
namespace {

class SubscriptionTest : public ShellTest {
protected:
    // Returns once touches are enabled, which marks the end of the opening, or after 5 seconds. A
    // timeout is recorded as a failure but does not stop the test, because the ASSERT macros only
    // work in functions returning void.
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
    // Both listeners are attached before Open, since the opened event is raised while the screen
    // starts and a later listener would count 0.
    SubscriptionNewController::OnSubscriptionOpened.Subscribe(shell(), [&] { ++opened; });
    SubscriptionNewController::OnSubscriptionClosed.Subscribe(shell(), [&] { ++closed; });
    const Ref<SubscriptionNewController> subscription = Open(SubscriptionScreen::InGameSubscription);
    EXPECT_TRUE(SubscriptionNewController::isShowing());
    EXPECT_EQ(opened, 1);

    Press(Key::Escape);
    // The page and the touches are both awaited, so that the second Escape is sent only after the
    // page change has finished.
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
    // The index is read before each tap because the third tap, made on page 2, leaves the tutor
    // for the offer.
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
    // Raises the click event itself, so no pointer position is involved. Year is index 2, and
    // choosing it must leave Week unselected.
    page.Find("Year")->Get<ButtonExt>()->onClick().Raise();
    EXPECT_EQ(page.Get<SubscriptionInGamePage>()->selectedIndex(), 2);
    EXPECT_EQ(page.Find("Year")->Get<ButtonExt>()->state(), ButtonExtState::Selected);
    EXPECT_EQ(page.Find("Week")->Get<ButtonExt>()->state(), ButtonExtState::Normal);
}

TEST_F(SubscriptionTest, RenewOpensThePlansAndClosesThePopup) {
    GameStateController::InstantiatePopup(RenewSubscriptionPopupTemplate, "test");
    Settle();
    // Held as a reference so that the wait after the tap can see the popup disappear.
    const Ref<Node> popup = shell().topPopup();
    ASSERT_TRUE(popup);
    Tap("Renew");
    ASSERT_TRUE(RunUntil([&] { return !popup; }, 3));
    const auto* subscription = Scene::Find<SubscriptionNewController>();
    ASSERT_TRUE(subscription);
    EXPECT_EQ(subscription->activePage(), SubscriptionScreen::InGameSubscription);
    EXPECT_TRUE(SubscriptionNewController::isShowing());
}

TEST_F(SubscriptionTest, ThePictureTurnsItsPagesOnlyOnceItHasComeIn) {
    const Ref<SubscriptionNewController> subscription = Instantiate(SubscriptionNewTemplate);
    // Open is not used here: it returns only when touches are on, and by then the picture is
    // already turning, so the still first frame would be missed.
    subscription->StartAtScreen(SubscriptionScreen::StartSubscription, SubscriptionPurchasePlacement::Default,
                                "test");
    const auto* book = subscription->node().Find("StartSubscription")->GetInChildren<SubscriptionAnimation>();
    ASSERT_TRUE(book);
    RunFrames(3);
    EXPECT_FALSE(book->animated());
    EXPECT_EQ(book->frameIndex(), 0);

    ASSERT_TRUE(RunUntil([] { return shell().touchesEnabled(); }, 5));
    EXPECT_TRUE(book->animated());
    // Twenty frames a second over twelve frames: the book comes round again after 0.6 s.
    std::set<int> seen;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Frame 0 is collected first, so twelve distinct frames with the index back at 0 mean
            // one full round and a wrap. The 2 s limit leaves room for three rounds.
            seen.insert(book->frameIndex());
            return seen.size() == 12 && book->frameIndex() == 0;
        },
        2));
    EXPECT_EQ(book->node().Get<Image>()->sprite().name(), Sprite::Frames("offers/boosters")[0].name());
}

TEST_F(SubscriptionTest, AFlipBookWithoutPicturesStandsStill) {
    Node& node = Node::Create();
    node.Add<Image>(Sprite::Named("offers/masks"));
    // With no frames the rate is 0, and Animate must neither advance the index nor replace the
    // sprite the image was created with.
    auto& book = node.Add<SubscriptionAnimation>(std::vector<Sprite>{}, SubscriptionAnimation::Settings{});
    book.Reset();
    EXPECT_EQ(book.animationRate(), 0);
    book.Animate();
    RunSeconds(0.5f);
    EXPECT_EQ(book.frameIndex(), 0);
    EXPECT_EQ(node.Get<Image>()->sprite().name(), "offers/masks");
}

TEST_F(SubscriptionTest, AHandBeckonsAtTheIdleButtonAndAPressStopsIt) {
    const Ref<SubscriptionNewController> subscription = Open(SubscriptionScreen::StartSubscription);
    Node& page = *subscription->node().Find("StartSubscription");
    const Ref<Node> hand = page.Find("Hand");
    auto* button = page.Find("Subscribe")->Get<SubscriptionButton>();
    ASSERT_TRUE(hand && button);
    const auto alpha = [&] { return hand->Get<CanvasGroup>()->alpha(); };
    EXPECT_EQ(alpha(), 0);
    // These waits run one after another, so they also fix the order of the gesture: full fade-in,
    // dip in scale, fade-out.
    ASSERT_TRUE(RunUntil([&] { return alpha() == 1; }, 2));
    ASSERT_TRUE(RunUntil([&] { return hand->scale().x < 1; }, 1));
    ASSERT_TRUE(RunUntil([&] { return alpha() == 0; }, 2));

    // A press holds the button down and sends the hand away; letting go starts the beckoning again.
    ASSERT_TRUE(RunUntil([&] { return alpha() > 0; }, 2));
    // The handlers are called directly and no frame runs before the checks, so the hand must
    // vanish and the button shrink at once.
    button->OnPointerDown({});
    EXPECT_FALSE(button->beckoning());
    EXPECT_EQ(alpha(), 0);
    EXPECT_FLOAT_EQ(page.Find("Subscribe")->Get<ButtonExt>()->content().scale().x, 0.95f);
    button->OnPointerUp({});
    EXPECT_TRUE(button->beckoning());
    EXPECT_FLOAT_EQ(page.Find("Subscribe")->Get<ButtonExt>()->content().scale().x, 1);

    // The hand has to be visible first, otherwise an alpha of 0 after Disable would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return alpha() > 0; }, 2));
    button->Disable();
    EXPECT_FALSE(button->beckoning());
    EXPECT_EQ(alpha(), 0);
    EXPECT_EQ(page.Find("Subscribe")->Get<ButtonExt>()->state(), ButtonExtState::Disabled);
    RunSeconds(1);
    EXPECT_EQ(alpha(), 0);
}

} // namespace
} // namespace quillrun
