/*
 * Works out where each card of an opened pack lies, and runs the count-up on its face. The place
 * and row are only stored on the card, for whoever moves it to read. For the count, SetCardsCount
 * comes first and AnimateCounter after it; EveryFrame then raises a factor from 0 to 1, and
 * ShowCount turns it into the number shown.
 */
#include "app/UI/Rewards/UpgradeCard.h"

#include "app/UI/Kit/Kit.h"
#include "engine/Time/Time.h"

#include <array>
#include <cmath>

namespace quillrun {
namespace {

/// The places of the cards in half steps of the spacing, for packs of 2 to 9 cards.
struct Layout {
    int count;
    std::array<Vec2, 9> places;
};

// The entry for n cards stands at n - 2, so the packs must stay in order without gaps. Places run
// row by row from the top, left to right, and RowIndex relies on that.
constexpr Layout GridLayouts[] = {
    {2, {{{-1, 0}, {1, 0}}}},
    {3, {{{-1, 1}, {1, 1}, {0, -1}}}},
    {4, {{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}}},
    {5, {{{-2, 1}, {0, 1}, {2, 1}, {-1, -1}, {1, -1}}}},
    {6, {{{-2, 1}, {0, 1}, {2, 1}, {-2, -1}, {0, -1}, {2, -1}}}},
    {7, {{{-1, 2}, {1, 2}, {-2, 0}, {0, 0}, {2, 0}, {-1, -2}, {1, -2}}}},
    {8, {{{-2, 2}, {0, 2}, {2, 2}, {-2, 0}, {0, 0}, {2, 0}, {-1, -2}, {1, -2}}}},
    {9, {{{-2, 2}, {0, 2}, {2, 2}, {-2, 0}, {0, 0}, {2, 0}, {-2, -2}, {0, -2}, {2, -2}}}},
};

// The name may run up to the frame, so that the longest fits on one line at the size of the others.
constexpr Vec2 CardSize{48, 60};

} // namespace

Vec2 UpgradeCard::TargetPosition(int index, int count, Vec2 offset) {
    if (count < 2 || count > 9 || index < 0 || index >= count)
        return {};
    const Vec2 half = GridLayouts[count - 2].places[static_cast<std::size_t>(index)];
    // Places are in half steps, hence the division. The last of 5 cards is at {1, -1}, which the
    // default spacing of 52 by 64 turns into {26, -32}.
    return {half.x * offset.x / 2, half.y * offset.y / 2};
}

int UpgradeCard::RowIndex(int index, int count) {
    if (count < 2 || count > 9 || index < 0 || index >= count)
        return 0;
    switch (count) {
    case 2: return 0;
    case 3:
    case 4: return index / 2;
    // Seven cards lie in rows of 2, 3 and 2, so the short first row is taken off before dividing:
    // index 5 gives (5 - 2) / 3 + 1 = 2.
    case 7: return index <= 1 ? 0 : (index - 2) / 3 + 1;
    default: return index / 3;
    }
}

void UpgradeCard::SetCardsCount(int count) {
    _cardsCount = count;
    // Stops a count-up that is still running, so AnimateCounter has to be called after this, not
    // before.
    _animateCardsCount = false;
    _cardsCountFactor = 0;
    _view.count->setText("0");
}

void UpgradeCard::CalculateTargetPosition(int index, int count) {
    _targetPosition = TargetPosition(index, count);
    _rowIndex = RowIndex(index, count);
}

void UpgradeCard::EveryFrame() {
    if (!_animateCardsCount)
        return;
    _cardsCountFactor += Time::delta() / CountUpSeconds;
    if (_cardsCountFactor >= 1) {
        // A long frame can overshoot; the clamp makes the last number shown exactly the full
        // count.
        _cardsCountFactor = 1;
        _animateCardsCount = false;
    }
    ShowCount();
}

// Five cards at a factor of 0.5 make 2.5, which is shown as "+2".
void UpgradeCard::ShowCount() const {
    // Halves go to the even neighbour, as the default rounding does.
    const auto shown = static_cast<int>(std::nearbyint(_cardsCountFactor * static_cast<float>(_cardsCount)));
    _view.count->setText(fmt::format("+{}", shown));
}

UpgradeCard& UpgradeCardTemplate(Node& parent) {
    const auto card = AddFrame(parent, "ui/frames/card-lit").Named("Card").Size(CardSize.x, CardSize.y);
    UpgradeCard::View view;
    view.background = card;
    view.icon = AddPicture(card).Scaled(2).Pin(At::Center, 0, 6);
    view.header = AddText(card).Width(CardSize.x).Pin(At::Top, 0, -4).Outlined();
    view.count = AddHeading(card).Outlined().Pin(At::Bottom, 0, 3);
    return card.node().Add<UpgradeCard>(view);
}

} // namespace quillrun
