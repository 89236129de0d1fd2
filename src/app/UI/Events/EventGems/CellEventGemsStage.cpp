/*
 * Shows one day of the gems quest as a card with its number, its gems or a lock or check, and a
 * line to the day before. The full update stores the day and its gems and then applies the state;
 * the shorter one changes the state alone, as when a won day is claimed.
 */
#include "app/UI/Events/EventGems/CellEventGemsStage.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {

void CellEventGemsStage::UpdateState(int index, State state, int gems) {
    // The index has to be stored before the state is applied, which reads it to decide on the
    // line. It counts from 0, so index 0 is shown as day 1.
    _index = index;
    _gemsCount = gems;
    _view.day->setText(std::to_string(index + 1));
    _view.gems->setText(std::to_string(gems));
    UpdateState(state);
}

void CellEventGemsStage::UpdateState(State state) {
    _state = state;
    _view.lock->node().SetActive(state == State::Locked);
    _view.check->node().SetActive(state == State::Claimed);
    // The right side holds one thing at a time: the lock for Locked, the check for Claimed, and
    // the gem with its number for the other three states.
    const bool showsGems = state == State::Disabled || state == State::Enabled || state == State::Completed;
    _view.gem->node().SetActive(showsGems);
    _view.gems->node().SetActive(showsGems);
    const bool lit = state == State::Enabled || state == State::Completed || state == State::Claimed;
    const Color color = lit ? Palette::Yellow : Palette::Purple;
    _view.background->setSprite(
        Sprite::Named(state == State::Enabled ? "ui/frames/card-lit" : "ui/frames/card"));
    _view.background->setColor(color);
    _view.dayBackground->setColor(color);
    // Index 0 has no day before it to be joined to.
    _view.line->node().SetActive(_index > 0);
    _view.line->setColor(color);
}

Widget<CellEventGemsStage> AddGemsStageCell(Node& list) {
    const auto card = AddCard(list).Named("Day").Height(26).Pad(Padding::Symmetric(4, 0));
    CellEventGemsStage::View view;
    view.background = card;
    // From under the badge, across the gap, to the card of the day before.
    view.line = AddSolid(
        AddBox(card, 2, 11).Pin(At::BottomLeft, 12, -7).Mirrored().Named("Line").Allow(Leeway::Overhang),
        Palette::Purple);
    const auto day = AddBox(card, 18, 18);
    view.dayBackground = AddPicture(day, "events/tables/medal").Pin(At::Center);
    view.day = AddText(day).Fill().Align(At::Center).Tint(Look::Ink);
    AddSpacer(card);
    const auto right = AddRow(card, 2).Named("Gems");
    view.gem = AddPicture(right, "run/pickups/gem-good");
    view.gems = AddHeading(right).Tint(Palette::Paper);
    view.lock = AddPicture(right, "ui/icons/lock").Tint(Palette::Purple);
    view.check = AddPicture(right, "ui/icons/check").Tint(Palette::Green);
    return card.node().Add<CellEventGemsStage>(view);
}

} // namespace quillrun
