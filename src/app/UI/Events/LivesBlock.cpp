/*
 * Builds a card with a heart, a count, a clock and a full label, and shows either the clock or the
 * label.
 */
#include "app/UI/Events/LivesBlock.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {

void LivesBlock::Show(int inUse, int maximum, int cooldown) {
    // With 2 of 5 in use the count is 3; with 6 of 5 in use it is 0, not -1.
    _view.value->setText(std::to_string(std::max(maximum - inUse, 0)));
    _view.full->node().SetActive(inUse <= 0);
    // The opposite test to the label's, so exactly one of the two is active.
    _view.timer->node().SetActive(inUse > 0);
    if (inUse > 0)
        _view.timer->Show(cooldown);
}

Widget<LivesBlock> AddLivesBlock(Node& parent) {
    // As wide as the heart, the count and the clock, whatever the footer's buttons leave.
    const auto card = AddCard(parent).Named("Lives").HugWidth().Pad(Padding::Symmetric(4, 2));
    AddPicture(card, "ui/icons/heart").Tint(Palette::Legendary);
    LivesBlock::View view;
    view.value = AddHeading(card).Tint(Palette::Paper);
    view.timer = AddCountdown(card, Countdown::Format::Clock);
    view.full = AddText(card, "str.btn.upgrade.max").Tint(Palette::Green);
    return card.node().Add<LivesBlock>(view);
}

} // namespace quillrun
