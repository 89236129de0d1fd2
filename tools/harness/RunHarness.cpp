/*
 * Plays scripted moves in a real run, frame by frame, and keeps a list of what the run reports.
 * The constructor seeds the random numbers, makes the run and a driver node that feeds it,
 * installs the harness as the run's event handler and starts the mode. From then on the harness's
 * clock advances only in RunFrames, which the swipes, waits and revivals of Play all go through.
 * The run's callbacks come back as short texts through Note, stamped with the time and the hero's
 * pose, and Summary and Count read them.
 */
#include "tools/harness/RunHarness.h"

#include "core/Constants/GameplayConstants.h"
#include "core/GameObjects/Player/PlayerController.h"
#include "core/Gameplay/Modes/GemsMode.h"
#include "core/StagesGenerator/Construction/StageConstructor.h"
#include "core/StagesGenerator/StageText.h"
#include "engine/Core/ParseNumber.h"
#include "engine/Core/Random.h"
#include "engine/Engine.h"
#include "engine/Math/Scalar.h"
#include "engine/Render/Bitmap.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Time/Time.h"

#include <sstream>
#include <stdexcept>

namespace quillrun {

namespace {

constexpr float ViewHalfHeight = 1.44f;
// In seconds of game time. Settle and `revive` both give up after it without an error, so a run
// that never comes to rest cannot hang them.
constexpr float LongestWait = 10;
// At 1/60 of a second a frame this is 216000 frames; a larger number counts as an unknown move.
constexpr float LongestPause = 3600;
constexpr ColorPair PictureColors{Color::FromBytes(56, 24, 88), Color::FromBytes(255, 200, 120)};

// The index is cast to GameplayType, so the order must follow the enum: "gems" stands at 5.
constexpr std::array<std::string_view, 8> ModeNames = {"",      "story", "arcade", "color",
                                                       "snake", "gems",  "boss",   "lava"};
/// In the order of PowerupType and of Gesture.
constexpr std::array<std::string_view, 5> PowerupNames = {"shield", "addict", "booster", "magnet", "freeze"};
// The index of a letter is its Gesture: `U` is 1 and `D` is 4. The space only fills place 0; no
// word can match it, because words are split at spaces.
constexpr std::string_view SettlingSwipes = " ULRD";
constexpr std::string_view BareSwipes = " ulrd";

// Throws std::out_of_range for a powerup that has no name in the list.
std::string_view NameOf(PowerupType powerup) {
    return PowerupNames.at(static_cast<std::size_t>(powerup));
}

} // namespace

/// Feeds the run as any host does.
class RunHarness::Driver final : public Component {
public:
    explicit Driver(GameplayController& run) : _run(run) {}

private:
    void EveryFrame() override {
        if (_run)
            _run->DoUpdate(Time::delta());
    }

    void EveryStep() override {
        if (_run)
            _run->DoFixedUpdate();
    }

