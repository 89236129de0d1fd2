/*
 * Turns a mission type into the text that MissionsManager joins with a report's id and hashes into
 * the key of a counted report: KillBats with id 7 becomes "KillBats.7". The strings are separate
 * literals, so it is their spelling, not the enumerator's, that the keys depend on.
 */
#include "app/Missions/MissionType.h"

namespace quillrun {

std::string ToString(MissionType type) {
    using enum MissionType;
    // There is no default, so a compiler that checks switches over enums can point out an
    // enumerator without a case.
    switch (type) {
    case Undefined: return "Undefined";
    case CompleteStages: return "CompleteStages";
    case CompleteStagesAllDots: return "CompleteStagesAllDots";
    case CompleteStagesNoRevive: return "CompleteStagesNoRevive";
    case PlayArcade: return "PlayArcade";
    case CollectDotsArcadeOneRun: return "CollectDotsArcadeOneRun";
    case CollectCoinsArcadeOneRun: return "CollectCoinsArcadeOneRun";
    case CompleteFlights: return "CompleteFlights";
    case CollectDots: return "CollectDots";
    case CollectStars: return "CollectStars";
    case CollectCoins: return "CollectCoins";
    case FindCoinAddicts: return "FindCoinAddicts";
    case FindMagnets: return "FindMagnets";
    case FindScoreBoosters: return "FindScoreBoosters";
    case FindFreezes: return "FindFreezes";
    case FindHiddenSections: return "FindHiddenSections";
    case UseShieldAgainstDart: return "UseShieldAgainstDart";
    case UseShieldAgainstSpikes: return "UseShieldAgainstSpikes";
    case DestroyIceBoxes: return "DestroyIceBoxes";
    case KillBats: return "KillBats";
    case KillSnakes: return "KillSnakes";
    case DestroyPipeTraps: return "DestroyPipeTraps";
    case ActivateFillerBlocks: return "ActivateFillerBlocks";
    case ActivateTeleports: return "ActivateTeleports";
    case ActivateTrampolines: return "ActivateTrampolines";
    case PassFishes: return "PassFishes";
    case PassHiddenSpikes: return "PassHiddenSpikes";
    case RunAwayFromSaws: return "RunAwayFromSaws";
    case RunAwayFromSnakes: return "RunAwayFromSnakes";
    case UseDifferentMasks: return "UseDifferentMasks";
    case UseRevive: return "UseRevive";
    case OpenChests: return "OpenChests";
    case ActivateShields: return "ActivateShields";
    case UseShieldAgainstLava: return "UseShieldAgainstLava";
    case LoginToTheGame: return "LoginToTheGame";
    case OpenBoosterPacks: return "OpenBoosterPacks";
    case WatchRewardedVideo: return "WatchRewardedVideo";
    }
    // Reached by a number without an enumerator, which a cast or loaded data can produce. The
    // number itself becomes the text, 99 giving "99", so two unknown types still differ.
    return std::to_string(static_cast<int>(type));
}

} // namespace quillrun
