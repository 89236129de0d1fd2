/*
 * Builds the node tree of the run's screen and hands its parts to a GameHudController on the root.
 * GameHudTemplate fills one View as it goes: some helpers return the block they made, others write
 * several fields of the View themselves. Header, footer, letters and tutorial hang under a canvas
 * of their own, while the mask, the gates and the countdown hang directly under the root. Blocks
 * that only some runs need are created hidden and wait to be switched on.
 */
#include "app/UI/Events/EventViews.h"
#include "app/UI/Hud/EventCounters.h"
#include "app/UI/Hud/GameHudController.h"
#include "app/UI/Hud/HudBlockLetters.h"
#include "app/UI/Hud/HudGates.h"
#include "app/UI/Hud/HudPowerups.h"
#include "app/UI/Hud/HudScore.h"
#include "app/UI/Hud/ResumeCountdown.h"
#include "app/UI/Kit/Effects/PowerupBarController.h"
#include "app/UI/Kit/EntryGates.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Header/CurrencyBlocks.h"
#include "app/UI/Shell/TutorialGameplayController.h"
#include "engine/Scene/Instantiate.h"
#include "engine/UI/LinearLayout.h"

namespace quillrun {

namespace {

using View = GameHudController::View;

constexpr float HeaderHeight = 65;
// Two things outside the footer are placed by this height as well: the power-up lane at 40 - 8 =
// 32 and the countdown's band at 2 * 40 = 80.
constexpr float FooterHeight = 40;
/// The HUD hugs the edges more closely than a menu, to leave the maze free.
constexpr float Edge = 4;
constexpr float ChipGap = 2;
// Shared by the slot, the button in it and the tutorial's position, which have to agree.
constexpr Vec2 ShieldSize{32, 22};

/// A row on a dark plate, which keeps it legible over walls.
Widget<> AddChip(Node& parent) {
    // The plate is an image on the row's own node, so it grows with whatever the row holds.
    const Widget<> chip = AddRow(parent, ChipGap).HugWidth().Pad(Padding::Symmetric(3, 2));
    chip->Add<Image>(Sprite::Named("hud/icons/plate"));
    return chip;
}

/// One of the top row, which is as high as the pause button.
Widget<> AddTopChip(Node& parent) {
    return AddChip(parent).Height(Look::TouchSize);
}

// The icon is added before the label, and so stands first in the row. The event behind
// counter.changed is dereferenced here, so a run counter must have one.
Widget<> AddCounter(Node& parent, const EventRunCounter& counter) {
    const Widget<> chip = AddChip(parent).Hidden();
    AddPicture(chip, counter.icon);
    chip->Add<EventCounter>(*AddText(chip), counter.value, *counter.changed);
    return chip;
}

// Coins come first, then one hidden chip for each event that has a run counter. The test for
// showing a chip is stored beside it as a function and not called here, so its answer can differ
// from run to run.
void AddCounters(Node& header, View& view) {
    const auto column =
        AddColumn(header, 1).Width(50).Align(At::TopLeft).Pin(At::TopLeft, Edge, -Edge).Mirrored();
    view.blockCoins = AddTopChip(column).Hidden();
    AddCoinsBlock(*view.blockCoins, true);
    for (const EventViews& event : AllEventViews()) {
        if (event.runCounter)
            view.eventCounters.emplace_back(AddCounter(column, *event.runCounter), event.runCounter->shown);
    }
}

/// The place of what a mode is played for: beside the pause button, since the coins need the other half.
Widget<> AddGoal(Node& header) {
    // The pause button starts Edge from the right and is TouchSize wide, so this inset clears it
    // and leaves one ChipGap between. Stars, score and snake food all take this same place, so no
    // two of them can be shown at once without overlapping.
    const float inset = Edge + Look::TouchSize + ChipGap;
    return AddColumn(header, 1).Align(At::TopRight).Pin(At::TopRight, -inset, -Edge).Mirrored().Hidden();
}

void AddStars(Node& header, View& view) {
    view.blockStars = AddGoal(header);
    const auto chip = AddTopChip(*view.blockStars);
    // Taken by reference, so that the pictures land in the View's own array, in the order in which
    // they stand in the row.
    for (Ref<Image>& star : view.imagesStars)
        star = AddPicture(chip, "hud/icons/star-empty");
}

Widget<HudScore> AddScore(Node& header) {
    const auto block = AddGoal(header);
    HudScore::View view;
    view.lblScore = AddHeading(AddTopChip(block));
    const auto details = AddChip(block).Pad(Padding::Symmetric(2, 0));
    // The yellow fill goes in before the text, so that the text is drawn over it.
    const auto multiplier = AddBox(details, 24, 12);
    view.imgMultiplyBg = AddSolid(multiplier, Palette::Yellow);
    view.lblMultiplier = AddText(multiplier).Fill(Padding::Symmetric(3, 0)).Tint(Look::Ink);
    view.lblDistance = AddText(details, "str.distance.value", 0);
    view.lblDistance->setUpperCase(false);
    return block->Add<HudScore>(view);
}

Widget<> AddSnakeFood(Node& header) {
    const auto block = AddGoal(header);
    const auto eaten = AddTopChip(block);
    // Created without a sprite and therefore given a fixed size; the picture of the food has to be
    // set later.
    const auto food = AddPicture(eaten).Size(12, 12);
    const auto value = AddHeading(eaten);
    const auto best = AddChip(block);
    AddPicture(best, "ui/icons/crown").Tint(Palette::Legendary);
    block->Add<BlockSnakeFoodController>(*value, *food, *best, *AddText(best));
    return block;
}

/// In the footer, since the boss himself fills the top of the screen.
Widget<> AddBossHealth(Node& footer) {
    // The middle of the footer is not the middle of its free space: the shield reaches 4 + 32 = 36
    // in from one side, the power-up bars 4 + 56 = 60 from the other. Hence the shift of 8 towards
    // the shield.
    const auto chip = AddChip(footer).Pin(At::Bottom, -8, Edge + 3).Mirrored().Hidden();
    AddPicture(chip, "ui/icons/skull").Tint(Palette::Green);
    const auto bar = AddBar(chip, {}).Width(46);
    bar->setColor(Palette::Green);
    chip->Add<BlockBossHealth>(bar->fill());
    return chip;
}

// The slot is a node apart from the button, so it still marks the button's place when the button
// itself is moved.
void AddShieldButton(Node& footer, View& view) {
    view.shieldSlot = AddBox(footer, ShieldSize.x, ShieldSize.y).Pin(At::BottomLeft, Edge, Edge).Mirrored();
    view.btnShield = AddButton(*view.shieldSlot, "Shield", {.key = "str.shield", .icon = "ui/icons/shield"})
                         .Size(ShieldSize.x, ShieldSize.y);
    view.btnShield->setCaptionLocalizableKey({});
}

// Makes two separate things for one HudPowerups: the column of bars in the footer, and a lane in
// the content where the name of a new power-up is announced. The component itself sits on the
// column.
Widget<HudPowerups> AddPowerups(Node& footer, Node& content) {
    HudPowerups::View view;
    const auto bars =
        AddColumn(footer, 3).Width(56).Align(At::BottomRight).Pin(At::BottomRight, -Edge, Edge).Mirrored();
    for (Ref<PowerupBarController>& bar : view.powerupBars) {
        bar = Instantiate(bars, PowerupBarTemplate);
        // The plate is added after the bar has been built, so without the move to first sibling it
        // would cover the bar. The fill of -1 lets it stand out by one unit on every side.
        AddFrame(bar->node(), "hud/icons/plate").Fill(-1).node().SetAsFirstSibling();
    }

    const auto lane = AddBox(content, 0, 14).Dock(At::Bottom, FooterHeight - 8);
    view.powerupLine = AddSolid(lane, Palette::Yellow).Fill({.top = 6, .bottom = 6});
    const auto banner = AddRow(lane).Pad(Padding::Symmetric(6, 2));
    banner->Add<Image>(Sprite::Named("hud/icons/tile")).setColor(Palette::Yellow);
    view.powerupNameBackground = banner;
    view.lblPowerupName = AddText(banner).Tint(Look::Ink);
    return bars->Add<HudPowerups>(view);
}

// Handed to HudBlockLetters as a function, because the number of cells depends on the word. Only
// the two nodes are set here; the value and the unlocked flag keep their defaults until the word
// is known.
HudBlockLetters::LetterData AddLetterCell(Node& row) {
    const auto cell = AddFrame(row, "hud/icons/tile").Size(13, 16);
    return {cell, *AddHeading(cell).Fill().Tint(Look::Ink)};
}

Widget<HudBlockLetters> AddLetters(Node& content) {
    const auto block = AddBox(content).Named("Letters").Pin(At::Top, 0, -HeaderHeight + 6).Hidden();
    // Not a row of the kit: the word is spelt from the left in every language.
    const auto word = AddBox(block).HugWidth().HugHeight();
    word->Add<LinearLayout>(Axis::Horizontal, 1.0f);
    word.Pad(2)->Add<Image>(Sprite::Named("hud/icons/plate"));
    // The heading is the letter in flight. It belongs to the block and not to the word, so the
    // layout does not move it, and it survives when the word's children are destroyed for a new
    // word.
    return block->Add<HudBlockLetters>(
        HudBlockLetters::View{word, *AddHeading(block).Outlined(), AddLetterCell});
}

Widget<HudGates> AddGates(Node& root) {
    const auto gates = AddEntryGates(root);
    // The arch is looked up by the name of its node, so the name here must match the one that the
    // kit gives it.
    return gates.node().Add<HudGates>(gates.node().Find("Arch")->Get<Image>(), *gates);
}

Widget<ResumeCountdown> AddResumeCountdown(Node& root) {
    // The component is added to the band itself, which starts hidden.
    const auto band = AddFrame(root, "hud/icons/band").Height(32).Dock(At::Bottom, 2 * FooterHeight).Hidden();
    const auto digit = AddHeading(AddBox(band).Scaled(2));
    return band.node().Add<ResumeCountdown>(*digit);
}

} // namespace

GameHudController& GameHudTemplate(Node& root) {
    root.setName("GameHud");
    const Widget<> content = AddCanvas(root, SortingOrder::Screen);
    View view;

    const auto header = AddTopBlock(content, HeaderHeight);
    view.header = header;
    AddCounters(header, view);
    AddStars(header, view);
    view.blockScore = AddScore(header);
    view.blockSnakeFood = AddSnakeFood(header);
    view.btnPause = AddIconButton(header, "Pause", "ui/icons/pause")
                        .Size(Look::TouchSize, Look::TouchSize)
                        .Pin(At::TopRight, -Edge, -Edge)
                        .Mirrored();

    // Unlike the header, the footer starts as a plain box, so the sliding is added here, with the
    // footer's own height as its distance.
    const auto footer = AddBox(content, 0, FooterHeight).Named("Footer").Dock(At::Bottom);
    view.footer = footer->Add<SlidingBlock>(FooterHeight);
    AddShieldButton(footer, view);
    view.blockBossHealth = AddBossHealth(footer);
    view.blockPowerups = AddPowerups(footer, content);
    // In a run the gamepad steers the hero, and has keys of its own for these two.
    view.btnPause->setPriority(-1);
    view.btnShield->setPriority(-1);

    view.blockLetters = AddLetters(content);
    // This is the centre of the shield's slot: 4 + 32 / 2 = 20 across and 4 + 22 / 2 = 15 up.
    view.tutorial =
        Instantiate(content, TutorialGameplayTemplate, At::BottomLeft, Vec2{Edge, Edge} + ShieldSize / 2);
    view.screenMask = AddScreenMask(root);
    view.gates = AddGates(root);
    view.countdown = AddResumeCountdown(root);
    // The controller keeps a copy of the View, so each field has to be filled before this line; a
    // later change would not reach it.
    return root.Add<GameHudController>(view);
}

} // namespace quillrun