    Ref<GameplayController> _run;
};

GameplayParameters RunOptions::DefaultParameters() {
    const ColorPair& walls = GameplayConstants::Instance().wallColors.at(0);
    return {.colors = {walls.first, walls.second, Color::Black()}};
}

GameplayType RunHarness::ParseMode(std::string_view name) {
    const auto found = std::ranges::find(ModeNames, name);
    return found == ModeNames.end() ? GameplayType::Undefined
                                    : static_cast<GameplayType>(found - ModeNames.begin());
}

RunHarness::RunHarness(GameplayType mode, std::string_view grid, const RunOptions& options)
    : RunHarness(mode, grid.empty() ? StageInfo() : StageText::ParseGrid(grid), options) {}

RunHarness::RunHarness(GameplayType mode, const StageInfo& stage, const RunOptions& options)
    : _frameSeconds(options.frameSeconds) {
    if (!Camera::main())
        Node::Create("camera").Add<Camera>(ViewHalfHeight);
    // Seeded before the run exists, so that what it draws from Random while it is built and
    // started depends on the seed too.
    Random::Seed(options.seed);

    _run = Instantiate(GameplayController::Template);
    _driver = Node::Create("harness");
    _driver->Add<Driver>(*_run);
    GameplayParameters parameters = options.parameters;
    parameters.eventsHandler = this;
    parameters.soundController = this;
    _run->Initialize(parameters);
    Start(mode, stage, options);

    // Arcade and Boss keep the default origin. In the other modes the section's offset marks the
    // top of the grid, so the height is taken off to reach the lowest row.
    if (const StageConstructor& built = _run->constructor();
        mode != GameplayType::Arcade && mode != GameplayType::Boss)
        _gridOrigin = built.sectionOffset() - Vec2{0, built.stageSize().y};
    // Subscribed after Start, so a landing reported while the run starts is not noted as a stop.
    // The handler captures this harness and is tied to the driver node, which the destructor
    // destroys.
    GameplayController::DoCheckpointChanged.Subscribe(*_driver, [this] { Note("stop"); });
}

RunHarness::~RunHarness() {
    if (_run)
        _run->Destroy();
    if (_driver)
        _driver->DestroyNow();
}

// Only Story reads the layer index, Arcade the previous distance, and Boss its index and health.
// Undefined starts nothing.
void RunHarness::Start(GameplayType mode, const StageInfo& stage, const RunOptions& options) {
    switch (mode) {
    case GameplayType::Story: return _run->PlayStory(stage, options.layerIndex);
    case GameplayType::Arcade: return _run->PlayArcade(options.prevDistance);
    case GameplayType::Color: return _run->PlayColor(stage, {}, PictureColors, -1, false);
    case GameplayType::Snake: return _run->PlaySnake(stage, 0);
    case GameplayType::Gems: return _run->PlayGems(stage);
    case GameplayType::Boss: return _run->PlayBoss(options.bossIndex, 0, options.bossHealth);
    case GameplayType::Lava: return _run->PlayLava(stage);
    case GameplayType::Undefined: break;
    }
}

void RunHarness::Play(std::string_view moves) {
    std::istringstream words{std::string(moves)};
    // Words take effect as they are read, so the moves before an unknown word have already been
    // played when it throws.
    for (std::string word; words >> word;)
        PlayWord(word);
}

void RunHarness::PlayWord(std::string_view word) {
    const auto powerup = std::ranges::find(PowerupNames, word);
    if (word.size() == 1 && BareSwipes.find(word) != word.npos) {
        _run->ProcessGesture(static_cast<Gesture>(BareSwipes.find(word)));
    } else if (word.size() == 1 && SettlingSwipes.find(word) != word.npos) {
        _run->ProcessGesture(static_cast<Gesture>(SettlingSwipes.find(word)));
        Settle();
    } else if (powerup != PowerupNames.end()) {
        _run->ActivatePowerup(static_cast<PowerupType>(powerup - PowerupNames.begin()));
    } else if (word == "revive") {
        _run->ResurrectPlayer();
        // The hero is looked at before each frame, so one who is back at once costs no frame.
        for (const float limit = time() + LongestWait; !_run->playerAlive() && time() < limit;)
            RunFrames();
    } else if (word == "pause" || word == "resume") {
        _run->SetPause(word == "pause");
    } else if (const std::optional<float> seconds = ParseNumber<float>(word);
               seconds && *seconds >= 0 && *seconds <= LongestPause) {
        RunSeconds(*seconds);
    } else {
        throw std::invalid_argument(fmt::format("\"{}\" is no move", word));
    }
}

// The count goes up before the frame runs, so at the default length a report from the first frame
// carries the time 1/60 and not 0.
void RunHarness::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        ++_frames;
        Engine::current().RunFrame(_frameSeconds);
    }
}

// Rounds to whole frames: at 1/60 of a second, 0.5 runs 30 frames and 0.005 runs none.
void RunHarness::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / _frameSeconds));
}

