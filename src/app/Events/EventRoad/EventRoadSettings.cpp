/*
 * Simulates lone walks over the board and tallies the rolls they take.
 */
#include "app/Events/EventRoad/EventRoadSettings.h"

#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(EventRoadSettings);

std::map<int, int> EventRoadSettings::CalculateVariants(int walks) const {
    RandomStream dice;
    std::map<int, int> walksByRolls;
    for (int walk = 0; walk < walks; ++walk) {
        int rolls = 0;
        for (int position = 0; position < stepsCount(); ++rolls) {
            position = std::min(position + dice.Range(1, DieFaces + 1), stepsCount());
            // A roll leaves the position at 1 or more, so the index is valid. The jump costs no
            // roll, and its target's own jump is not followed.
            if (const int target = steps[position - 1].goToStep; target > 0)
                position = target;
        }
        ++walksByRolls[rolls];
    }
    return walksByRolls;
}

} // namespace quillrun
