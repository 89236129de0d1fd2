/*
 * Drives the boss event's screen. EventBoss holds the attempts, damage and outcome, and this class
 * copies them into the widgets of its View, keeping no game state of its own. UpdateContent
 * redraws the whole screen and UpdateTimers just the lives. Play and Complete change the event
 * first and then hand on to calls of the base class.
 */
#include "app/UI/Events/EventBoss/ScreenEventBossController.h"

#include "app/Events/EventBoss/EventBoss.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Events/LivesBlock.h"
#include "app/UI/Kit/Effects/StarsEffectController.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Masks/MasksSettings.h"
#include "engine/Core/Console.h"
#include "engine/UI/Image.h"
#include "helpers/MaxAnalytics/MaxAnalytics.h"

#include <fmt/format.h>

namespace quillrun {
// The base class is initialized before the members, so view.frame is read before the view is moved
// from.
ScreenEventBossController::ScreenEventBossController(View view)
    : EventScreen(view.frame, GameState::EventBoss, GameState::Boss, "event_boss"), _view(std::move(view)) {}

bool ScreenEventBossController::timeIsOver() const {
    return EventBoss::timeIsOver();
}

bool ScreenEventBossController::won() const {
    return EventBoss::finished();
}

int ScreenEventBossController::timeLeft() const {
    return EventBoss::timeLeft();
}

bool ScreenEventBossController::canPlay() const {
    return EventBoss::hasAttemptsLeft();
}

void ScreenEventBossController::UpdateContent() {
    Console::Info(
        fmt::format("[ScreenEventBossController] UpdateContent, attempts: {}", EventBoss::attempts()));
    const bool beaten = EventBoss::finished();
    const int shown = EventBoss::bossIndex();
    for (std::size_t index = 0; index < _view.bosses.size(); ++index) {
        Image& boss = *_view.bosses[index];
        boss.node().SetActive(static_cast<int>(index) == shown);
        // Only the image is switched off, not its node: an inactive node would hide the beaten
        // look as well, which is its child. Each boss picture therefore needs that look as child
        // 0.
        boss.setEnabled(!beaten);
        boss.node().child(0).SetActive(beaten);
    }
    if (beaten)
        _view.starsEffect->ActivateEmitter();
    else
        _view.starsEffect->StopEmitter();

    const int health = EventBoss::Settings::Instance().bossHealth;
    // The last hit can do more damage than is left, so the bar stops at zero: health 100 with
    // damage 130 shows 0 of 100.
    _view.health->Show(std::max(health - EventBoss::damage(), 0), health);
    // This is attemptsAll, the figure for the tries; attempts() goes to the lives block instead.
    _view.attempts->setText(std::to_string(EventBoss::attemptsAll()));
    _view.bossesKilled->setText(std::to_string(SavesManager::gameProgress().bossesDefeated));
    UpdateLives();
}

/// A life that comes back while the screen is open enables Play within the step.
void ScreenEventBossController::UpdateTimers() {
    // Done before UpdateLives, so that a life restored in this step is also drawn in it.
    if (EventBoss::attempts() > 0 && EventBoss::attemptRestoreCooldown() <= 0)
        EventBoss::UpdateAttempts();
    UpdateLives();
}

void ScreenEventBossController::UpdateLives() {
    _view.lives->node().SetActive(!eventFinished());
    _view.lives->Show(EventBoss::attempts(), EventBoss::attemptsMax(), EventBoss::attemptRestoreCooldown());
}

void ScreenEventBossController::ShowPrize(TextLocalizable& prize) {
    prize.SetLocalizableKeyAndParams("str.epicChest", " ");
}

void ScreenEventBossController::Play() {
    EventBoss::StartGame(false);
    // Asked after StartGame, so the attempt just used is counted and the event is logged when the
    // last one goes.
    if (!EventBoss::hasAttemptsLeft())
        MaxAnalytics::LogEvent("energy_depleted");
    PlayEvent();
}

void ScreenEventBossController::Complete() {
    const EventPrize prize = EventBoss::CompleteAndPay();
    // Any other reward opens no chest here, and the player goes straight to the main menu.
    if (prize.reward.type != RewardType::ChestEpic)
        return CloseToMainMenu();
    GrantAndClose(GameStateController::Instance().OpenEpicChest("ev_boss_complete", "ev_boss_screen",
                                                                MasksSettings::FindMaskData(prize.maskId)));
}

} // namespace quillrun