void RunHarness::Settle() {
    const float limit = time() + LongestWait;
    // One frame runs before the first look, because right after a gesture the hero may still count
    // as stopped.
    do
        RunFrames();
    while (!atRest() && time() < limit);
}

bool RunHarness::atRest() const {
    // A swipe in gems mode moves the gems, so the hero's rest would say nothing.
    if (const auto* gems = _run->modeAs<GemsMode>())
        return !gems->gemsMoving();
    // An inactive hero counts as at rest; otherwise a swipe that ends with the hero switched off
    // could wait out the whole limit.
    return hero().Stopped() || !hero().node().activeSelf();
}

Vec2i RunHarness::heroCell() const {
    // Rounded and not cut, so a hero slightly off a cell still counts as in it: 2.96 tiles gives
    // 3.
    const Vec2 tiles = (hero().position() - _gridOrigin) / TileSize;
    return {RoundToInt(tiles.x), RoundToInt(tiles.y)};
}

std::string RunHarness::Summary() const {
    std::vector<std::pair<std::string_view, int>> folded;
    for (const Event& event : _events) {
        // Skipped before the folding, so two dots with a stop between them still become "collected
        // dot x2".
        if (event.text == "stop" || event.text == "reset swipe")
            continue;
        // Only neighbours fold: flight, zone, flight stays three entries. The views point into the
        // texts of `_events`, which must not change meanwhile.
        if (folded.empty() || folded.back().first != event.text)
            folded.emplace_back(event.text, 0);
        ++folded.back().second;
    }
    std::string summary;
    for (const auto& [text, count] : folded)
        summary += fmt::format("{}{}{}", summary.empty() ? "" : ", ", text,
                               count > 1 ? fmt::format(" x{}", count) : "");
    return summary;
}

int RunHarness::Count(std::string_view text) const {
    // Whole texts are compared, so "collected 3 dot" adds nothing to the count of "collected dot".
    // Stops can be counted here, though Summary leaves them out.
    return static_cast<int>(std::ranges::count(_events, text, &Event::text));
}

int RunHarness::CountPlayed(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(_played, clip, &AudioClip::name));
}

void RunHarness::SavePng(const std::filesystem::path& file) const {
    if (!Renderer::current().Capture().WritePng(file))
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

// Reads the hero at the moment of the report, so there must be one as soon as the run can call
// back.
void RunHarness::Note(std::string text) {
    _events.push_back({time(), std::move(text), hero().position(), hero().node().rotation()});
}

void RunHarness::IncrementScore(int value, int bonus) {
    Note(fmt::format("score {}+{}", value, bonus));
}

void RunHarness::ProcessPowerupActivation(PowerupType powerup, std::string_view activateType) {
    Note(fmt::format("{} on{}{}", NameOf(powerup), activateType.empty() ? "" : " ", activateType));
}

void RunHarness::ProcessPowerupDeactivation(PowerupType powerup, std::string_view deactivatorTag) {
    Note(fmt::format("{} off {}", NameOf(powerup), deactivatorTag));
}

void RunHarness::ProcessCompleteBonusZone(BonusZoneType type) {
    Note(fmt::format("bonus zone {}", static_cast<int>(type)));
}

void RunHarness::ProcessObjectCollected(std::string_view objectTag, int count) {
    Note(count == 1 ? fmt::format("collected {}", objectTag)
                    : fmt::format("collected {} {}", count, objectTag));
}

void RunHarness::ProcessLetterCollected(char16_t letter, Vec2) {
    Note(fmt::format("letter {}", static_cast<char>(letter)));
}

void RunHarness::ProcessObjectDestroyed(std::string_view objectTag) {
    Note(fmt::format("destroyed {}", objectTag));
}

void RunHarness::ProcessObjectTouched(std::string_view objectTag) {
    Note(fmt::format("touched {}", objectTag));
}

void RunHarness::ProcessPlayerDefeat(std::string_view killerTag) {
    Note(fmt::format("defeat {}", killerTag));
}

} // namespace quillrun
