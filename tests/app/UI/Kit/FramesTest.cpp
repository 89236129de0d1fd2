/*
 * Checks the frames that hold other widgets: popups, overlays, screens, masks and sliding blocks,
 * along with mirroring and the countdown. Three questions recur: what is drawn at a pixel, whether
 * a button beneath can still be touched, and which callbacks ran and in what order. Language and
 * safe area are shared state that the widgets react to.
 */
#include "app/UI/Kit/ScreenOverlayController.h"
#include "engine/Scene/Instantiate.h"
#include "tests/app/UI/Kit/KitTest.h"

namespace quillrun {
namespace {

using Frames = KitTest;

TEST_F(Frames, PopupIsUnseenUntilItStartsAndOnlyATapBesideThePanelIsOutside) {
    const PopupFrame popup = Instantiate(AddPopupFrame, "Popup");
    AddSolid(AddBox(popup.panel, 40, 40), Color::White());
    int outside = 0;
    popup.outside->onClick.Subscribe(canvas, [&] { ++outside; });
    // Lays the popup out without running a frame, so the black pixel means that it has not
    // started, not that it has no size yet.
    Layouts::Flush();
    EXPECT_EQ(PixelAt({}), Bitmap::Black);
    RunFrames();
    EXPECT_EQ(PixelAt({}), ToPixel(Color::White()));

    Tap({});
    Tap({0, 100});
    EXPECT_EQ(outside, 1);
}

TEST_F(Frames, OverlayCatchesTouchesEvenUnseenAndGoesAfterItsFade) {
    const Button& button = *AddFilledButton(root, "Play", "str.play").node().Get<Button>();
    const Ref overlay = Instantiate(ScreenOverlayTemplate, SortingOrder::Transition);
    std::string calls;
    overlay->FadeIn(false, [&] { calls += "at once"; });
    EXPECT_FALSE(button.FindTouchPoint());

    overlay->FadeIn(true, [&] { calls += ", in"; });
    RunSeconds(0.25f);
    EXPECT_EQ(PixelAt({40, 0}), Bitmap::Black);
    // The callback looks at the Ref when it runs, not when it is passed, so ", out" proves that
    // the overlay was already gone by then.
    overlay->FadeOutAndDestroy(true, [&] { calls += overlay ? ", too early" : ", out"; });
    RunSeconds(0.35f);
    EXPECT_EQ(calls, "at once, in, out");
    EXPECT_TRUE(button.FindTouchPoint());
}

TEST_F(Frames, AScreenWhoseBackdropTakesTouchesCoversWhatLiesBeneath) {
    const Button& button = *AddFilledButton(root, "Play", "str.play").node().Get<Button>();
    const Ref<Node> passing = Instantiate([](Node& screen) -> Node& {
        AddScreenFrame(screen, SortingOrder::Popup);
        return screen;
    });
    Layouts::Flush();
    EXPECT_TRUE(button.FindTouchPoint()) << "a plain wall lets touches through";
    passing->Destroy();
    Instantiate([](Node& screen) -> Node& {
        AddScreenFrame(screen, SortingOrder::Popup, BackdropTouches::Taken);
        return screen;
    });
    RunFrames();
    EXPECT_FALSE(button.FindTouchPoint());
}

TEST_F(Frames, MaskDropsAnInterruptedFadeAndIgnoresFadingOutWhileInactive) {
    const auto mask = AddScreenMask(root);
    int calls = 0;
    mask->FadeIn(0.7f, [&] { ++calls; });
    // Fading out before any frame has run drops the callback of the fade in, which is why the
    // count stays at zero to the end.
    mask->FadeOut();
    RunSeconds(0.4f);
    EXPECT_FALSE(mask.node().active());
    mask->FadeOut([&] { ++calls; });
    RunSeconds(0.4f);
    EXPECT_EQ(calls, 0);
}

TEST_F(Frames, BlocksWaitBeyondTheSafeAreasInsets) {
    platform.display().setSafeArea({0, 30, 486, 774});
    const auto [top, bottom] = Instantiate([](Node& screen) {
        const Widget<> content = AddScreenFrame(screen);
        return std::pair{AddTopBlock(content, 20), AddBottomBlock(content)};
    });
    EXPECT_NEAR(top.node().anchoredPosition().y, 40, 0.01f);
    EXPECT_NEAR(bottom.node().anchoredPosition().y, -90, 0.01f);
    // Both slides are asked for in the same frame; the later one must win and bring the block home
    // to 0.
    bottom->SlideOut();
    bottom->SlideIn();
    RunSeconds(0.3f);
    EXPECT_EQ(bottom.node().anchoredPosition().y, 0);
}

TEST_F(Frames, MirroringCatchesUpWhenShownAndUndoesItself) {
    const auto icon = AddBox(root, 10, 10).Pin(At::Left, 6, 0).Mirrored().Hidden();
    // The icon is inactive while the language changes, so it can only turn round on being shown.
    // Its left edge at -75 is 6 in from a root edge at -81, and mirrored its right edge is at 81 -
    // 6 = 75.
    Speak("arabic");
    icon->SetActive(true);
    EXPECT_EQ(icon->worldRect().max().x, 75);
    Speak("german");
    EXPECT_EQ(icon->worldRect().x, -75);
}

TEST_F(Frames, CountdownReportsTheEndOnce) {
    const auto countdown = AddCountdown(root);
    int left = 61;
    int ends = 0;
    countdown->onElapsed.Subscribe(canvas, [&] { ++ends; });
    countdown->Follow([&] { return left; });
    EXPECT_EQ(countdown->label().text(), "1M 1S");
    // The time jumps from 61 past zero without ever being 0, and stays negative for three frames,
    // yet the end is reported once.
    left = -5;
    RunFrames(3);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace quillrun
