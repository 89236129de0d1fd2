#pragma once

#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "engine/Storage/Preferences.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"
#include "helpers/TimeManager/QvTimeManager.h"
#include "tests/app/RecordedShell.h"
#include "tests/support/EngineTest.h"

namespace quillrun {

/// A test of the whole model, started as the splash and intro screens start it, but with no screens. Set the
/// clock, the tuning and any overrides first, then call one of the Start operations.
class ModelTest : public EngineTest {
protected:
    /// Monday 2025-12-01, 12:00 UTC: the first start of the live events' calendars.
    static constexpr int EventsEpoch = 1'764'590'400;
    /// The map is laid out for this many story stages, though fewer may be drawn yet.
    static constexpr int DesignedStoryStages = 200;

    using EngineTest::EngineTest;

    static DataManager& data() { return DataManager::Instance(); }
    static SaveData& save() { return SavesManager::saveData(); }
    static GameProgressData& progress() { return SavesManager::gameProgress(); }
    static GameplayData& run() { return SavesManager::gameplayData(); }
    static int now() { return QvTimeManager::UnixUtcNow(); }

    /// Stores the tuning values that differ from the defaults, for every later start:
    /// R"({"max_energy_value":3})".
    static void Tune(std::string_view json) {
        Preferences::current().SetString(QvRemoteConfig::ConfigKey, json);
    }

    /// With whatever save the device has; on a fresh one, the tutorial lies ahead.
    void StartModel() {
        IAppShell::Attach(data(), shell);
        data().Initialize();
        RunFrames();
        data().InitGame();
        data().InitServices();
        ASSERT_TRUE(RunUntil([] { return data().servicesInitialised(); }));
        data().InitializeGameServices();
        RunFrames(2);
    }

    void StartPastTutorial() {
        StartModel();
        data().CompleteTutorial();
        RunFrames(2);
    }

    /// Quits as closing the window does, and starts again this much later. Overrides do not survive it.
    void Relaunch(int secondsAway = 0) {
        engine->SetFocus(false);
        RunFrames(2);
        RestartEngine();
        Skip(secondsAway);
        StartModel();
    }

    /// Lets wall-clock time pass without any frames.
    void Skip(int seconds) { platform.clock().Advance(seconds); }

    /// Opens a run as its host does. Fill in `run()`, and end it with ProcessGameFinish.
    static void BeginRun(GameplayType mode, int stageIndex = 0) {
        if (mode == GameplayType::Story)
            data().setActiveStoryStage(stageIndex);
        if (run().startType == GameplayStart::Undefined)
            run().startType = GameplayStart::Normal;
        ++run().startNumber;
        run().gameplay = mode;
        run().stageIndex = stageIndex;
        data().IncrementGamesPlayedCount();
        data().ProcessGameStart();
    }

    /// Counts how often a signal is raised from now on, in the present engine.
    template <class... Args>
    const int& Count(const ClassSignal<Args...>& signal) {
        const auto count = _counts.emplace_back(std::make_shared<int>());
        signal.Subscribe(data(), [count] { ++*count; });
        return *count;
    }

    RecordedShell shell;

private:
    std::vector<std::shared_ptr<int>> _counts;
};

} // namespace quillrun
