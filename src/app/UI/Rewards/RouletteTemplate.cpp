#include "app/UI/Kit/Effects/UISpriteEffect.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Rewards/Celebration.h"
#include "app/UI/Rewards/Floating.h"
#include "app/UI/Rewards/PrizeDisplay.h"
#include "app/UI/Rewards/RouletteController.h"

#include <cmath>
#include <numbers>

namespace quillrun {
namespace {

constexpr float WheelSize = 128;
/// From the wheel's middle to the middle of a sector's picture.
constexpr float SectorRadius = 40;
constexpr float AmountBelow = -12;
/// The pointer's pin stands on the rim, and its tip reaches into the sectors.
constexpr float PointerPin = 62;
constexpr float PointerAbovePin = 4;
/// The wheel sits a little above the middle, clear of the footer.
constexpr float WheelLift = 12;

RouletteController::Sector AddSector(Node& wheel, int index) {
    const float angle =
        RouletteController::SectorAngle * static_cast<float>(index) * std::numbers::pi_v<float> / 180;
    const auto sector = AddBox(wheel)
                            .Named(fmt::format("Sector{}", index))
                            .Pin(At::Center, std::round(SectorRadius * std::sin(angle)),
                                 std::round(SectorRadius * std::cos(angle)));
    return {.root = sector,
            .icon = AddPicture(sector),
            .amount = AddText(sector).Outlined().Pin(At::Center, 0, AmountBelow)};
}

constexpr float BurstRate = 12;
/// Raises the count of spins from the block's foot to clear the main screen's tab bar.
constexpr float CounterLift = 20;

Node& UnlockEffectTemplate(Node& parent) {
    const auto burst = AddPicture(AddBox(parent).Named("Unlock"), "ui/packs/burst").Scaled(2).Pin(At::Center);
    burst.node().Add<UISpriteEffect>(
        Sprite::Frames("ui/packs/burst"),
        UISpriteEffect::Settings{.animationRate = BurstRate, .animateAtStart = false});
    return *burst.node().parent();
}

} // namespace

RouletteController& RouletteTemplate(Node& root, RouletteController::Options options) {
    const PopupFrame frame = AddPopupFrame(root, "Roulette");
    RouletteController::View view;

    const auto title = AddHeader(frame.panel, "str.chest.title");
    view.title = title;
    view.close = AddCloseButton(title);
    const auto showcase = AddShowcase(frame.panel, PrizeShowcaseHeight);
    const auto chest = AddBox(showcase).Named("Chest");
    chest->Add<Floating>();
    AddPicture(chest, "ui/prizes/chest").Scaled(2);
    view.chest = chest;
    view.box = AddPicture(showcase, "ui/wheel/box").Scaled(2).Named("Box").Hidden();
    const auto prize = AddPrizeDisplay(showcase);
    view.prize = prize;
    view.prizeContainer = prize.node();
    view.description = AddHeading(frame.panel).Tint(Palette::Paper);

    view.openBlock = AddBottomBlock(frame.content);
    view.open = AddFilledButton(view.openBlock->node(), "Open", "str.btn.open");

    view.claimBlock = AddClaimBlock(frame.content);
    view.claim = AddFilledButton(view.claimBlock->node(), "Claim", "str.btn.claim");

    const auto block = AddBox(frame.content, WheelSize, WheelSize + PointerAbovePin * 4)
                           .Named("Wheel")
                           .Pin(At::Center, 0, WheelLift)
                           .Hidden();
    view.wheelBlock = block;
    const auto wheel = AddBox(block, WheelSize, WheelSize).Pin(At::Center);
    view.wheel = wheel;
    AddPicture(wheel, "ui/wheel/disc");
    AddPicture(wheel, "ui/wheel/rim");
    for (int i = 0; i < ChestRewards::SectorsCount; ++i)
        view.sectors[static_cast<std::size_t>(i)] = AddSector(wheel, i);
    view.pointer = AddBox(block).Named("Pointer").Pin(At::Center, 0, PointerPin);
    AddPicture(view.pointer->node(), "ui/wheel/pointer").Pin(At::Top, 0, PointerAbovePin);

    view.wheelFooter = AddBottomBlock(frame.content);
    // The count of spins stands just above the dimmed tab bar, where a bare text would run into its labels.
    view.counter = AddHeading(view.wheelFooter->node()).Named("Counter");
    AddBox(view.wheelFooter->node(), 0, CounterLift);

    view.stars = AddRewardSparkles(frame.content);
    view.header = AddRewardHeader(frame.content);
    view.unlockEffect = UnlockEffectTemplate;

    auto& popup = root.Add<RouletteController>(frame, view, std::move(options));
    popup.setBlockHeader(*view.header);
    return popup;
}

} // namespace quillrun
