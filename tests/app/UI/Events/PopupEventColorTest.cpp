/*
 * Drives the colour quest's gallery popup through the shell, on a clock set between two quests.
 * Tests write won pictures straight into the saved gallery, open the popup and then press buttons,
 * page the preview or go back, reading the result from the controller, the node tree and the
 * saves. Much of the checking is about timing: some values are read in the middle of an animation,
 * others only after Settle.
 */
#include "app/Events/EventColor/EventColor.h"
#include "app/UI/Events/EventColor/PopupEventColorGalleryController.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "engine/UI/AnimationTriggers.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/LocalizationManager.h"
#include "tests/app/UI/ShellTest.h"

namespace quillrun {
namespace {

/// Noon UTC on 26 December 2026: a day before the next colour quest.
constexpr double ColorBetween = 1'798'290'000;

using Indexes = PopupEventColorGalleryController::Indexes;

class PopupEventColorTest : public ShellTest {
protected:
    // The base fixture takes the start time, so the clock already stands between quests when SetUp
    // runs.
    PopupEventColorTest() : ShellTest(ColorBetween) {}

    void SetUp() override {
        ShellTest::SetUp();
        SavesManager::gameProgress().tutorialComplete = true;
    }

    static EventColorGallery& gallery() { return SavesManager::gameProgress().eventColorGallery; }
    // The pack's size comes from the settings, so the pack is full whatever number of pictures it
    // is tuned to hold.
    static void WinWholePack(int pack) {
        for (int image = 0; image < EventColorSettings::Instance().ImagesPackSize(pack); ++image)
            gallery().AddImage(pack, image, image);
    }
    // Looks up the top popup afresh on each call and needs one to be open. After a popup opens or
    // closes, the same call yields a different node.
    static Node& Popup() { return *shell().topPopup(); }
    static PopupEventColorGalleryController& Gallery() {
        return *Popup().Get<PopupEventColorGalleryController>();
    }
    // A failed assertion here ends only this helper, not the test that called it.
    void OpenGallery() {
        shell().ShowEventColorGallery();
        Settle();
        ASSERT_EQ(Popup().name(), "PopupEventColorGallery");
    }
};

/// Won pictures come first in their grid; a full pack offers its chest once, and the claim is stored.
TEST_F(PopupEventColorTest, TheGalleryShowsWonPicturesFirstAndGivesAFullPacksChestOnce) {
    // Picture 4 is added before picture 2, so a grid in order of winning would differ from one in
    // id order: the cells must read 2, 4 and then Locked.
    gallery().AddImage(1, 4, 0);
    gallery().AddImage(1, 2, 0);
    WinWholePack(0);
    OpenGallery();
    const PopupEventColorImagesPack& partial = Gallery().block(1);
    EXPECT_EQ(partial.unlockedCount(), 2);
    ASSERT_EQ(partial.cellsCount(), 6);
    EXPECT_TRUE(partial.node().Find("Progress")->active());
    EXPECT_FALSE(partial.chest().node().active());
    const Node& first = partial.grid().child(0);
    EXPECT_EQ(partial.ImageIndex(first), 2) << "the won pictures lead, in id order";
    EXPECT_EQ(partial.ImageIndex(partial.grid().child(1)), 4);
    EXPECT_EQ(partial.grid().child(2).name(), "Locked");

    ButtonExt& chest = Gallery().block(0).chest();
    ASSERT_TRUE(chest.node().active());
    EXPECT_EQ(chest.badgeValue(), -1);
    EXPECT_FALSE(Gallery().block(0).node().Find("Progress")->active());
    chest.onClick().Raise();
    // Read before CollectChest, so the claim has to be saved by the press itself and not by the
    // end of the chest's animation.
    EXPECT_TRUE(gallery().RewardClaimed(0));
    EXPECT_FALSE(gallery().AnyRewardAvailable());
    EXPECT_FALSE(chest.node().active());
    CollectChest();
    EXPECT_EQ(SavesManager::gameProgress().chestsCount, 0) << "the one chest was opened at once";
    EXPECT_EQ(Popup().name(), "PopupEventColorGallery") << "the chest opened over the gallery";
}

/// Paging wraps around the won pictures, the other way round in a right-to-left language, and the back
/// button first puts the preview away.
TEST_F(PopupEventColorTest, ThePreviewPagesRoundTheWonPicturesAndTheBackButtonClosesItFirst) {
    gallery().AddImage(0, 1, 0);
    gallery().AddImage(0, 4, 0);
    gallery().AddImage(2, 1, 0);
    OpenGallery();
    // Paging runs over one flat list across the packs. Pack 1 has no won picture and so adds no
    // entry between {0, 4} and {2, 1}.
    ASSERT_EQ(Gallery().indexes(), (std::vector<Indexes>{{0, 1}, {0, 4}, {2, 1}}));
    Gallery().BtnImagePressed(*Gallery().block(2).grid().child(0).Get<ButtonExt>());
    ASSERT_TRUE(Gallery().previewOpen());
    EXPECT_EQ(Gallery().previewed(), (Indexes{2, 1}));
    EXPECT_EQ(Popup().Find("Close")->Get<ButtonExt>()->state(), ButtonExtState::Disabled)
        << "only the preview answers while it is open";
    // The preview stands on the last of three entries, so a step of 1 wraps to the first, {0, 1}.
    // In Arabic the same step of 1 goes backwards, and from the first entry it wraps to the last,
    // {2, 1}.
    Gallery().BtnNexPreviewPressed(1);
    EXPECT_EQ(Gallery().previewed(), (Indexes{0, 1}));
    LocalizationManager::Instance().SetLanguage("arabic");
    Gallery().BtnNexPreviewPressed(1);
    EXPECT_EQ(Gallery().previewed(), (Indexes{2, 1}));

    Press(Key::Escape);
    RunFrames(2);
    EXPECT_TRUE(Gallery().previewOpen()) << "the picture fades first";
    // The preview must close within a second while the gallery stays on top. Only the second
    // Escape closes the gallery itself.
    ASSERT_TRUE(RunUntil([&] { return !Gallery().previewOpen(); }, 1));
    ASSERT_EQ(Popup().name(), "PopupEventColorGallery");
    EXPECT_EQ(Popup().Find("Close")->Get<ButtonExt>()->state(), ButtonExtState::Normal);
    Press(Key::Escape);
    Settle();
    EXPECT_EQ(shell().topPopup(), nullptr);
}

/// The preview pulses its hint, and a tap beside the paging leads back: the picture, its controls and the
/// dimming fade out together.
TEST_F(PopupEventColorTest, APreviewHintsAtTheTapThatClosesItAndFadesAtOnce) {
    gallery().AddImage(0, 1, 0);
    OpenGallery();
    Gallery().BtnImagePressed(*Gallery().block(0).grid().child(0).Get<ButtonExt>());
    ASSERT_TRUE(Gallery().previewOpen());
    Settle();
    const AnimationTriggers* hint = Popup().Find("Preview")->GetInChildren<AnimationTriggers>();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->current(), "animate");

