#include "app/UI/Events/EventRace/ScreenEventRaceController.h"

#include "app/Data/DataManager.h"
#include "app/Events/BotsSettings.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/UI/Events/EventScreenParts.h"
#include "app/UI/Kit/Effects/UIMaskController.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Core/Random.h"
#include "helpers/Feedbacks/HapticController.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {
namespace {

constexpr float MoveSeconds = 1;
constexpr float BreathSeconds = 1;
constexpr float BreathStretch = 1.1f;
constexpr float BreathRise = 2;
/// The lanes start to breathe at different moments, within this many seconds.
constexpr float BreathStagger = 0.5f;
/// The wings fold beside the name, and spread in two beats.
constexpr float WingGap = 2;
/// Level with the middle of the name, which stands on the header's rule.
constexpr float WingBaseY = 2;
constexpr float WingSpread = 5;
constexpr float WingRise = 1;
constexpr float WingSeconds = 0.2f;
constexpr float LaneWidth = 26;
/// A racer stands this high above its trail: the mask and the bubble.
constexpr float RacerHeight = 37;
constexpr float MarkerSize = 14;
/// The racer's face, at the foot of its mask.
constexpr float IconSize = 12;
constexpr float TrackHeight = ScreenEventRaceController::FinishY + RacerHeight + MarkerSize + 2;
constexpr Color PlaceColors[] = {Palette::Yellow, Color::FromBytes(200, 208, 224),
                                 Color::FromBytes(224, 136, 72)};

const EventRaceSettings& Rules() {
    return EventRaceSettings::Instance();
}

float TrailOf(int flags) {
    const float share = std::clamp(
        static_cast<float>(flags) / static_cast<float>(std::max(Rules().flagsTarget, 1)), 0.f, 1.f);
    return ScreenEventRaceController::ShortTrail +
           share * (ScreenEventRaceController::LongTrail - ScreenEventRaceController::ShortTrail);
}

} // namespace

void ScreenEventRacePlayer::WhenStarted() {
    Node& trail = _view.trail->node();
    trail.setLocalScale({1, BreathStretch});
    _aSequence = Animate(trail)
                     .ScaleY(1, BreathSeconds)
                     .Eased(Ease::InOutQuad)
                     .Delay(Random::Range(0.0f, BreathStagger))
                     .OnComplete([this] { Breathe(); });
}

void ScreenEventRacePlayer::Breathe() {
    Node& trail = _view.trail->node();
    Node& mask = _view.mask->node();
    _aSequence = Sequence(Ease::InOutQuad)
                     .Append(Animate(trail).ScaleY(BreathStretch, BreathSeconds))
                     .Join(Animate(mask).AnchoredY(BreathRise, BreathSeconds))
                     .Append(Animate(trail).ScaleY(1, BreathSeconds))
                     .Join(Animate(mask).AnchoredY(0, BreathSeconds))
                     .Loops(Tween::Forever);
}

void ScreenEventRacePlayer::WhenDestroyed() {
    _aSequence.Kill();
    KillTweensOf(_view.trail->node());
    KillTweensOf(_view.mask->node());
}

void ScreenEventRacePlayer::SetMask(int maskId) {
    _view.mask->setMaskId(maskId);
}

void ScreenEventRacePlayer::SetIcon(const Sprite& sprite, Color color) {
    _view.icon->setSprite(sprite);
    _view.icon->setColor(color);
}

void ScreenEventRacePlayer::setFlags(int flags) {
    _view.flags->setText(std::to_string(flags));
}

void ScreenEventRacePlayer::SetBubbleColor(Color color) {
    _view.bubble->setColor(color);
    _view.trail->setColor(color);
}

ScreenEventRaceController::ScreenEventRaceController(View view)
    : EventScreen(view.frame, GameState::EventRace, GameState::Arcade, "event_blast"),
      _view(std::move(view)) {}

float ScreenEventRaceController::HeightOf(int flags) {
    const float share = std::clamp(
        static_cast<float>(flags) / static_cast<float>(std::max(Rules().flagsTarget, 1)), 0.f, 1.f);
    return StartY + share * (FinishY - StartY);
}

/// A race that a rival won is over for the player too.
bool ScreenEventRaceController::timeIsOver() const {
    return EventRace::timeIsOver() || (EventRace::finished() && EventRace::realRank() != 0);
}

