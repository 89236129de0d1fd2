/*
 * Shows a reward as an icon with an amount, taking the sprite name and the text colour from one
 * table by reward type. Show sets the sprite, tint, scale and amount anew each time, so one icon
 * can present different rewards in turn. ShowMask builds on Show and then puts a particular mask
 * in place of the general picture.
 */
#include "app/UI/Kit/RewardIcon.h"

#include "app/UI/Kit/Containers.h"
#include "app/UI/Kit/Pictures.h"
#include "app/UI/Kit/Texts.h"
#include "core/Masks/MasksSettings.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

struct RewardLook {
    RewardType type;
    std::string_view sprite;
    Color color = Palette::Yellow;
};

// A type without a row here gets an empty sprite and a yellow amount.
constexpr RewardLook Looks[] = {{RewardType::Coins, "coins"},
                                {RewardType::Shield, "shield"},
                                {RewardType::Mask, "mask"},
                                {RewardType::Energy, "energy"},
                                {RewardType::Skipits, "skipit"},
                                {RewardType::Chest, "chest"},
                                {RewardType::ChestRare, "chest-rare", Palette::Rare},
                                {RewardType::ChestEpic, "chest-epic", Palette::Epic},
                                {RewardType::ChestLegendary, "chest-legendary", Palette::Legendary},
                                {RewardType::BoosterDefault, "pack"},
                                {RewardType::BoosterRare, "pack-rare", Palette::Rare},
                                {RewardType::BoosterEpic, "pack-epic", Palette::Epic},
                                {RewardType::BoosterLegendary, "pack-legendary", Palette::Legendary},
                                {RewardType::UpgradeCardPowerup, "card-powerup"},
                                {RewardType::UpgradeCardMask, "card-mask"}};

const RewardLook* FindLook(RewardType type) {
    const auto look = std::ranges::find(Looks, type, &RewardLook::type);
    // The pointer stays valid, since the table lives as long as the program.
    return look == std::end(Looks) ? nullptr : look;
}

} // namespace

Sprite RewardIcon::SpriteOf(RewardType type, Size size) {
    const RewardLook* look = FindLook(type);
    // The name is the same for both sizes and only the folder differs: a large ChestRare is
    // "ui/prizes/chest-rare".
    const std::string_view folder = size == Size::Small ? "rewards" : "prizes";
    return look ? Sprite::Named(fmt::format("ui/{}/{}", folder, look->sprite)) : Sprite();
}

Color RewardIcon::ColorOf(RewardType type) {
    const RewardLook* look = FindLook(type);
    return look ? look->color : Palette::Yellow;
}

void RewardIcon::Show(RewardType type, int amount) {
    _icon->setSprite(SpriteOf(type, _size));
    // White and a scale of 1 undo what an earlier ShowMask may have left on the icon.
    _icon->setColor(Color::White());
    _icon->node().setScale(1);
    _amount->node().SetActive(amount > 0);
    _amount->setText(std::to_string(amount));
    _amount->setColor(ColorOf(type));
}

void RewardIcon::ShowMask(int maskId) {
    // Comes first, so that the mystery mask stays if the id is unknown; the 0 hides the amount.
    Show(RewardType::Mask, 0);
    if (const MaskData* mask = MasksSettings::FindMaskData(maskId)) {
        _icon->setSprite(mask->icon());
        _icon->setColor(mask->mainColor());
        // A mask has a single icon for both sizes, so the large one is scaled up instead of read
        // from another folder.
        _icon->node().setScale(_size == Size::Small ? 1 : 2);
    }
}

Widget<RewardIcon> AddReward(Node& parent, RewardIcon::Size size) {
    const bool small = size == RewardIcon::Size::Small;
    const Widget<> column = AddColumn(parent, 0).Named("Reward").HugWidth();
    // The coin picture is there until Show is called, and its size becomes that of the icon's box.
    const auto icon = AddPicture(column, RewardIcon::SpriteOf(RewardType::Coins, size));
    const auto amount = (small ? AddText(column) : AddHeading(column)).HugWidth().Outlined();
    return column->Add<RewardIcon>(*icon, *amount, size);
}

} // namespace quillrun