    // The dimming image may sit on the preview node itself or on a child, and the node's own image
    // takes precedence.
    const Ref<Image> dimming = Popup().Find("Preview")->Get<Image>()
                                   ? Popup().Find("Preview")->Get<Image>()
                                   : Popup().Find("Preview")->GetInChildren<Image>();
    Popup().Find("Preview")->GetInChildren<Button>()->onClick.Raise();
    RunSeconds(0.1f);
    EXPECT_LT(dimming->alpha(), 0.8f) << "the dimming fades with the picture";
    ASSERT_TRUE(RunUntil([&] { return !Gallery().previewOpen(); }, 0.3f));
    EXPECT_EQ(Popup().name(), "PopupEventColorGallery");
}

/// The header comes down from above the screen while the panel rises from below it, and both go back the
/// same way.
TEST_F(PopupEventColorTest, TheGalleryComesInFromTheTopAndTheBottom) {
    shell().ShowEventColorGallery();
    RunFrames(2);
    const Node& header = *Popup().Find("HeaderBlock");
    // Held as a Ref because the popup goes away during the test: the check after Escape makes sure
    // the panel still exists before its position is read in mid-flight.
    const Ref<Node> panel = Popup().Find("Packs")->parent();
    EXPECT_GT(header.anchoredPosition().y, 30);
    EXPECT_LT(panel->anchoredPosition().y, -100);
    Settle();
    RunSeconds(0.5f);
    EXPECT_EQ(header.anchoredPosition().y, 0);
    EXPECT_GT(panel->anchoredPosition().y, -50);
    // The resting height is measured, as the panel need not rest at zero; the way out is then
    // judged against it.
    const float rest = panel->anchoredPosition().y;
    Press(Key::Escape);
    RunSeconds(0.25f);
    ASSERT_TRUE(panel);
    EXPECT_LT(panel->anchoredPosition().y, rest - 100) << "the panel leaves downwards";
    Settle();
    EXPECT_EQ(shell().topPopup(), nullptr);
}

TEST_F(PopupEventColorTest, OnePictureAloneDoesNotPage) {
    // With a single entry, a step of -1 wraps round to the same picture.
    gallery().AddImage(3, 2, 0);
    OpenGallery();
    Gallery().BtnImagePressed(*Gallery().block(3).grid().child(0).Get<ButtonExt>());
    Gallery().BtnNexPreviewPressed(-1);
    EXPECT_EQ(Gallery().previewed(), (Indexes{3, 2}));
}

/// The badge tells of a chest waiting in the gallery, which opens over the announcement.
TEST_F(PopupEventColorTest, TheAnnouncementsGalleryButtonOpensTheGalleryOverIt) {
    WinWholePack(2);
    ASSERT_FALSE(EventColor::inProgress());
    shell().ShowEvent(GameState::EventColor);
    Settle();
    ASSERT_EQ(Popup().name(), "PopupEventColor");
    ButtonExt& button = *Popup().Find("Gallery")->Get<ButtonExt>();
    // The button slides into place, so the tap waits until it has reached x = 0.
    ASSERT_TRUE(RunUntil([&] { return button.node().anchoredPosition().x == 0; }, 2));
    EXPECT_EQ(button.badgeValue(), -1);
    Tap("Gallery");
    // The tap alone takes the badge from -1 to 0, before the gallery has settled and with the
    // chest still unclaimed.
    EXPECT_EQ(button.badgeValue(), 0);
    Settle();
    EXPECT_EQ(Popup().name(), "PopupEventColorGallery");
    Press(Key::Escape);
    Settle();
    EXPECT_EQ(Popup().name(), "PopupEventColor") << "the announcement stays beneath";
}

} // namespace
} // namespace quillrun
