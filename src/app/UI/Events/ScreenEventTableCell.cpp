/*
 * Builds one row of a league table and writes a participant, a score, a place and a prize into it.
 * `AddTableCell` lays out the parts and hands their references to the component, whose setters
 * then fill them. Each setter touches its own parts only, so the climb can give a row a new place
 * and prize while its name, avatar and score stay as they are.
 */
#include "app/UI/Events/ScreenEventTableCell.h"

#include "app/Data/Reward.h"
#include "app/Events/BotsSettings.h"
#include "app/Events/EventPlayerData.h"
#include "app/UI/Kit/Kit.h"
#include "engine/Text/Utf8.h"
#include "engine/UI/LinearLayout.h"

namespace quillrun {
namespace {

// The same for each row, whatever its prize, so the scores to its left end at the same edge.
constexpr float RewardWidth = 34;
constexpr std::string_view CoinSprite = "ui/rewards/coin";

/// Gold, silver and bronze.
constexpr Color MedalColors[] = {Palette::Yellow, Color::FromBytes(200, 208, 224),
                                 Color::FromBytes(224, 136, 72)};

} // namespace

void ScreenEventTableCell::ShowPlayer(const EventPlayerData& player) {
    _isPlayer = player.you;
    _view.card->setSprite(Sprite::Named(_isPlayer ? "ui/frames/card-lit" : "ui/frames/card"));
    _view.card->setColor(_isPlayer ? Palette::Yellow : Color::White());
    const BotsSettings::Avatar avatar = BotsSettings::AvatarOf(player);
    _isMaskIcon = avatar.isMaskIcon;
    _view.avatar->setSprite(avatar.sprite);
    _view.avatar->setColor(avatar.color);
    // The player's own row shows a localised label instead of `player.name`. For a rival the text
    // is set after the key, so the name is what was written last.
    _view.nickname->setLocalizableKey(_isPlayer ? "str.you" : "");
    if (!_isPlayer)
        _view.nickname->setText(ToUpperCase(player.name));
}

void ScreenEventTableCell::setScore(int score) {
    _view.score->setText(std::to_string(score));
}

void ScreenEventTableCell::UpdatePosition(int place) {
    // Kept as a number beside the label, because the climb works out the new places from the place
    // of the row being passed.
    _position = place;
    _view.position->setText(std::to_string(place));
    // The test also guards the array below: place 2 takes `MedalColors[1]`, silver, while place 0
    // or 4 hides the medal and never indexes it.
    const bool medal = place >= 1 && place <= 3;
    _view.medal->node().SetActive(medal);
    if (medal)
        _view.medal->setColor(MedalColors[place - 1]);
    _view.position->setColor(medal ? Look::Ink : Palette::Paper);
}

void ScreenEventTableCell::UpdateReward(const Reward& reward) {
    // Set on each call, since a row that moves may go from a place without a prize to one with a
    // prize, or back.
    _view.reward->node().SetActive(reward.value > 0);
    if (reward.value <= 0)
        return;
    // The second argument is the amount, with 0 for a single prize that is not coins: 1 coin
    // passes 1, 3 of another type pass 3, and 1 of another type passes 0.
    _view.reward->Show(reward.type, reward.type == RewardType::Coins || reward.value > 1 ? reward.value : 0);
    // A stack of coins stands taller than a row's figures; one coin beside the amount reads as well.
    if (reward.type == RewardType::Coins)
        _view.reward->icon().setSprite(Sprite::Named(CoinSprite));
}

void ScreenEventTableCell::UpdateRewardWithMask(int maskId) {
    // An earlier `UpdateReward` with nothing to win may have hidden the icon.
    _view.reward->node().SetActive(true);
    _view.reward->ShowMask(maskId);
}

Widget<ScreenEventTableCell> AddTableCell(Node& list, std::string_view scoreIcon) {
    const auto card =
        AddCard(list).Named("Row").Height(ScreenEventTableCell::Height).Pad(Padding::Symmetric(3, 0));
    // Six parts share the row; a closer step leaves a ten-letter name its full size.
    card.node().Get<LinearLayout>()->setSpacing(2);
    ScreenEventTableCell::View view;
    view.card = card;
    // The medal and the figure share a box of fixed size, so hiding the medal does not shift the
    // avatar and the name.
    const auto place = AddBox(card, 16, 16);
    view.medal = AddPicture(place, "events/tables/medal").Pin(At::Center);
    view.position = AddText(place).Fill().Align(At::Center);
    view.avatar = AddPicture(card).Size(16, 16);
    // Takes the width that the other parts leave, which pushes the score and the prize to the
    // right.
    view.nickname = AddText(card).Grow().Align(At::Left).Tint(Palette::Paper);
    const auto score = AddRow(card, 1);
    view.scoreIcon = AddPicture(score, scoreIcon);
    view.score = AddText(score).Tint(Palette::Paper);
    const auto reward = AddRow(card, 2).Width(RewardWidth).Align(At::Right).Named("Reward");
    // The amount goes first, so that the prizes' pictures line up along the row's outer edge.
    TextLocalizable& amount = *AddText(reward).Tint(Palette::Paper);
    Image& icon = *AddPicture(reward, RewardIcon::SpriteOf(RewardType::Coins));
    view.reward = reward->Add<RewardIcon>(icon, amount, RewardIcon::Size::Small);
    return card.node().Add<ScreenEventTableCell>(view);
}

} // namespace quillrun
