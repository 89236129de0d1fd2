#pragma once

#include "app/Events/EventColor/EventColorGallery.h"
#include "app/Events/EventColor/EventColorSettings.h"
#include "app/Events/EventColor/EventColorState.h"
#include "app/Events/EventManager.h"
#include "app/Events/EventPrize.h"
#include "app/Events/WithAttempts.h"
#include "core/StagesGenerator/StageInfo.h"

namespace quillrun {

struct MaskData;

/// The colour quest: a series of mazes to paint, each of which uncovers a picture for the gallery.
class EventColor final : public WithAttempts<EventManager<EventColor, EventColorState, EventColorSettings>,
                                             GameState::EventColor> {
public:
    /// Points into the save, so it is not to be kept.
    static EventColorGallery& gallery() { return SavedEventState<EventColorGallery>(); }
    static int packIndex() { return state().imagesPackIndex; }
    static std::vector<LevelDataEventColor> GetStagesList() { return state().stages; }
    /// The first stage that is not won.
    static std::optional<LevelDataEventColor> activeStageData();
    /// The last stage that is won, else the first.
    static LevelDataEventColor finishedLevelData();

    static bool firstStageCompleted() { return !state().stages.empty() && state().stages.front().completed; }
    /// Still holds once the time is over, so that a late claim loses nothing.
    static bool allStagesCompleted() {
        return started() && !state().stages.empty() && state().stages.back().completed;
    }
    static bool canBeCompleted() { return timeIsOver() || allStagesCompleted(); }
    static bool completesSilently() { return !firstStageCompleted(); }
    static bool isHighlighted() { return timeIsOver() || (inProgress() && hasAttemptsLeft()); }

    /// The same maze on every try.
    static StageInfo StageInfoForLevel(const LevelDataEventColor& level);
    static EventColorSettings::LevelColors ColorsForLevel(const LevelDataEventColor& level);
    static Sprite ImageSpriteForLevel(const LevelDataEventColor& level);
    /// The same picture, drawn small for the grid and the gallery.
    static Sprite PreviewSpriteForLevel(const LevelDataEventColor& level);

    static void StartActiveStage(bool video) { SpendAttempt(video); }
    /// A win hands the life back and adds the picture to the gallery.
    static void CompleteActiveStage(bool success);
    /// The mask, or null, for the chest of a series that is won. To be drawn before Complete.
    static const MaskData* DrawPrizeMask();
    /// Completes a finished occurrence and tells what it paid: an epic chest holding the prize mask once
    /// every stage is won, nothing when the time ran out first. The chest's wheel pays as it stops. An
    /// occurrence that a clock set back put into its time again runs on, and pays nothing.
    static EventPrize CompleteAndPay();
    /// The chest of a pack whose every picture is won, once for each size of the pack: added to the player's
    /// chests and the claim stored. Answers whether it was paid; the caller opens it.
    static bool PayPackChest(int pack);

private:
    bool canBePlayed() const override;
    void SetUpOccurrence() override;
};

} // namespace quillrun
