/*
 * Holds what the popups that end a stage have in common: the analytics event sent on leaving, and
 * the timing of the league strip's move.
 */
#include "app/UI/Popups/StageOutcome.h"

#include "app/Data/DataManager.h"
#include "app/UI/Events/EventSculls/ScullsResultStrip.h"
#include "app/UI/Hud/RunDescription.h"
#include "app/UI/Kit/SlidingBlock.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"

namespace quillrun {

void ReportResultWindow(std::string_view action) {
    DataManager& data = DataManager::Instance();
    const GameplayData& run = data.lastGameplayData();
    AnalyticsParameters parameters = DescribeRun(run);
    // The result tells how the run ended, while the action tells how the player left the popup.
    parameters.insert(parameters.end(), {{FirebaseParameters::result, LowerCaseName(run.result)},
                                         {FirebaseParameters::is_chest_open, false},
                                         {FirebaseParameters::action, action},
                                         {FirebaseParameters::arcade_record, data.bestScore()}});
    data.LogFirebaseEvent(FirebaseEvent::result_window, parameters);
}

void RankOnceTheStripIsIn(ESFooterController& strip) {
    const auto* block = strip.node().GetInParents<SlidingBlock>();
    // With no sliding block around the strip, or no slide in progress, there is no completion to
    // wait for, so the move starts now.
    if (!block || !block->slide().active())
        return strip.AnimatePlayerPosition();
    // The strip may be gone when the slide ends, so the callback keeps a Ref and tests it instead
    // of using the reference.
    block->slide().OnComplete([strip = Ref<ESFooterController>(strip)] {
        if (strip)
            strip->AnimatePlayerPosition();
    });
}

} // namespace quillrun
