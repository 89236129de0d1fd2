/*
 * Gives each mission id its text, which ends up both in analytics and in the localisation key of
 * the mission's description, such as "str.season.mission.CollectDots".
 */
#include "app/Events/EventSeason/EventSeasonMissionId.h"

namespace quillrun {

std::string ToString(EventSeasonMissionId id) {
    // The names stand in the order of the enumerators, because the id's number is the index:
    // CollectDots is 4 and finds the fifth name. A new enumerator needs its name at the same
    // place; one added in the middle of the enum alone would shift the names of all that follow
    // it. Renaming an entry also changes the description key that is looked up.
    constexpr std::string_view Names[] = {"CompleteStages",
                                          "CompleteStagesNoRevives",
                                          "Revive",
                                          "PlayArcade",
                                          "CollectDots",
                                          "CollectStars",
                                          "CollectCoins",
                                          "CollectAllDots",
                                          "GainScoreInArcade",
                                          "OpenChests",
                                          "KillBats",
                                          "UseShields",
                                          "FindMagnets",
                                          "FindFreezes",
                                          "FindScoreBoosters",
                                          "FindCoinAddicts",
                                          "FindHiddenSections",
                                          "DestroyIceBoxes",
                                          "DestroyPipesTraps",
                                          "UseTeleports",
                                          "ActivateFillerBlocks",
                                          "PassTrampolines",
                                          "RunAwayFromSaws",
                                          "KillSnakes",
                                          "DieOnHiddenSpikes",
                                          "DieOnSpikes",
                                          "PassFishes",
                                          "DieInLava",
                                          "CompleteFlights",
                                          "UseDifferentMasks",
                                          "UseShieldAgainstDart"};
    // The cast to an unsigned type turns a negative id into a very large number, so the single
    // comparison below covers both ends. An id past the table, such as 31, is written as its
    // number.
    const auto index = static_cast<std::size_t>(id);
    return index < std::size(Names) ? std::string(Names[index]) : std::to_string(index);
}

} // namespace quillrun
