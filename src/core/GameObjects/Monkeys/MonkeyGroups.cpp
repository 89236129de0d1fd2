/*
 * Chooses at random where and when a group of monkeys comes in, and draws group sizes and pauses
 * from the tuning of a zone. AddMonkeys picks the spacing, then a first column that still leaves
 * room for the rest, then a row of delays.
 */
#include "core/GameObjects/Monkeys/MonkeyGroups.h"

#include "core/Constants/ForZone.h"
#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Monkeys/MonkeyController.h"
#include "engine/Core/Random.h"

#include <array>

namespace quillrun {

namespace {

constexpr int LargestGroup = 3;
constexpr int Columns = 9;
constexpr int LeastSpacing = 3;

/// The seconds that each monkey of a group waits, from the left.
constexpr std::array<std::array<float, LargestGroup>, 5> EnterDelays{
    {{0, 0, 0}, {0, 0.5f, 0}, {0.5f, 0, 0.5f}, {0, 0.5f, 1}, {1, 0.5f, 0}}};
/// By the size of the group, from 1: how many of those rows it chooses from.
constexpr std::array<int, LargestGroup> DelayChoices{1, 3, 5};

} // namespace

void AddMonkeys(Node& parent, int monkeyCount, float offsetX) {
    const int count = std::min(monkeyCount, LargestGroup);
    if (count < 1)
        return;
    const int spacing = LeastSpacing + Random::Range(0, count == 2 ? 6 : 2);
    // The upper bound of Range is exclusive. Two monkeys 8 columns apart leave 9 - 8 = 1 choice,
    // columns -4 and 4; three at spacing 3 leave 9 - 6 = 3 choices for the first.
    const int firstColumn = Random::Range(0, Columns - (count - 1) * spacing) - Columns / 2;
    // A single monkey takes row 0 and so never waits. A pair stops at row 2, as row 3 would repeat
    // row 1 for it.
    const auto& delays = EnterDelays[Random::Range(0, DelayChoices[count - 1])];
    for (int i = 0; i < count; ++i) {
        MonkeyController& monkey = MonkeyPrefab.Place(
            parent, {offsetX + static_cast<float>(firstColumn + i * spacing) * TileSize, 0});
        // Reset keeps this delay and replaces the height of 0 with one above the camera.
        monkey.setEnterDelay(delays[i]);
        monkey.Reset();
    }
}

int MonkeysCount(int zoneIndex) {
    const GameplayConstants& tuning = GameplayConstants::Instance();
    // The 1 makes the maximum itself possible: 1 and 3 give 1, 2 or 3.
    return Random::Range(ForZone(tuning.monkeysCountMin, zoneIndex),
                         ForZone(tuning.monkeysCountMax, zoneIndex) + 1);
}

float MonkeyCooldown(int zoneIndex) {
    const GameplayConstants& tuning = GameplayConstants::Instance();
    return ForZone(tuning.monkeyCooldown, zoneIndex) +
           Random::Value() * ForZone(tuning.monkeyCooldownVar, zoneIndex);
}

} // namespace quillrun
