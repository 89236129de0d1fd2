/*
 * Drives the kit's visual effects through time, then reads back sprites, positions and child
 * counts. The moments checked tend to fall between two events of an effect, so a changed rate or
 * duration shifts the expected numbers too. The last test needs no scene and checks the easing and
 * Bezier arithmetic alone.
 */
#include "app/UI/Kit/Effects/BorderedLabelController.h"
#include "app/UI/Kit/Effects/EaseValueCalculator.h"
#include "app/UI/Kit/Effects/ImageAnimation.h"
#include "app/UI/Kit/Effects/PowerupBarController.h"
#include "app/UI/Kit/Effects/SnowEffectController.h"
#include "app/UI/Kit/Effects/UISpeedEffect.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Scene/Instantiate.h"
#include "tests/app/UI/Kit/KitTest.h"

namespace quillrun {
namespace {

class Effects : public KitTest {
protected:
    /// Five frames, a tenth of a second each.
    ImageAnimation& FlipBook(UISpriteEffect::Settings settings) {
        // Replaces whatever rate the caller passed, because the times in the tests rest on it:
        // five frames at 10 a second make a cycle of 0.5 s.
        settings.animationRate = 10;
        return AddPicture(root).node().Add<ImageAnimation>(Sprite::Frames("ui/effects/twinkle-small"),
                                                           settings);
    }
};

TEST_F(Effects, FlipBookCallsBackOnceACycle) {
    int once = 0;
    int looped = 0;
    ImageAnimation& single = FlipBook({});
    single.Animate([&] { ++once; });
    FlipBook({.looped = true}).Animate([&] { ++looped; });
    const Ref passing = FlipBook({.destroyAtEnd = true});

    // The last frame comes up at 0.4 s and the cycle ends at 0.5 s, so 0.45 s finds the callback
    // made but the loop not yet ended.
    RunSeconds(0.45f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(single.animationLoopEnded());
    EXPECT_TRUE(passing);
    // At 1.45 s in all, the looping book has called back at 0.4, 0.9 and 1.4 s, while the single
    // one rests on its last frame.
    RunSeconds(1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(looped, 3);
    EXPECT_EQ(single.frameIndex(), 4);
    EXPECT_TRUE(single.animationLoopEnded());
    EXPECT_FALSE(passing);
}

TEST_F(Effects, StarsBurstThenTrickleUntilTheTimeout) {
    Node& stars = AddSparkles(root, {.timeout = 0.5f});
    RunFrames();
    EXPECT_EQ(stars.childCount(), 21);
    for (const Node* star : stars.children())
        EXPECT_TRUE(stars.worldRect().Contains(star->position()));
    RunSeconds(1.5f);
    EXPECT_EQ(stars.childCount(), 0);
}

TEST_F(Effects, SnowFallsOutOfSightBeforeItGoes) {
    Node& snow = AddBox(root, 100, 40);
    auto& effect = snow.Add<SnowEffectController>(SnowEffectController::Settings{.prewarmEmitter = false});
    RunFrames();
    const Ref flake = snow.child(0);
    float y = flake->position().y;
    EXPECT_GT(y, 27);
    // The comma expression stores the height while the flake lives and the emptied Ref ends the
    // wait, so y keeps the last height before the flake went.
    ASSERT_TRUE(RunUntil([&] { return flake ? (y = flake->position().y, false) : true; }));
    EXPECT_LT(y, -27);

    effect.StopEmitter();
    const Vec2 frozen = snow.child(0).position();
    RunSeconds(1);
    EXPECT_EQ(snow.child(0).position(), frozen);
}

TEST_F(Effects, MaskRestsOnItsLastFrameAndIsBlackWhileLocked) {
    const auto mask = AddMaskPicture(root);
    const Sprite rest = MasksSettings::FindMaskData(0)->icon();
    ASSERT_TRUE(RunUntil([&] { return mask->image().sprite() != rest; }));
    mask->AnimateMask(false);
    RunSeconds(0.3f);
    EXPECT_EQ(mask->image().sprite(), rest);
    // Locking comes before the change of mask, so the black tint has to outlast a new sprite.
    mask->setLocked(true);
    mask->setMaskId(1);
    EXPECT_EQ(mask->image().color(), Color::Black());
}

TEST_F(Effects, StreaksAndFloatingLabelsRemoveThemselves) {
    const Widget<> streak = AddBox(root, 1, 2);
    streak->Add<UISpeedEffect>();
    BorderedLabelController::ShowWithValue("+1 ^", root, {10, 30});
    RunSeconds(0.3f);
    EXPECT_GT(streak->height(), 15);
    EXPECT_NEAR(root.Find("BorderedLabel")->position().y, 45, 1);
    RunSeconds(0.8f);
    EXPECT_EQ(root.childCount(), 0);
}

TEST_F(Effects, PowerupBarTurnsRoundForArabic) {
    const PowerupBarController& bar = Instantiate(root, PowerupBarTemplate);
    const Rect before = bar.imgProgress().node().worldRect();
    Speak("arabic");
    EXPECT_EQ(bar.imgProgress().fillOrigin(), FillOrigin::Right);
    EXPECT_EQ(bar.imgProgress().node().worldRect().max().x, -before.x);
    EXPECT_GT(bar.imgIcon().node().position().x, 0);
}

TEST(EaseValues, InStartsFastAndOutStartsSlowly) {
    // At half time InQuad gives 1 - 0.5 * 0.5 = 0.75 and OutQuad gives 0.5 * 0.5 = 0.25.
    for (const auto& [kind, at, value] : {std::tuple{Ease::InQuad, 0.5f, 0.75f},
                                          {Ease::OutQuad, 0.5f, 0.25f},
                                          {Ease::InOutQuad, 0.25f, 0.125f},
                                          {Ease::InOutQuad, 0.75f, 0.875f},
                                          {Ease::OutBack, 0.3f, 0.3f}})
        EXPECT_FLOAT_EQ(EaseValueCalculator::ProgressFactorWithTime(at, kind), value);
    // The cubic weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, so x is 3 + 1 = 4 and y is 3 + 3 = 6.
    EXPECT_EQ(EaseValueCalculator::CalculateBezierPoint(0.5f, {}, {0, 8}, {8, 8}, {8, 0}), (Vec2{4, 6}));
}

} // namespace
} // namespace quillrun
