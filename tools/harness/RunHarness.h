#pragma once

#include "core/Gameplay/GameplayController.h"
#include "helpers/Feedbacks/ISoundController.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quillrun {

/// How the harness sets up a run.
struct RunOptions {
    /// Its handler and its sound controller are replaced by the harness.
    GameplayParameters parameters = DefaultParameters();
    int seed = 1;
    int layerIndex = 0;
    float frameSeconds = 1.0f / 60;
    int bossIndex = 0;
    int bossHealth = 30;
    int prevDistance = 0;

    /// The first mask and wall colours, and no event pickups.
    static GameplayParameters DefaultParameters();
};

/// A host without a screen, for tests and tools: it plays moves in a real run and writes down what comes of
/// them. It needs a running engine, whose frames it drives, and adds a camera when there is none.
///
///     RunHarness harness(GameplayType::Story, "#####\n#S.E#\n#####");
///     harness.Play("R");
///     harness.Summary();    // "activate, start, collected dot, completed"
class RunHarness final : private IGameplayEventsHandler, private ISoundController {
public:
    /// One report, or with the text "stop" a landing of the hero.
    struct Event {
        /// Seconds since the run began.
        float time;
        std::string text;
        Vec2 heroPosition;
        float heroRotation;
    };

    /// The mode named "story", "arcade", "color", "snake", "gems", "boss" or "lava"; Undefined for any other
    /// name.
    static GameplayType ParseMode(std::string_view name);

    /// Endless modes ignore the stage, and take their sections from the StagesLoader.
    RunHarness(GameplayType mode, const StageInfo& stage, const RunOptions& options = {});
    RunHarness(GameplayType mode, std::string_view grid, const RunOptions& options = {});
    ~RunHarness() override;

    /// Words with spaces between them; an unknown one throws std::invalid_argument.
    /// - `U`, `D`, `L`, `R` swipe and wait until all is at rest; in lower case they do not wait.
    /// - A number waits that many seconds.
    /// - `shield`, `addict`, `booster`, `magnet` and `freeze` start a powerup.
    /// - `revive` waits until the hero is back; `pause` and `resume`.
    void Play(std::string_view moves);
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs at least one frame, and on until the hero or the gems have stopped, or ten seconds have passed.
    void Settle();

    GameplayController& run() const { return *_run; }
    PlayerController& hero() const { return _run->playerController(); }
    /// The hero's column, and its row from the bottom, in the grid as it was built. In endless modes, tiles
    /// from the origin.
    Vec2i heroCell() const;
    float time() const { return static_cast<float>(_frames) * _frameSeconds; }
    float frameSeconds() const { return _frameSeconds; }
    bool completed() const { return _run->stageCompleted(); }
    /// The last one reported in an Arcade run.
    int distance() const { return _distance; }

    const std::vector<Event>& events() const { return _events; }
    /// The reports with commas between them, repeats folded into "collected dot x3", and without stops and
    /// swipe resets.
    std::string Summary() const;
    /// How many events have this text.
    int Count(std::string_view text) const;
    /// How often a clip was played.
    int CountPlayed(std::string_view clip) const;
    /// In the order played.
    const std::vector<AudioClip>& played() const { return _played; }
    /// Lets a long run keep its memory flat.
    void ForgetEvents() {
        _events.clear();
        _played.clear();
    }
    void SavePng(const std::filesystem::path& file) const;

private:
    class Driver;

    void Start(GameplayType mode, const StageInfo& stage, const RunOptions& options);
    void PlayWord(std::string_view word);
    bool atRest() const;
    void Note(std::string text);

    void IncrementScore(int value, int bonus) override;
    void UpdateDistance(int value) override { _distance = value; }
    void ProcessPowerupActivation(PowerupType powerup, std::string_view activateType) override;
    void ProcessPowerupDeactivation(PowerupType powerup, std::string_view deactivatorTag) override;
    void ProcessCompleteFlights() override { Note("flight"); }
    void ProcessCompleteBonusZone(BonusZoneType type) override;
    void ProcessObjectCollected(std::string_view objectTag, int count) override;
    void ProcessLetterCollected(char16_t letter, Vec2 positionRef) override;
    void ProcessObjectDestroyed(std::string_view objectTag) override;
    void ProcessObjectTouched(std::string_view objectTag) override;
    void ProcessGameStart() override { Note("start"); }
    void ProcessGameActivate() override { Note("activate"); }
    void ProcessStageCompleted() override { Note("completed"); }
    void ProcessPlayerDefeat(std::string_view killerTag) override;
    void ProcessPlayerRevive() override { Note("revive"); }
    void ResetSwipe() override { Note("reset swipe"); }
    void ProcessArcadeZoneChanged() override { Note("zone"); }

    void PlayAudioClip(const AudioClip& clip, float, float, bool) override { _played.push_back(clip); }
    void StopAudioClip(const AudioClip&) override {}
    void UpdateAudioClipVolume(const AudioClip&, float) override {}

    Ref<GameplayController> _run;
    Ref<Node> _driver;
    float _frameSeconds;
    int _frames = 0;
    int _distance = 0;
    /// Where the grid's lower left cell lies.
    Vec2 _gridOrigin;
    std::vector<Event> _events;
    std::vector<AudioClip> _played;
};

} // namespace quillrun
