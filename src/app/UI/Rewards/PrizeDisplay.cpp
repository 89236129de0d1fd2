/*
 * Switches one display between three looks: coins alone, a picture with an amount, and a mask.
 * Each public Show method first clears everything and then turns on only what it needs, so the
 * display can be reused in any order.
 */
#include "app/UI/Rewards/PrizeDisplay.h"

#include "app/UI/Kit/Kit.h"
#include "app/UI/Rewards/Floating.h"
#include "core/Masks/MasksSettings.h"

namespace quillrun {
namespace {

/// Beneath a picture, at the foot of the showcase.
constexpr float AmountBelowY = -29;
// Applies only to coins, which have no picture above them.
constexpr float AloneScale = 2;

} // namespace

void PrizeDisplay::Clear() const {
    _view.icon->node().SetActive(false);
    _view.mask->node().SetActive(false);
    _view.amount->node().SetActive(false);
}

void PrizeDisplay::ShowCoins(int amount) const {
    Clear();
    // The font draws "@" as a coin: the amount stands alone, large, where a picture would be.
    ShowAmount(fmt::format("@|{}", amount));
    // Must follow ShowAmount, which sets the position below a picture and the scale of 1.
    _view.amount->node().setAnchoredY(0);
    _view.amount->node().setScale(AloneScale);
}

void PrizeDisplay::ShowItem(const Sprite& picture, int amount) const {
    Clear();
    _view.icon->node().SetActive(true);
    _view.icon->setSprite(picture);
    // A zero or negative amount leaves the label hidden, as Clear left it.
    if (amount > 0)
        ShowAmount(std::to_string(amount));
}

std::string PrizeDisplay::ShowMask(int maskId) const {
    Clear();
    _view.mask->node().SetActive(true);
    _view.mask->setMaskId(maskId);
    _view.mask->AnimateMask(true);
    // The lookup gives null for an unknown id, and the answer is then an empty key.
    const MaskData* mask = MasksSettings::FindMaskData(maskId);
    return mask ? mask->nameKey : "";
}

// Sets position and scale each time, since an earlier ShowCoins may have left the label centred
// and enlarged.
void PrizeDisplay::ShowAmount(std::string_view text) const {
    Node& amount = _view.amount->node();
    amount.SetActive(true);
    amount.setAnchoredY(AmountBelowY);
    amount.setScale(1);
    _view.amount->setText(text);
}

Widget<PrizeDisplay> AddPrizeDisplay(Node& parent) {
    Node& prize = AddBox(parent).Named("Prize");
    // The icon and the mask share this floating box, while the amount hangs on the outer one and
    // keeps still.
    Node& picture = AddBox(prize);
    picture.Add<Floating>();
    // All three parts start hidden, so nothing shows before the first Show call.
    return prize.Add<PrizeDisplay>(
        PrizeDisplay::View{.icon = AddPicture(picture).Hidden(),
                           .mask = AddMaskPicture(picture).Scaled(3).Hidden(),
                           .amount = AddHeading(prize).Outlined().Pin(At::Center, 0, AmountBelowY).Hidden()});
}

} // namespace quillrun
