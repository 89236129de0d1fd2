/*
 * Shows the skulls league as a strip of places and plays the player's climb after a run.
 * WhenCreated lays out a cell for each player, AnimatePlayerPosition redeems the new score and
 * slides the player's cell to its new place, and EveryFrame moves the window after it and lets
 * Overtake swap places with the rivals it meets. The cells' place values are the state that these
 * steps share. AddScullsStripBlock puts the strip into a popup, if the event is on.
 */
#include "app/UI/Events/EventSculls/ScullsResultStrip.h"

#include "app/Data/DataManager.h"
#include "app/Events/BotsSettings.h"
#include "app/Events/EventSculls/EventSculls.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Kit/Kit.h"
#include "engine/Time/Time.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectClip.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Localization/LocalizationManager.h"
#include "helpers/Localization/TextLocalizable.h"

#include <algorithm>

namespace quillrun {
namespace {

constexpr float SlideDelay = 0.2f;
constexpr float SlideSecondsBase = 0.27f;
constexpr float SlideSecondsPerPlace = 0.03f;
constexpr float StepDownSeconds = 0.3f;
/// How near the player's icon comes to a rival before it passes it.
constexpr float PassDistance = 22;
constexpr float TickPitch = 0.8f;
constexpr float TickPitchRise = 0.005f;
// The least time between two ticks, so that quick passes do not pile up their sounds.
constexpr float TickCooldown = 0.06f;
constexpr float CellHeight = 26;

} // namespace

void ESFooterCell::UpdateContent(bool isPlayer, const Sprite& icon, Color color, int place) {
    _view.border->SetActive(isPlayer);
    _view.icon->setSprite(icon);
    _view.icon->setColor(color);
    setPlaceValue(place);
}

// The border doubles as the flag, so hiding it on the player's cell would change this answer.
bool ESFooterCell::isPlayer() const {
    return _view.border->activeSelf();
}

// Number and text change together, because Overtake compares the stored number.
void ESFooterCell::setPlaceValue(int place) {
    _placeValue = place;
    _view.place->setText(std::to_string(place));
}

bool ESFooterController::Shown() {
    return SavesManager::gameProgress().tutorialComplete && DataManager::Instance().evScullsAvailable() &&
           EventSculls::inProgress();
}

/// The cells are made once, from the table as it was shown before the run; the run's skulls are then counted
/// as shown, so the league's screen does not show them a second time.
void ESFooterController::WhenCreated() {
    if (!Shown())
        return node().SetActive(false);
    EventSculls::RedeemCollectedSculls();
    _isRtl = LocalizationManager::Instance().isRtl();
    const std::vector<EventPlayerData> players = EventSculls::sortedPlayersList();
    // Set before the loop, as is _isRtl, because CalculateCellPositionX reads both.
    _lastCellPosition = static_cast<float>(std::ssize(players) - 1) * ESFooterCell::Width;
    for (std::size_t index = 0; index < players.size(); ++index) {
        ESFooterCell& cell = _view.addCell(*_view.content);
        const BotsSettings::Avatar avatar = BotsSettings::AvatarOf(players[index]);
        cell.UpdateContent(players[index].you, avatar.sprite, avatar.color, static_cast<int>(index) + 1);
        cell.node().setAnchoredPosition({CalculateCellPositionX(static_cast<int>(index)), 0});
        if (players[index].you) {
            _playerCell = cell;
            _playerIndex = static_cast<int>(index);
        }
        _cells.emplace_back(cell);
    }
    // Set directly, so the strip opens on the player instead of gliding there.
    _view.content->setAnchoredX(ContentTarget());
}

// Left to right, the best place is at the right end: with five players index 0 stands at four
// widths and index 4 at zero. Right to left it is the reverse, so a climb always moves towards
// index 0.
float ESFooterController::CalculateCellPositionX(int index) const {
    const float x = static_cast<float>(index) * ESFooterCell::Width;
    return _isRtl ? x : _lastCellPosition - x;
}

/// The window keeps the player's cell two places from its start, within the ends of the strip.
float ESFooterController::ContentTarget() const {
    if (!_playerCell)
        return _view.content->anchoredPosition().x;
    // How far the strip can scroll: nine cells in a window of five would give four widths. A table
    // shorter than the window gives a negative number, which is raised to 0 so that the clamp
    // keeps a valid range.
    const float most =
        std::max(static_cast<float>(std::ssize(_cells) - VisiblePlaces) * ESFooterCell::Width, 0.0f);
    return -std::clamp(_playerCell->node().anchoredPosition().x - PlayerOffset, 0.0f, most);
}

void ESFooterController::AnimatePlayerPosition() {
    if (!_playerCell)
        return;
    // Redeemed first, so that the table read next has the new order, while the cells still show
    // the old one.
    EventSculls::RedeemNewScore();
    const std::vector<EventPlayerData> players = EventSculls::sortedPlayersList();
    const auto found = std::ranges::find_if(players, &EventPlayerData::you);
    const int target = static_cast<int>(found - players.begin());
    // Only a climb is played; a player who is missing from the table or has kept or lost the place
    // leaves the strip as it is.
    if (found == players.end() || target >= _playerIndex)
        return;
    _playerCellIsAnimating = true;
    _soundTickPitch = TickPitch;
    _soundTickCooldown = 0;
    Node& player = _playerCell->node();
    player.SetAsLastSibling();
    // A longer climb takes a little longer: from index 6 to index 2 it is 4 * 0.03 + 0.27 = 0.39
    // s.
    const float seconds = static_cast<float>(_playerIndex - target) * SlideSecondsPerPlace + SlideSecondsBase;
    Animate(player)
        .AnchoredX(CalculateCellPositionX(target), seconds)
        .Linear()
        .Delay(SlideDelay)
        .OnComplete([this] {
            // One more check at the final position, which EveryFrame may not have seen, before the
            // flag stops the checks.
            Overtake();
            _playerCellIsAnimating = false;
        });
}

void ESFooterController::EveryFrame() {
    if (!_playerCell)
        return;
    Node& content = *_view.content;
    const float x = content.anchoredPosition().x;
    // Covers half of the remaining way each frame, 80 units off becoming 40, then 20. The target
    // is worked out anew each time, so the window follows the cell while it slides.
    content.setAnchoredX(x + (ContentTarget() - x) / 2);
    if (_playerCellIsAnimating) {
        _soundTickCooldown -= Time::delta();
        Overtake();
    }
}

/// Each rival with a better place that the player's icon has come near gives up its place and steps back.
void ESFooterController::Overtake() {
    const float playerX = _playerCell->node().anchoredPosition().x;
    for (const Ref<ESFooterCell>& cell : _cells) {
        // A rival that has been passed holds a higher number than the player, so it is not passed
        // again.
        if (cell == _playerCell || cell->placeValue() >= _playerCell->placeValue())
            continue;
        const float x = cell->node().anchoredPosition().x;
        // Rivals ahead lie to the right, or to the left in a right-to-left strip. With the player
        // at 100, a rival at 130 is left alone, as 130 > 122; once the player reaches 108 it is
        // passed.
        if (_isRtl ? playerX > x + PassDistance : x > playerX + PassDistance)
            continue;
        const int place = cell->placeValue();
        _playerCell->setPlaceValue(place);
        cell->setPlaceValue(place + 1);
        // The old place serves as the new index, as places count from 1: a rival that gives up
        // place 4 becomes 5 and moves to index 4.
        Animate(cell->node()).AnchoredX(CalculateCellPositionX(place), StepDownSeconds).Eased(Ease::OutQuad);
        // The cooldown holds back only the sound and the haptic; the places above change
        // regardless. It starts at 0, so the first pass is heard.
        if (_soundTickCooldown <= 0) {
            SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/overtake"), 1, _soundTickPitch);
            HapticController::Instance().Play(HapticPattern::Medium);
            _soundTickCooldown = TickCooldown;
            _soundTickPitch += TickPitchRise;
        }
    }
}

namespace {

ESFooterCell& AddStripCell(Node& content) {
    Node& cell = AddBox(content, ESFooterCell::Width, CellHeight).Pin(At::Left).Named("Place").node();
    ESFooterCell::View view;
    view.border = AddFrame(cell, "ui/frames/card-lit").Tint(Palette::Yellow).Fill().node();
    view.icon = AddPicture(AddBox(cell, 16, 16).Pin(At::Top, 0, -1)).Pin(At::Center);
    view.place = AddText(cell).Pin(At::Bottom, 0, 1).Tint(Palette::Paper);
    return cell.Add<ESFooterCell>(view);
}

} // namespace

Widget<ESFooterController> AddScullsResultStrip(Node& parent) {
    constexpr float WindowWidth = ESFooterController::VisiblePlaces * ESFooterCell::Width;
    const auto window = AddBox(parent, WindowWidth, CellHeight).Named("ScullsStrip");
    window->Add<RectClip>();
    AddFrame(window, "ui/frames/card").Fill();
    ESFooterController::View view;
    // Zero width is enough, since the cells are placed by their own x and the window does the
    // clipping.
    view.content = AddBox(window, 0, CellHeight).Pin(At::Left).node();
    view.addCell = AddStripCell;
    return window->Add<ESFooterController>(view);
}

Ref<SlidingBlock> AddScullsStripBlock(const PopupFrame& frame, Ref<ESFooterController>& strip) {
    constexpr float Depth = 60;
    constexpr float PanelRaise = 10;
    // Without the event the answer is null, `strip` is left as it was and the panel is not raised.
    if (!ESFooterController::Shown())
        return {};
    // The entrance takes the panel's place as it finds it, so the panel rests this much higher throughout.
    Node& panel = frame.panel.node();
    panel.setAnchoredY(panel.anchoredPosition().y + PanelRaise);
    const auto block = AddBottomBlock(frame.content, Depth).Named("ScullsBlock");
    strip = AddScullsResultStrip(block);
    return Ref<SlidingBlock>(block.get());
}

} // namespace quillrun
