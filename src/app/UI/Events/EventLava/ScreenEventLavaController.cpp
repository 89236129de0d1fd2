/*
 * Runs the lava tower screen from the state held by EventLava. UpdateContent draws the tower once,
 * as it stood before a result still to be shown; ShowScreen then uncovers it behind the mask, and
 * Animate plays the result from that picture. The _animating flag keeps the screen busy until
 * then, and _laidOut keeps later updates from moving the faces. Apart from this, EveryFrame
 * scrolls the lava surface and lets bubbles rise.
 */
#include "app/UI/Events/EventLava/ScreenEventLavaController.h"

#include "app/Events/BotsSettings.h"
#include "app/Events/EventLava/EventLava.h"
#include "app/UI/Events/EventLava/CellEventLavaController.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/ScreenMaskController.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Core/Random.h"
#include "engine/Time/Time.h"
#include "engine/UI/Image.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

#include <cmath>

namespace quillrun {
namespace {

// One tile apart: the scroll offset of up to 160 carries them from -320..160 to -160..320, where
// each of the first three reaches the start of its neighbour.
constexpr std::array<float, 4> TilesPositions{-320, -160, 0, 160};
constexpr float TilesSpeed = 40;
constexpr float BubbleEvery = 0.5f;
constexpr float BubbleSpeed = 12;
constexpr float HopSeconds = 0.5f;
constexpr float SlotDelay = 0.05f;
constexpr float RiseSeconds = 0.6f;
constexpr float SinkSeconds = 0.5f;
constexpr float PauseSeconds = 0.3f;
constexpr float MaskSeconds = 0.2f;

void ShowFace(Image& slot, const EventPlayerData& player) {
    const BotsSettings::Avatar avatar = BotsSettings::AvatarByName(player);
    slot.node().SetActive(true);
    slot.setSprite(avatar.sprite);
    slot.setColor(avatar.color);
}

/// Hands out the players at random to the slots from `first`, and hides the slots left over.
void FillSlots(const std::vector<Ref<Image>>& slots, std::size_t first,
               std::vector<EventPlayerData> players) {
    // The list is a copy because it is used up here. With five slots, `first` 1 and two players,
    // slots 1 and 2 get faces, 3 and 4 are hidden and 0 is left as it was; players beyond the last
    // slot are not drawn.
    for (std::size_t index = first; index < slots.size(); ++index) {
        if (players.empty())
            slots[index]->node().SetActive(false);
        else
            ShowFace(*slots[index], QvListExtension::ExtractAny(players));
    }
}

} // namespace

// The base is initialised before _view, so view.frame is read before the view is moved from.
ScreenEventLavaController::ScreenEventLavaController(View view)
    : EventScreen(view.frame, GameState::EventLava, GameState::Lava, "event_lava"), _view(std::move(view)) {}

bool ScreenEventLavaController::timeIsOver() const {
    return EventLava::timeIsOver();
}

bool ScreenEventLavaController::won() const {
    return EventLava::finished() && !EventLava::failed();
}

bool ScreenEventLavaController::lost() const {
    return EventLava::failed();
}

int ScreenEventLavaController::timeLeft() const {
    return EventLava::timeLeft();
}

// With cells 18 high, two sunken floors give 18 * 2 + 14 = 50. Once `floors` reaches the number of
// cells, LavaTop is added as well: five of five give 90 + 14 + 10 = 114.
float ScreenEventLavaController::LavaHeight(int floors) const {
    const float cell = _view.cells.empty() ? 0 : _view.cells.front()->height();
    const bool top = floors >= std::ssize(_view.cells);
    return cell * static_cast<float>(floors) + LavaBase + (top ? LavaTop : 0);
}

/// A result still to be shown holds the screen until it has played.
void ScreenEventLavaController::WhenCreated() {
    // Set ahead of the base call, so that busy() already gives the right answer while the base
    // starts up.
    _animating = EventLava::animate();
    EventScreen::WhenCreated();
    // The places set by the template are kept by slot index; InitializeAvatars and Animate both
    // read them, so this list has to be filled before either runs.
    for (const Ref<Image>& avatar : _view.avatars)
        _avatarsPositions.push_back(avatar->node().anchoredPosition());
    for (const Ref<Node>& part : _view.content)
        part->SetActive(false);
    _view.mask->node().SetActive(true);
    _view.mask->setOpacity(0);
}

void ScreenEventLavaController::UpdateContent() {
    const EventLavaSettings& settings = EventLava::Settings::Instance();
    const int played = EventLava::stagesPlayed();
    // The played count includes a failed stage, which is not shown as passed: failing the third
    // stage gives played 3 and shows 2.
    _view.stage->SetParams(EventLava::failed() ? played - 1 : played, settings.stagesCount);
    _view.players->SetParams(EventLava::livePlayers(), settings.playersCount);
    _view.grandPrize->setText(std::to_string(settings.grandPrize));
    // The tower and the faces on it are drawn once: a result plays from there, and the time running out
    // changes only the lines above, so the opponents drawn stay where they are.
    if (_laidOut)
        return;
    _laidOut = true;

    // While a result waits, the floor just played is still dry. With 3 played, floors 0 and 1 are
    // sunken and everyone stands on floor 2; without a waiting result, floor 2 is sunken too and
    // they stand on floor 3.
    const int sunken = EventLava::animate() ? played - 1 : played;
    _view.lava->setHeight(LavaHeight(sunken));
    for (std::size_t index = 0; index < _view.cells.size(); ++index) {
        CellEventLavaController& cell = *_view.cells[index];
        cell.setUnderLava(static_cast<int>(index) < sunken);
        cell.setGravesValue(EventLava::GravesValue(static_cast<int>(index)));
    }
    InitializeAvatars(sunken);
}

// Floors count from 0 at the bottom, and an index equal to the number of cells means the summit.
// The index must not be negative.
Node& ScreenEventLavaController::StandOf(int floor) const {
    return floor < std::ssize(_view.cells) ? _view.cells[static_cast<std::size_t>(floor)]->platform()
                                           : *_view.summit;
}

void ScreenEventLavaController::InitializeAvatars(int stagesUnderLava) {
    const bool animate = EventLava::animate();
    const bool failed = EventLava::failed();
    Node& stand = StandOf(stagesUnderLava);
    // Runs backwards because each step puts a slot in front of its siblings, which leaves slot 0,
    // the player's, foremost. Each avatar shares its index and place with its copy, so there must
    // be at least as many copies as avatars.
    for (std::size_t index = _view.avatars.size(); index-- > 0;) {
        Node& avatar = _view.avatars[index]->node();
        Node& copy = _view.lostAvatars[index]->node();
        for (Node* slot : {&avatar, &copy}) {
            slot->SetParent(stand, Keep::LocalPlacement);
            slot->setAnchoredPosition(_avatarsPositions[index]);
            slot->setScale(1);
        }
        copy.SetActive(animate);
        (failed && animate ? copy : avatar).SetAsLastSibling();
    }

    const int played = EventLava::stagesPlayed();
    std::vector<EventPlayerData> live;
    std::vector<EventPlayerData> fallen;
    for (const EventPlayerData& player : EventLava::players()) {
        if (player.you)
            continue;
        // With 3 stages played, a score1 of 3 is still in the race, while score and score1 both at
        // 2 mean a fall in the last stage. Those who fell earlier match neither test and are not
        // drawn.
        if (player.score1 == played)
            live.push_back(player);
        else if (player.score == player.score1 && played == player.score + 1)
            fallen.push_back(player);
    }
    // A failed player takes the first copy, and the avatars are then filled from slot 0 with
    // opponents. If no result is to be played, the copies are hidden below, and the player's face
    // with them.
    if (const EventPlayerData* user = EventLava::user())
        ShowFace(*(failed ? _view.lostAvatars : _view.avatars).front(), *user);
    FillSlots(_view.avatars, failed ? 0 : 1, std::move(live));
    if (animate)
        FillSlots(_view.lostAvatars, failed ? 1 : 0, std::move(fallen));
    else
        for (const Ref<Image>& copy : _view.lostAvatars)
            copy->node().SetActive(false);
}

void ScreenEventLavaController::ProcessScreenAfterShow(const std::string& openReason) {
    EventScreen::ProcessScreenAfterShow(openReason);
    Run(ShowScreen());
}

/// The tower comes in behind the mask, and then the result still to be shown plays.
Routine ScreenEventLavaController::ShowScreen() {
    // Held until the routine ends, so touches stay locked through the result as well.
    const TouchLock touches = GameStateController::Instance().LockTouches();
    _view.mask->FadeIn(1, MaskSeconds);
    // The content is switched on only when the mask is fully dark, so the tower does not pop into
    // view.
    co_await Seconds(MaskSeconds);
    for (const Ref<Node>& part : _view.content)
        part->SetActive(true);
    _view.mask->FadeOutAndDisable(MaskSeconds, 0);
    co_await Seconds(MaskSeconds);
    if (_animating)
        co_await Animate();
}

float ScreenEventLavaController::BeginLeaving() {
    _view.mask->FadeIn(1, MaskSeconds);
    return MaskSeconds;
}

/// The survivors hop onto the next floor while the lava takes the one they left, with the fallen.
Routine ScreenEventLavaController::Animate() {
    // The starting picture must be laid out before the stage is redeemed, because UpdateContent
    // asks EventLava::animate() whether to leave the last floor dry.
    if (!_laidOut)
        UpdateContent();
    EventLava::RedeemNewStage();
    const int played = EventLava::stagesPlayed();
    // Runs its callback when the routine ends, not here: the screen stays busy during the
    // animation, and the buttons are refreshed after the flag is cleared.
    const AtEnd shown(*this, [this] {
        _animating = false;
        UpdateButtons();
    });
    // The avatars change parent but stay in place on screen, so the tweens back to their slot
    // positions become the hop to the next floor.
    MoveOntoStand(played);
    for (std::size_t index = 0; index < _view.avatars.size(); ++index) {
        Node& avatar = _view.avatars[index]->node();
        if (!avatar.activeSelf())
            continue;
        // Slots start one after another: slot 4 waits 0.2 s and lands at 0.7 s.
        const float delay = static_cast<float>(index) * SlotDelay;
        Animate(avatar).AnchoredX(_avatarsPositions[index].x, HopSeconds).Linear().Delay(delay);
        Animate(avatar).AnchoredY(_avatarsPositions[index].y, HopSeconds).Eased(Ease::OutBack).Delay(delay);
    }
    const float height = LavaHeight(played);
    Animate(_view.lava).Height(height, RiseSeconds).Eased(Ease::InQuad);

    // The floor turns black 0.3 s in, halfway through the 0.6 s rise of the lava.
    co_await Seconds(PauseSeconds);
    for (std::size_t index = 0; index < _view.cells.size(); ++index)
        _view.cells[index]->setUnderLava(static_cast<int>(index) < played);
    for (std::size_t index = 0; index < _view.lostAvatars.size(); ++index) {
        Image& copy = *_view.lostAvatars[index];
        if (!copy.node().activeSelf())
            continue;
        const float delay = static_cast<float>(index) * SlotDelay;
        // Each fallen copy turns black after its delay, then sinks and shrinks together. The
        // target lies 20 units further down than the lava is high, measured from the new stand.
        Sequence()
            .AppendInterval(delay)
            .AppendCallback([copy = Ref(copy)] { copy->setColor(Color::Black()); })
            .Append(Animate(copy.node()).AnchoredY(-(height + 20), SinkSeconds).Eased(Ease::InQuad))
            .Join(Animate(copy.node()).Scale(0.3f, SinkSeconds).Eased(Ease::InQuad));
    }
    // For five copies this waits 0.5 + 0.25 + 0.3 = 1.05 s, which outlasts the last one, done
    // after 0.2 + 0.5 = 0.7 s.
    co_await Seconds(SinkSeconds + SlotDelay * static_cast<float>(_view.lostAvatars.size()) + PauseSeconds);
}

/// The survivors go onto the stand of the floor just played, and the fallen too, in the order that draws
/// the right ones on top.
void ScreenEventLavaController::MoveOntoStand(int played) {
    Node& stand = StandOf(played);
    const auto moveOnto = [&stand](const std::vector<Ref<Image>>& slots) {
        for (const Ref<Image>& slot : slots)
            slot->node().SetParent(stand, Keep::WorldPlacement);
    };
    if (EventLava::failed()) {
        moveOnto(_view.avatars);
        moveOnto(_view.lostAvatars);
    } else {
        moveOnto(_view.lostAvatars);
        moveOnto(_view.avatars);
    }
}

void ScreenEventLavaController::EveryFrame() {
    UpdateLavaTiles();
}

/// The surface scrolls to the right without end, and a bubble rises through the pool twice a second.
void ScreenEventLavaController::UpdateLavaTiles() {
    _offsetIncrement += Time::delta() * TilesSpeed;
    // Subtracting one tile width keeps the excess, so 163 becomes 3 and the scroll shows no jump.
    if (_offsetIncrement > TileWidth)
        _offsetIncrement -= TileWidth;
    for (std::size_t index = 0; index < _view.lavaTiles.size(); ++index)
        _view.lavaTiles[index]->setAnchoredX(std::floor(_offsetIncrement) + TilesPositions[index]);

    // The timer starts at 0, so the first bubble comes on the first frame. Adding the interval
    // instead of resetting keeps the rate even: -0.02 becomes 0.48.
    _bubbleTimer -= Time::delta();
    if (_bubbleTimer <= 0) {
        _bubbleTimer += BubbleEvery;
        ReleaseBubble();
    }
}

void ScreenEventLavaController::ReleaseBubble() {
    Node& lava = *_view.lava;
    const float x = Random::Range(0.0f, lava.width());
    const float sway = Random::Range(-2.0f, 2.0f);
    // Comes down to height / BubbleSpeed: a pool 60 high takes 5 s.
    const float seconds = lava.height() * 2 / (2 * BubbleSpeed);
    const Ref<Node> bubble = AddPicture(lava, "events/lava/bubble").Pin(At::BottomLeft, x, 0);
    bubble->SetAsFirstSibling();
    // The two sideways legs take 98% of the rise, so they are over before the bubble is destroyed
    // at its end.
    Sequence()
        .Append(Animate(bubble).AnchoredX(x + sway, seconds * 0.49f))
        .Append(Animate(bubble).AnchoredX(x - sway, seconds * 0.49f));
    Animate(bubble).AnchoredY(lava.height() + 2, seconds).Linear().OnComplete([bubble] {
        if (bubble)
            bubble->Destroy();
    });
}

void ScreenEventLavaController::ShowPrize(TextLocalizable& prize) {
    prize.SetLocalizableKeyAndParams("str.coins.value", EventLava::reward());
}

void ScreenEventLavaController::Complete() {
    const EventPrize prize = EventLava::CompleteAndPay();
    // A prize of another type than coins has no reward popup, and the screen just closes.
    if (prize.reward.type != RewardType::Coins)
        return CloseToMainMenu();
    GrantAndClose(GameStateController::Instance().ShowRewardPopup("ev_lava_complete", prize.reward.type,
                                                                  prize.reward.value, true));
}

} // namespace quillrun