bool ScreenEventRaceController::won() const {
    return EventRace::finished() && EventRace::realRank() == 0;
}

int ScreenEventRaceController::timeLeft() const {
    return EventRace::timeLeft();
}

std::string_view ScreenEventRaceController::playKey() const {
    return EventRace::started() ? "str.play" : "str.btn.start";
}

std::string_view ScreenEventRaceController::overKey() const {
    return EventRace::finished() ? "str.finished" : "str.timeIsOver";
}

/// At the start the racers stand where the screen last showed them, and move once the wings have spread. A
/// race that finishes while the screen is shown moves at once to the flags that it is paid by.
void ScreenEventRaceController::UpdateContent() {
    EventRace::UpdateState();
    _view.target->SetParams(Rules().flagsTarget);
    _view.prize2->SetParams(Rules().coinsValue2);
    _view.prize3->SetParams(Rules().coinsValue3);
    _view.description->SetActive(!eventFinished());
    if (!_opened)
        return ShowRacers(0);
    if (_moving)
        return;
    const bool moves = eventFinished() && HasUnshownFlags();
    if (moves)
        EventRace::RedeemNewScores();
    ShowRacers(moves ? MoveSeconds : 0);
}

bool ScreenEventRaceController::HasUnshownFlags() const {
    return EventRace::IsScoreChanged() ||
           (eventFinished() && std::ranges::any_of(EventRace::players(), [](const EventPlayerData& racer) {
                return racer.score1 != racer.score;
            }));
}

void ScreenEventRaceController::WhenCreated() {
    EventScreen::WhenCreated();
    HideFooterAndClose(*_view.footer, _frame);
}

/// Back from a pause, the rivals have raced on meanwhile, and the lanes move up to what they gained.
void ScreenEventRaceController::WhenAppPauses(bool paused) {
    if (paused || closing())
        return;
    EventRace::UpdateState();
    if (_opened && !_moving && EventRace::IsScoreChanged()) {
        EventRace::RedeemNewScores();
        ShowRacers(MoveSeconds);
    }
    Refresh();
}

void ScreenEventRaceController::ProcessScreenAfterShow(const std::string& openReason) {
    EventScreen::ProcessScreenAfterShow(openReason);
    Run(AnimateScreen());
}

/// A wing on the left (-1) or right (1) of the name, `spread` beyond its folded place and `rise` above it.
/// It never reaches into the close button, and a name too long to leave room for it has none.
void ScreenEventRaceController::PlaceWing(Node& wing, int side, float spread, float rise, float seconds) {
    const Node& header = *wing.parent();
    const float folded = _view.title->preferredWidth() / 2 + WingGap + wing.size().x / 2;
    const float room = header.size().x / 2 - Look::TouchSize - wing.size().x / 2;
    wing.SetActive(folded <= room);
    const Vec2 place{static_cast<float>(side) * std::min(folded + spread, room), WingBaseY + rise};
    KillTweensOf(wing);
    if (seconds > 0)
        Animate(wing).AnchoredMove(place, seconds);
    else
        wing.setAnchoredPosition(place);
}

Routine ScreenEventRaceController::AnimateScreen() {
    const TouchLock touches = GameStateController::Instance().LockTouches();
    for (std::size_t wing = 0; wing < _view.wingsLeft.size(); ++wing) {
        PlaceWing(*_view.wingsLeft[wing], -1, 0, 0, 0);
        PlaceWing(*_view.wingsRight[wing], 1, 0, 0, 0);
    }
    co_await Seconds(0.1f);
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/wings"));
    for (std::size_t wing = 0; wing < _view.wingsLeft.size(); ++wing) {
        PlaceWing(*_view.wingsLeft[wing], -1, WingSpread, WingRise, WingSeconds);
        PlaceWing(*_view.wingsRight[wing], 1, WingSpread, WingRise, WingSeconds);
    }
    co_await Seconds(0.1f);
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/wings"));
    PlaceWing(*_view.wingsLeft[0], -1, 2 * WingSpread, 2 * WingRise, WingSeconds);
    PlaceWing(*_view.wingsRight[0], 1, 2 * WingSpread, 2 * WingRise, WingSeconds);
    co_await Seconds(WingSeconds);
    _opened = true;
    if (HasUnshownFlags()) {
        EventRace::RedeemNewScores();
        ShowRacers(MoveSeconds);
        co_await Seconds(MoveSeconds);
    }
    const float entrance = SlideFooterAndCloseIn(*this, *_view.footer, _frame);
    co_await Seconds(entrance);
}

