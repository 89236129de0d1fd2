/*
 * Checks the tutorial's overlay, which leaves one button of a popup usable, and the hands and
 * lessons shown during a run. The overlay tests share a fixture that opens a popup with two
 * buttons, notes where one of them rests and lifts it. They then press, hide or change state and
 * look at the recorded clicks, the popup and the button's place. The gameplay test needs no popup
 * and builds its tutorial on a canvas of its own.
 */
#include "app/UI/Shell/TutorialGameplayController.h"
#include "app/UI/Shell/TutorialHandController.h"
#include "app/UI/Shell/TutorialOverlayController.h"
#include "tests/app/UI/Popups/TestPopup.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

using testing::ElementsAre;

class TutorialOverlayTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        popup = TestPopup::Open(diary, [this](const PopupFrame& frame) {
            other = AddFilledButton(frame.panel, "Other", "str.play");
            slot = AddBox(frame.panel, 100, 20);
            lifted = AddOutlinedButton(*slot, "Lifted", "str.play").Fill();
        });
        for (const auto& button : {other, lifted})
            button->OnClick(*button, [this, button] { clicks.push_back(button->node().name()); });
        Settle();
        // Read after the popup has settled and before the overlay is shown, because the tests
        // compare the button's later place with it exactly.
        home = lifted->node().worldRect();
        shell().ShowTutorialOverlay(&lifted->node(), true, {0, -9});
        RunSeconds(1);
    }

    static bool overlayExists() { return Scene::Find<TutorialOverlayController>() != nullptr; }

    TestPopup::Diary diary;
    std::vector<std::string> clicks;
    Ref<TestPopup> popup;
    Ref<Node> slot;
    Ref<ButtonExt> other;
    Ref<ButtonExt> lifted;
    Rect home;
};

TEST_F(TutorialOverlayTest, OnlyTheLiftedButtonCanBePressedAndItComesBackAfterwards) {
    EXPECT_EQ(lifted->node().worldRect(), home);
    EXPECT_FALSE(other->node().Get<Button>()->FindTouchPoint());
    Tap("Lifted");
    Press(Key::Escape);
    // Of these keys and the Escape before them, only A has an effect. Together with the tap it
    // makes the two recorded clicks, both on the lifted button.
    for (const PadButton key : {PadButton::B, PadButton::Up, PadButton::A})
        Press(key);
    RunSeconds(0.2f);
    EXPECT_THAT(clicks, ElementsAre("Lifted", "Lifted"));
    EXPECT_FALSE(popup->closed());

    int callbacks = 0;
    EXPECT_TRUE(shell().HideTutorialOverlay([&] { ++callbacks; }));
    // The overlay is already on its way out, so the second call is refused and its callback is
    // dropped: the count ends at 1, not 2.
    EXPECT_FALSE(shell().HideTutorialOverlay([&] { ++callbacks; }));
    RunSeconds(0.4f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(lifted->node().parent(), slot.get());
    EXPECT_EQ(lifted->node().worldRect(), home);
    EXPECT_EQ(focused(), "Other");
}

TEST_F(TutorialOverlayTest, BackDuringTheFadeToTheNextStepDoesNotCloseThePopupUnderIt) {
    // The next step is shown from the callback of the hiding one, so the Escape below arrives
    // between two overlays, when the popup is the nearest thing it could close.
    shell().HideTutorialOverlay([this] { shell().ShowTutorialOverlay(&other->node(), true, {}); });
    Press(Key::Escape);
    RunSeconds(2);
    EXPECT_TRUE(popup);
}

TEST_F(TutorialOverlayTest, ItGoesWhenAChangeOfStateTakesItsPopup) {
    shell().ChangeGameState(GameState::Undefined, ChangeScreenAnimation::None);
    RunSeconds(1);
    EXPECT_FALSE(overlayExists());
}

using TutorialGameplayTest = ShellTest;

TEST_F(TutorialGameplayTest, EachStepShowsItsOwnHands) {
    Node& hud = AddCanvas(Node::Create(), SortingOrder::Screen);
    auto& tutorial = Instantiate(hud, TutorialGameplayTemplate, At::BottomRight, Vec2{-20, 20});
    const auto hands = [&] { return tutorial.node().GetAllInChildren<TutorialHandController>(); };
    const auto lesson = [&] { return tutorial.node().GetInChildren<TextLocalizable>()->localizableKey(); };

    int seen = 0;
    // The lesson follows the saved tutorial step, so the step is advanced at the end of each pass,
    // after its text has been checked. FadeIn must also report back once per pass, which makes 4.
    for (const char* key : {"swipeRight", "swipeUp", "swipeLeft", "swipeDown"}) {
        tutorial.FadeIn([&] { ++seen; });
        RunSeconds(0.6f);
        ASSERT_EQ(hands().size(), 1u);
        EXPECT_EQ(lesson(), std::string("str.tutorial.") + key);
        data().IncrementTutorialStep();
    }
    EXPECT_EQ(seen, 4);

    while (data().tutorialStep() < TutorialStep::UseShield)
        data().IncrementTutorialStep();
    for (const auto& [language, side] : {std::pair("english", 1.0f), std::pair("arabic", -1.0f)}) {
        data().setCurrentLanguage(language);
        // Called again after each change of language, it must replace the hands and not add to
        // them: there are still two, and the last one moves from x 61 to -61 for Arabic.
        tutorial.ActivateHand();
        RunSeconds(0.6f);
        ASSERT_EQ(hands().size(), 2u);
        EXPECT_EQ(hands().back()->node().position().x, side * 61);
    }

    tutorial.FadeOut();
    RunSeconds(0.4f);
    EXPECT_FALSE(tutorial.node().activeSelf());
}

} // namespace
} // namespace quillrun
