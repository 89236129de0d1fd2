/*
 * Sends touches and wheel turns to a canvas on a headless platform and checks which control
 * answers. Pointer lays out transparent hit targets by their offset from the middle of the screen
 * and gathers one letter for each click, so a single string shows which buttons fired and in what
 * order. Scrolling reuses this with a button inside a clipped list, where the same press can end
 * as a click or as a drag.
 */
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/ColorPicker.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectClip.h"
#include "engine/UI/ScrollView.h"
#include "tests/support/CanvasTest.h"

namespace quillrun {
namespace {

class Pointer : public CanvasTest {
protected:
    static Node& Target(Node& parent, Vec2 size) {
        Node& node = parent.AddChild();
        node.setSize(size);
        node.Add<Image>(Color::Clear()).setHitTarget(true);
        return node;
    }
    Button& AddButton(Node& parent, char letter) {
        Button& button = Target(parent, {40, 20}).Add<Button>();
        button.onClick.Subscribe(canvas, [this, letter] { clicks += letter; });
        return button;
    }

    std::string clicks;
};

TEST_F(Pointer, ClickIsAReleaseOverThePressedButton) {
    AddButton(root, 'a');
    AddButton(root, 'b').node().setAnchoredY(50);
    Press({});
    Release({0, 50});
    Press({});
    Touch(TouchPhase::Canceled, {});
    EXPECT_EQ(clicks, "");

    Press({});
    MoveTo({0, 50});
    Release({19, 9});
    EXPECT_EQ(clicks, "a");
}

// Four taps give three letters: t from the popup, none while the disabled t still covers the spot,
// b once the popup sorts below root, and a when b lets touches through.
TEST_F(Pointer, TopmostTargetOfTheHighestCanvasTakesTheTouch) {
    Node& popup = Node::Create();
    Canvas& above = popup.Add<Canvas>(2);
    Button& top = AddButton(popup, 't');
    AddButton(root, 'a');
    Button& later = AddButton(root, 'b');
    root.AddChild().Add<Image>(Color::White()).node().Stretch();

    Tap({});
    EXPECT_FALSE(later.FindTouchPoint());
    top.setInteractable(false);
    Tap({});
    above.setSortingOrder(-1);
    Tap({});
    EXPECT_EQ(later.FindTouchPoint(), OnScreen({}));
    later.node().Add<CanvasGroup>().setTakesTouches(false);
    Tap({});
    EXPECT_EQ(clicks, "tba");
}

// A release clicks only the button that took the press, so the second button, put in the same
// place meanwhile, stays silent. Its own tap then logs one b and destroys it, and the last tap
// finds nothing.
TEST_F(Pointer, ButtonMayGoWhilePressedOrInItsOwnClick) {
    Button& first = AddButton(root, 'a');
    Press({});
    first.node().DestroyNow();
    Button& second = AddButton(root, 'b');
    Release({});
    second.onClick.Subscribe(canvas, [&] { second.node().DestroyNow(); });
    Tap({});
    Tap({});
    EXPECT_EQ(clicks, "b");
}

TEST_F(Pointer, PickerReportsThePlayersChangesOnly) {
    auto& picker = Target(root, {100, 30}).Add<ColorPicker>();
    std::vector<std::pair<int, Color>> changes;
    picker.onValueChanged.Subscribe(canvas,
                                    [&](int slot, Color color) { changes.emplace_back(slot, color); });
    picker.SetColor(2, {0.5f, 0, 0});
    Tap({-40, -10});
    EXPECT_TRUE(changes.empty());

    // The drag starts in the middle band, which sets green, and holds on outside the 100 by 30
    // box: x 80 is past the right edge at 50, so green stops at 1.
    Press({0, 0});
    MoveTo({80, 40});
    EXPECT_EQ(changes.back(), std::pair(2, Color{0.5f, 1, 0}));
}

/// A viewport 100 high over a list 400 high, with a button in the middle of the screen.
class Scrolling : public Pointer {
protected:
    Scrolling() {
        viewport.Add<RectClip>();
        content.SetAnchor(At::Top);
        content.setPivot(At::Top);
        content.setSize({100, 400});
        // The list's top is at y 50 and its centre 200 lower, so the button lands at 50 - 200 +
        // 150 = 0.
        button.setAnchoredY(150);
        RunFrames();
    }
    float scrolled() const { return content.anchoredPosition().y; }

    Node& viewport = Target(root, {100, 100});
    Node& content = viewport.AddChild();
    Node& button = AddButton(content, 'a').node();
    ScrollView& scroll = viewport.Add<ScrollView>(content, Axis::Vertical);
};

TEST_F(Scrolling, DragCancelsTheClickAndCoastsToTheEnd) {
    Press({});
    Release({0, 2});
    EXPECT_EQ(clicks, "a");

    Press({});
    MoveTo({0, 20});
    Release({0, 40});
    EXPECT_EQ(clicks, "a");
    EXPECT_GE(scrolled(), 40);
    RunSeconds(3);
    EXPECT_EQ(scrolled(), 300);
    EXPECT_EQ(scroll.velocity(), 0);
}

TEST_F(Scrolling, FingerThatRestsBeforeLiftingLeavesNoSpeed) {
    Press({});
    MoveTo({0, 20});
    RunSeconds(0.5f);
    Release({0, 20});
    RunSeconds(1);
    EXPECT_NEAR(scrolled(), 20, 0.1f);
}

TEST_F(Scrolling, WheelAndCodeMoveItAndTheClipHidesHits) {
    float reported = 0;
    scroll.onScrolled.Subscribe(canvas, [&](Vec2 position) { reported = position.y; });
    // A turn of -3 scrolls by 72, which lifts the button's centre to 72, above the viewport's edge
    // at 50.
    platform.input().Send(WheelEvent{OnScreen({}), -3});
    RunFrames();
    EXPECT_EQ(reported, 72);
    Tap({0, 72});
    EXPECT_EQ(clicks, "");

    // The button now sits 200 below the list's top, and centring it in the viewport takes 200 - 50
    // = 150.
    button.setAnchoredY(0);
    scroll.ScrollTo(button, 0.2f);
    RunSeconds(0.3f);
    EXPECT_EQ(reported, 150);
    content.setHeight(60);
    RunFrames();
    EXPECT_EQ(scrolled(), 0);
}

} // namespace
} // namespace quillrun
