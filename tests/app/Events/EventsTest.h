#pragma once

#include "app/Data/MaskOwnership.h"
#include "app/Events/EventManager.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "engine/Storage/Json.h"
#include "tests/app/ModelTest.h"

#include <set>

namespace quillrun {

/// A test of single events, which it initialises itself, over small stages of its own. It begins a minute
/// into the first occurrence of `Calendar`.
class EventsTest : public ModelTest {
protected:
    static constexpr int Hour = QvTimeManager::OneHour;
    static constexpr int Day = QvTimeManager::OneDay;
    static constexpr EventInfo Calendar{EventsEpoch, 2, 4, 1};

    EventsTest() {
        SetTime(EventsEpoch + 60);
        UseStages();
    }

    void SetTime(int seconds) { platform.clock().setUtcNow(seconds); }

    /// Every event stage is wider than high, with six enemies and two gems.
    static void UseStages(int storyCount = 150) {
        using enum LevelTileType;
        const StageInfo stage{
            0, 5, 2,
            std::vector{Enter, GemGood, GemGood, Spikes, Spikes, Spikes, Spikes, Spikes, Spikes, Wall}};
        const auto list = [&](int count) { return std::vector(count, stage); };
        StagesLoader::Instance().UseStages(list(storyCount), {list(30), list(8), list(40)});
    }

    /// Quits and starts again as far as this event can tell.
    template <class Event>
    static void Restart(const EventInfo& calendar = Calendar) {
        Event::DestroyInstance();
        Event::Initialize(calendar);
    }

    template <class Settings, class Change>
    static void Adjust(Change change) {
        Settings settings = Settings::Instance();
        change(settings);
        Settings::Override(std::move(settings));
    }

    /// From now on the player owns every mask but those in `unowned`.
    void LockMasks(std::set<int> maskIds) {
        unowned = std::move(maskIds);
        MaskOwnership::Override([this](int maskId) { return maskId >= 0 && !unowned.contains(maskId); });
    }

    /// Locks so many masks that a chest may award, and answers their ids.
    std::vector<int> LockPrizeMasks(int count) {
        MaskOwnership::Override([](int) { return false; });
        std::vector<int> masks = data().masksChestLockedIndexes();
        masks.resize(count);
        LockMasks({masks.begin(), masks.end()});
        return masks;
    }

    std::set<int> unowned;
};

} // namespace quillrun
