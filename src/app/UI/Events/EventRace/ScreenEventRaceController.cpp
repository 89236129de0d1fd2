#include "app/UI/Events/EventRace/ScreenEventRaceController.h"

#include "app/Achievements/AchievementsManager.h"
#include "app/Data/DataManager.h"
#include "app/Events/BotsSettings.h"
#include "app/Events/EventRace/EventRace.h"
#include "app/UI/Kit/Effects/UIMaskController.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Console.h"
#include "engine/Core/Random.h"
#include "engine/UI/Image.h"
#include "helpers/Feedbacks/SoundController.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"
#include "helpers/Settings/GameSettings.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

constexpr float MoveSeconds = 1;
constexpr float IdleSeconds = 1;

const MaskData* RivalMask(const EventPlayerData& rival) {
    const MasksSettings::List masks = MasksSettings::masksList();
    return masks.empty() ? nullptr : masks[static_cast<std::size_t>(rival.icon) % masks.size()];
}

} // namespace

void ScreenEventRacePlayer::SetMask(int maskId) {
    _view.mask->setMaskId(maskId);
    _view.mask->AnimateMask(true);
}

void ScreenEventRacePlayer::setFace(const Sprite& sprite, Color color) {
    _view.icon->setSprite(sprite);
    _view.icon->setColor(color);
}

void ScreenEventRacePlayer::setFlags(int flags) {
    _view.flags->setText(std::to_string(flags));
}

void ScreenEventRacePlayer::setTrailSize(float height) {
    _view.trail->node().setHeight(height);
}

void ScreenEventRacePlayer::SetBubbleColor(Color color) {
    _view.bubble->setColor(color);
    _view.trail->setColor(color);
}

/// The trail breathes and the mask bobs, each lane in its own time.
void ScreenEventRacePlayer::WhenStarted() {
    Node& trail = _view.trail->node();
    Node& mask = _view.mask->node();
    trail.setLocalScale({1, 1.1f});
    _idle = Sequence(Ease::InOutQuad)
                .AppendInterval(Random::Range(0.0f, 0.5f))
                .Append(Animate(trail).ScaleY(1, IdleSeconds))
                .Append(Sequence(Ease::InOutQuad)
                            .Append(Animate(trail).ScaleY(1.1f, IdleSeconds))
                            .Join(Animate(mask).AnchoredY(2, IdleSeconds))
                            .Append(Animate(trail).ScaleY(1, IdleSeconds))
                            .Join(Animate(mask).AnchoredY(0, IdleSeconds))
                            .Loops(Tween::Forever));
}

void ScreenEventRacePlayer::WhenDestroyed() {
    _idle.Kill();
}

ScreenEventRaceController::ScreenEventRaceController(View view)
    : EventScreen(view.frame, GameState::EventRace, GameState::Arcade, "event_blast"),
      _view(std::move(view)) {}

float ScreenEventRaceController::Fraction(int flags) {
    const int target = std::max(EventRace::Settings::Instance().flagsTarget, 1);
    return std::clamp(static_cast<float>(flags) / static_cast<float>(target), 0.0f, 1.0f);
}

bool ScreenEventRaceController::timeIsOver() const {
    return EventRace::timeIsOver();
}

bool ScreenEventRaceController::won() const {
    return EventRace::finished() && EventRace::realRank() == 0;
}

bool ScreenEventRaceController::lost() const {
    return EventRace::finished() && EventRace::realRank() != 0;
}

int ScreenEventRaceController::timeLeft() const {
    return EventRace::timeLeft();
}

std::string_view ScreenEventRaceController::playKey() const {
    return EventRace::started() ? "str.play" : "str.btn.start";
}

/// Flags that the lanes have yet to show, however the race stands: a race over by time pays by them too.
bool ScreenEventRaceController::HasNewFlags() {
    return std::ranges::any_of(EventRace::players(),
                               [](const EventPlayerData& racer) { return racer.score1 != racer.score; });
}

