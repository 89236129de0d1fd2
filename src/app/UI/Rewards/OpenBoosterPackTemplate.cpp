#include "app/UI/Kit/Kit.h"
#include "app/UI/Rewards/Celebration.h"
#include "app/UI/Rewards/OpenBoosterPackController.h"
#include "app/UI/Rewards/UpgradeCard.h"

namespace quillrun {
namespace {

/// The light crosses the waiting pack three seconds after it comes, and five seconds after each crossing.
constexpr ShineRhythm GlareRhythm{.before = 3, .sweep = 0.3f, .after = 2};

constexpr float PackSize = 64;
constexpr float TopHeight = 10;
constexpr float FaceSize = 44;
constexpr float GradeBelow = -18;
/// The cards' grid is a little lower than the middle, below the header.
constexpr float CardsLift = -6;
constexpr float BurstRate = 16;
/// Two lines of the header's size.
constexpr float HeaderHeight = 28;

} // namespace

OpenBoosterPackController& OpenBoosterPackTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "BoosterPack");
    frame.panel.Hidden();
    OpenBoosterPackController::View view;
    view.screenMask = frame.screenMask;
    view.stars = AddRewardSparkles(frame.content);
    view.tap = AddButton(frame.content, "Pack", {ButtonStyle::Bare}).Fill();
    view.tap->setPriority(1);

    view.cards = AddBox(frame.content).Named("Cards").Pin(At::Center, 0, CardsLift);
    view.card = UpgradeCardTemplate;

    const auto pack = AddBox(frame.content, PackSize, PackSize).Named("BoosterPack").Pin(At::Center);
    view.pack = pack;
    view.packImage = AddPicture(pack, "ui/packs/body").Scaled(2);
    // The light crosses the printed face only, not the clear edges of the picture.
    view.glare = AddShine(AddBox(pack, FaceSize, FaceSize).Pin(At::Center), GlareRhythm);
    view.grade = AddHeading(pack).Outlined().Pin(At::Center, 0, GradeBelow);
    const auto top = AddBox(pack, PackSize, TopHeight).Pin(At::Top);
    view.top = top;
    view.topImage = AddPicture(top, "ui/packs/flap").Scaled(2);

    const auto burst = AddPicture(frame.content, "ui/packs/burst").Scaled(2).Pin(At::Center);
    view.opening = burst.node().Add<UISpriteEffect>(
        Sprite::Frames("ui/packs/burst"),
        UISpriteEffect::Settings{.animationRate = BurstRate, .animateAtStart = false});

    const auto header = AddColumn(frame.content).Named("Header").Dock(At::Top, Look::Margin * 5);
    view.headerBlock = header;
    view.header = AddHeading(header).Align(At::Center).Height(HeaderHeight);
    view.header->setSoftBreaks(true);

    const auto footer = AddColumn(frame.content).Named("Footer").Dock(At::Bottom, Look::Margin * 3, 26);
    view.footerBlock = footer;
    view.counter = AddText(footer, "str.boosters.count").Tint(Palette::Paper);
    view.skip = AddOutlinedButton(footer, "Skip", "str.btn.skip");

    return root.Add<OpenBoosterPackController>(view);
}

} // namespace quillrun
