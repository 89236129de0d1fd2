#pragma once

#include "app/Data/DataManager.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/Shell/GameStateController.h"

namespace quillrun {

class Driver;

/// Monday 2026-01-12, 12:00 UTC: the live events have begun, and the holidays are over.
inline constexpr double GalleryTime = 1'768'219'200;

/// The fresh game in which one picture of the gallery is set up. Unlike a script, an entry may reach into it.
class GalleryGame {
public:
    explicit GalleryGame(Driver& driver) : _driver(driver) {}

    /// Before the start: the wall clock, which is otherwise noon UTC on Monday, 12 January 2026.
    void SetTime(std::int64_t unixTime);
    /// Before the start: the save as JSON, which is otherwise that of a player just past the tutorial.
    void SeedSave(std::string json) { _save = std::move(json); }

    /// Launches the game and runs it to the first frame of the intro. The model is up from here on.
    void Start();
    /// Starts unless that has happened, and goes to the idle main screen, past its entry popups.
    void Enter();
    /// Starts unless that has happened, and cuts to the screen of a state.
    void Open(GameState state);
    /// Runs lines of a driver script: `game.Do("until button Play", "tap Play", "wait 2")`.
    template <class... Lines>
    void Do(const Lines&... lines) {
        (RunLine(lines), ...);
    }

    Driver& driver() const { return _driver; }
    static GameStateController& shell() { return GameStateController::Instance(); }
    static DataManager& data() { return DataManager::Instance(); }
    static GameProgressData& progress() { return SavesManager::gameProgress(); }

private:
    void RunLine(std::string_view line);

    Driver& _driver;
    std::string _save = R"({"notificationAsked":true,"gameProgress":{"tutorialComplete":true}})";
};

/// One picture: its file's name, and the steps that bring its view onto the screen.
struct GalleryEntry {
    std::string name;
    std::function<void(GalleryGame& game)> setUp;
};

/// Each area of the game has a file in this folder with one constant of this class, which lists its entries.
class GalleryArea {
public:
    GalleryArea(std::initializer_list<GalleryEntry> entries);

    /// Those of all areas, by name.
    static std::vector<GalleryEntry> AllEntries();
};

} // namespace quillrun