void ScreenEventRaceController::WhenCreated() {
    EventScreen::WhenCreated();
    EventRace::UpdateState();
    const EventRaceSettings& settings = EventRace::Settings::Instance();
    _view.target->setText(std::to_string(settings.flagsTarget));
    _view.prize2->SetLocalizableKeyAndParams("str.coins.value", settings.coinsValue2);
    _view.prize3->SetLocalizableKeyAndParams("str.coins.value", settings.coinsValue3);
    _moving = HasNewFlags();

    const std::vector<EventPlayerData>& racers = EventRace::players();
    const MaskData* active = MasksSettings::FindMaskData(DataManager::Instance().activeMaskId());
    for (std::size_t lane = 0; lane < _view.players.size() && lane < racers.size(); ++lane) {
        ScreenEventRacePlayer& player = *_view.players[lane];
        const EventPlayerData& racer = racers[lane];
        const MaskData* mask = racer.you ? active : RivalMask(racer);
        player.SetMask(mask ? mask->id : 0);
        const BotsSettings::Avatar face = BotsSettings::AvatarOf(racer);
        player.setFace(face.sprite, face.color);
    }
    ShowScores(0);
}

void ScreenEventRaceController::UpdateContent() {
    Console::Info("[ScreenEventRaceController] UpdateContent");
    _view.description->SetActive(!eventFinished());
}

void ScreenEventRaceController::ShowScores(float seconds) {
    const std::vector<EventPlayerData>& racers = EventRace::players();
    const std::vector<int> ranks = EventRace::allRanks();
    const bool finished = EventRace::finished();
    for (std::size_t lane = 0; lane < _view.players.size() && lane < racers.size(); ++lane) {
        ScreenEventRacePlayer& player = *_view.players[lane];
        const float fraction = Fraction(racers[lane].score);
        const float y = PlayerOffsets[0] + fraction * (PlayerOffsets[1] - PlayerOffsets[0]);
        player.setFlags(racers[lane].score);
        const bool leader = finished && ranks[lane] == 0;
        player.SetBubbleColor(leader ? GameSettings::greenColor() : GameSettings::yellowColor());
        if (seconds <= 0) {
            player.node().setAnchoredY(y);
            player.setTrailSize(PlayerTrail[0] + fraction * (PlayerTrail[1] - PlayerTrail[0]));
        } else {
            Animate(player.node()).AnchoredY(y, seconds).OnComplete([this, leader] {
                if (!leader)
                    return;
                SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/claim"));
                _view.finish->setColor(Color::White());
            });
        }
        for (std::size_t place = 0; place < _view.prizes.size(); ++place) {
            if (ranks[lane] != static_cast<int>(place))
                continue;
            Node& prize = *_view.prizes[place];
            if (seconds <= 0)
                prize.setAnchoredX(LinesOffsets[lane]);
            else
                Animate(prize).AnchoredX(LinesOffsets[lane], seconds);
        }
    }
}

void ScreenEventRaceController::ProcessScreenAfterShow(const std::string& openReason) {
    EventScreen::ProcessScreenAfterShow(openReason);
    if (_moving) {
        GameStateController::Instance().setTouchesEnabled(false);
        Run(MoveUp());
    }
}

/// The racers climb to the flags won since the race was last shown.
Routine ScreenEventRaceController::MoveUp() {
    EventRace::RedeemNewScores();
    ShowScores(MoveSeconds);
    co_await Seconds(MoveSeconds);
    _moving = false;
    Refresh();
    GameStateController::Instance().setTouchesEnabled(true);
}

void ScreenEventRaceController::Play() {
    if (!EventRace::started())
        EventRace::StartRace();
    PlayEvent();
}

/// The place is read before completing, which may begin the next race at once.
void ScreenEventRaceController::Complete() {
    if (EventRace::realScore() > 0)
        AchievementsManager::Instance().IncrementAchievementProgress(AchievementType::CompleteBlastOff, 1);
    const bool finished = EventRace::finished();
    const int place = EventRace::realRank();
    Console::Info(fmt::format("[ScreenEventRaceController] ProcessRewardAndClose, userRank: {}", place));
    EventRace::Complete();
    if (!finished || place > 2)
        return CloseToMainMenu();
    GameStateController& shell = GameStateController::Instance();
    if (place == 0) {
        const std::vector<int> masks = DataManager::Instance().rewardMasksList();
        return GrantAndClose(shell.OpenEpicChest(
            "ev_race_complete", "ev_race_screen",
            masks.empty() ? nullptr : MasksSettings::FindMaskData(QvListExtension::Any(masks))));
    }
    const EventRaceSettings& settings = EventRace::Settings::Instance();
    const int coins = place == 1 ? settings.coinsValue2 : settings.coinsValue3;
    DataManager::Instance().ChangeCoinsCountBy(coins, "reward", "ev_race.complete", false);
    GrantAndClose(shell.ShowRewardPopup("ev_race_complete", RewardType::Coins, coins, true));
}

} // namespace quillrun