void ScreenEventRaceController::ShowRacers(float seconds) {
    const std::vector<EventPlayerData> racers = EventRace::players();
    const std::vector<int> ranks = EventRace::allRanks();
    const MasksSettings::List masks = MasksSettings::masksList();
    const bool moves = seconds > 0;
    const bool unshown = HasUnshownFlags();
    for (std::size_t lane = 0; lane < _view.lanes.size() && lane < racers.size(); ++lane) {
        ScreenEventRacePlayer& player = *_view.lanes[lane];
        const EventPlayerData& racer = racers[lane];
        player.SetMask(racer.you || masks.empty()
                           ? DataManager::Instance().activeMaskId()
                           : masks[static_cast<std::size_t>(racer.icon) % masks.size()]->id);
        const BotsSettings::Avatar icon = BotsSettings::AvatarByName(racer);
        player.SetIcon(icon.sprite, icon.color);
        player.setFlags(racer.score);
        // A winner still on its way is cheered green when it arrives.
        const bool leads = EventRace::finished() && ranks[lane] == 0;
        player.SetBubbleColor(leads && !moves && !unshown ? Palette::Green : Palette::Yellow);
        Node& node = player.node();
        Node& trail = player.trail().node();
        // A moving racer takes its trail along; the trail grows to its flags when the screen is next opened.
        if (!moves)
            trail.setHeight(TrailOf(racer.score));
        const float y = HeightOf(racer.score) - trail.size().y;
        KillTweensOf(node);
        if (moves)
            Animate(node).AnchoredY(y, seconds).Eased(Ease::InOutQuad);
        else
            node.setAnchoredPosition({node.anchoredPosition().x, y});
        if (ranks[lane] < static_cast<int>(_view.prizes.size())) {
            Node& marker = *_view.prizes[static_cast<std::size_t>(ranks[lane])];
            KillTweensOf(marker);
            if (moves)
                Animate(marker).AnchoredX(LaneX[lane], seconds);
            else
                marker.setAnchoredPosition({LaneX[lane], marker.anchoredPosition().y});
        }
    }
    if (!moves) {
        _view.finishLine->setColor(EventRace::finished() ? Palette::Paper : Look::Muted);
        return;
    }
    // The winner's arrival is cheered, and the finish line lights up; a race that finishes on the way is
    // cheered when its racers arrive.
    _moving = true;
    After(seconds, [this] {
        _moving = false;
        if (EventRace::finished())
            CheerWinner();
    });
}

void ScreenEventRaceController::CheerWinner() {
    const std::vector<int> ranks = EventRace::allRanks();
    const auto winner = std::ranges::find(ranks, 0);
    if (winner == ranks.end() || winner - ranks.begin() >= std::ssize(_view.lanes))
        return;
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/claim"));
    HapticController::Instance().Play(HapticPattern::Success);
    _view.lanes[static_cast<std::size_t>(winner - ranks.begin())]->SetBubbleColor(Palette::Green);
    _view.finishLine->setColor(Palette::Paper);
    _view.finishLine->setMaterial(GameSettings::blinkAnimationMaterial());
}

void ScreenEventRaceController::Play() {
    if (!EventRace::started())
        EventRace::StartRace();
    PlayEvent();
}

/// The place counts the live flags, which the lanes now show.
void ScreenEventRaceController::Complete() {
    EventRace::RedeemNewScores();
    const EventPrize prize = EventRace::CompleteAndPay();
    GameStateController& shell = GameStateController::Instance();
    if (prize.place == EventPrize::NoPlace)
        return CloseToMainMenu();
    if (prize.reward.type == RewardType::ChestEpic) {
        const MaskData* mask = MasksSettings::FindMaskData(prize.maskId);
        return GrantAndClose(shell.OpenEpicChest("ev_race_complete", "ev_race_screen", mask));
    }
    GrantAndClose(shell.ShowRewardPopup("ev_race_complete", RewardType::Coins, prize.reward.value, true));
}

namespace {

ScreenEventRacePlayer& AddLane(Node& track, float x) {
    // A lane climbs the track as its racer gains flags, so the leader's bubble rides over the finish line.
    const auto lane =
        AddColumn(track, 1).Width(LaneWidth).Pin(At::Bottom, x, 0).Named("Lane").Allow(Leeway::Overhang);
    ScreenEventRacePlayer::View view;
    const auto bubble = AddFrame(AddBox(lane, LaneWidth, 11), "ui/frames/bubble").Fill();
    view.bubble = bubble;
    view.flags = AddText(bubble).Fill().Align(At::Center).Tint(Palette::Paper);
    const auto maskBox = AddBox(lane, 24, 24);
    view.mask = AddMaskPicture(maskBox, 0, true).Scaled(2).Pin(At::Center);
    view.icon = AddPicture(maskBox).Size(IconSize, IconSize).Pin(At::BottomRight, 3, -1).Named("Icon");
    // The trail stretches down from under the mask and the racer's icon, touching them as it hangs.
    view.trail = AddFrame(AddBox(lane, 4, ScreenEventRaceController::ShortTrail).Allow(Leeway::Overlap),
                          "ui/frames/card")
                     .Fill();
    view.trail->node().setPivot({0.5f, 1});
    return lane->Add<ScreenEventRacePlayer>(view);
}

} // namespace

ScreenEventRaceController& ScreenEventRaceTemplate(Node& root) {
    root.setName("ScreenEventRace");
    ScreenEventRaceController::View view;
    const Widget<> page = AddEventPage(root, "str.event.race.name", view.frame);
    Node& header = *page->Find("Header");
    view.title = header.GetInChildren<TextLocalizable>();
    for (std::size_t wing = 0; wing < view.wingsLeft.size(); ++wing) {
        const Color tint = wing == 0 ? Palette::Paper : Look::Muted;
        view.wingsLeft[wing] =
            AddPicture(header, "events/race/wing").Tint(tint).Pin(At::Center).Named("Wing").node();
        view.wingsRight[wing] =
            AddPicture(header, "events/race/wing-right").Tint(tint).Pin(At::Center).Named("Wing").node();
        // The outer wing is drawn over the inner one.
        view.wingsLeft[wing]->SetAsFirstSibling();
        view.wingsRight[wing]->SetAsFirstSibling();
    }

    const auto prizes = AddCard(page).Pad(Padding::Symmetric(4, 2));
    AddPicture(prizes, "run/pickups/flag");
    // The goal takes what the prizes leave, and gives way in a long language rather than widen the card.
    view.target = AddText(prizes, "str.event.race.target", 0).Grow().Align(At::Left).Tint(Palette::Paper);
    // Each place stands apart from the next, so that a prize never runs into the following place.
    const auto places = AddRow(prizes, 8).Named("Prizes");
    const auto second = AddRow(places, 4);
    AddText(second, "str.event.race.second").Tint(Look::Muted);
    view.prize2 = AddPrice(second);
    const auto third = AddRow(places, 4);
    AddText(third, "str.event.race.third").Tint(Look::Muted);
    view.prize3 = AddPrice(third);

    const auto track = AddBox(page, 0, TrackHeight).Named("Track");
    Placement::Span(track);
    const auto finish = AddBox(track, 150, 2).Pin(At::Bottom, 0, ScreenEventRaceController::FinishY);
    view.finishLine = AddSolid(finish, Look::Muted);
    for (std::size_t lane = 0; lane < view.lanes.size(); ++lane)
        view.lanes[lane] = AddLane(track, ScreenEventRaceController::LaneX[lane]);
    for (std::size_t place = 0; place < view.prizes.size(); ++place) {
        const auto marker = AddBox(track, MarkerSize, MarkerSize).Pin(At::Top, 0, 0);
        AddPicture(marker, "events/tables/medal").Tint(PlaceColors[place]).Pin(At::Center);
        AddText(marker).Fill().Align(At::Center).Tint(Look::Ink)->setText(std::to_string(place + 1));
        view.prizes[place] = marker;
    }

    view.description = AddParagraph(page, "str.event.race.rule");
    AddSpacer(page);
    view.footer = AddSlidingEventFooter(page, view.frame);
    return root.Add<ScreenEventRaceController>(view);
}

} // namespace quillrun
