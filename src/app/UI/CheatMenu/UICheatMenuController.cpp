/*
 * Carries out the rows of the cheat menu: a button's index in the view is its Command, and Execute
 * turns that into a change of the settings, the player's data, the live events or the engine. The
 * settings object belongs to the engine and outlives the menu, so WhenStarted fills the widgets
 * from it on each opening. Some changes are also announced through CheatMenuEvents, after the new
 * value is stored. The rows of events take their own path, through a table of functions looked up
 * by row number in EventRegistry.
 */
#include "app/UI/CheatMenu/UICheatMenuController.h"

#include "app/Data/DataManager.h"
#include "app/Events/EventBoss/EventBoss.h"
#include "app/Events/EventColor/EventColor.h"
#include "app/Events/EventSnake/EventSnake.h"
#include "app/Saves/SavesManager.h"
#include "app/UI/CheatMenu/CheatMenuEvents.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Shell/GameStateController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/StagesGenerator/StagesLoader.h"
#include "engine/Core/Console.h"
#include "engine/Device/Platform.h"
#include "engine/Engine.h"
#include "engine/Input/Input.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Storage/Preferences.h"
#include "engine/Time/Time.h"
#include "engine/UI/ColorPicker.h"
#include "engine/UI/Slider.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/TimeManager/QvTimeManager.h"

#include <fmt/format.h>

namespace quillrun {
namespace {

using enum UICheatMenuController::Command;

constexpr int WallsPatterns = 6;
constexpr int CoinsToAdd = 1000;
constexpr float SlowestSpeed = 0.2f;
// Indexed by bonusSections; the length of this list is also what its row wraps at.
constexpr std::array<std::string_view, 4> SectionsTypes{"DFLT", "1", "2", "3"};
/// The size of a stage's photograph, in pixels.
constexpr Vec2i ScreenshotSize{1080, 1920};

std::string_view OnOff(bool on) {
    return on ? "ON" : "OFF";
}

std::string_view YesNo(bool yes) {
    return yes ? "YES" : "NO";
}

/// The facade of each event that the menu can start and stop.
struct EventCommands {
    bool (*inProgress)();
    int (*eventIndex)();
    void (*start)(int index);
    void (*stop)();
};

// Makes one table of plain function pointers out of an event's static functions. The lambda
// captures nothing, so it converts to a pointer; it drops the index for an event whose
// DebugStartEvent takes none.
template <class Event>
constexpr EventCommands CommandsOf() {
    constexpr auto start = [](int index) {
        if constexpr (requires { Event::DebugStartEvent(index); })
            Event::DebugStartEvent(index);
        else
            Event::DebugStartEvent();
    };
    return {&Event::inProgress, &Event::eventIndex, start, &Event::DebugStopEvent};
}

// GameHud is defined as ColorQuest plus the number of registered events, so this range grows with
// the registry.
bool IsEventCommand(UICheatMenuController::Command command) {
    return command >= ColorQuest && command < GameHud;
}

// The distance from ColorQuest is the event's developer turn: SnakeLeague is two further on, so it
// finds the entry whose developerTurn is 2. If no entry matches, the pointers stay null, so call
// it only with a command of a registered event.
EventCommands EventOf(UICheatMenuController::Command command) {
    const int row = static_cast<int>(command) - static_cast<int>(ColorQuest);
    EventCommands commands{};
    EventRegistry::ForEach([&]<class Entry>(const Entry& entry) {
        if (entry.developerTurn == row)
            commands = CommandsOf<typename Entry::Event>();
    });
    return commands;
}

/// The events whose debug start takes one of several occurrences, which the menu steps through.
bool IsIndexed(UICheatMenuController::Command command) {
    return command == ColorQuest || command == SnakeLeague || command == BossClash;
}

/// How many choices an indexed event has: picture packs, arenas or bosses.
int ChoicesOf(UICheatMenuController::Command command) {
    // Never below 1, because callers take a remainder by the result. The default branch stands for
    // BossClash, so only indexed commands may be passed.
    switch (command) {
    case ColorQuest: return std::max(EventColorSettings::Instance().imagesPacksCount(), 1);
    case SnakeLeague: return std::max(EventSnakeSettings::Instance().stagesCount, 1);
    default: return std::max(EventBossSettings::Instance().bossesCount, 1);
    }
}

// Returns a reference into the settings, so callers store the new index through it. Any command
// other than the first two gets the boss's index.
int& IndexOf(UICheatMenuController::Command command) {
    CheatMenuSettings& settings = UICheatMenuController::settings();
    return command == ColorQuest    ? settings.eventColorIndex
           : command == SnakeLeague ? settings.eventSnakeIndex
                                    : settings.eventBossIndex;
}

} // namespace

CheatMenuSettings& UICheatMenuController::settings() {
    return Engine::Local<CheatMenuSettings>();
}

void UICheatMenuController::WhenCreated() {
    // Rows without a button are passed over. The index is captured by value, since the loop
    // variable is gone when the button is pressed.
    for (int index = 0; index < CommandCount; ++index)
        if (const Ref<ButtonExt>& button = _view.rows[index].button)
            button->OnClick(*this, [this, index] { Execute(static_cast<Command>(index)); });
    _view.stage->onValueChanged.Subscribe(*this, [this](float value) { SliderStageValueChanged(value); });
    _view.colors->onValueChanged.Subscribe(
        *this, [this](int slot, Color color) { ColorPickerValueChanged(slot, color); });
}

void UICheatMenuController::WhenStarted() {
    CheatMenuSettings& state = settings();
    const DataManager& data = DataManager::Instance();
    state.visible = true;
    _view.colors->SetColor(0, state.wallsColor0);
    _view.colors->SetColor(1, state.wallsColor1);
    _view.colors->SetColor(2, state.bgColor);
    for (const Command hidden : {Skipits, MediationDebugger, CreativeDebugger, RegionSimulation})
        _view.rows[static_cast<int>(hidden)].button->node().SetActive(false);

    // The last index, not the count: 120 stages give 119. An empty list gives 0, which keeps the
    // bounds of the clamp below in order.
    state.maxStage = std::max(StagesLoader::Instance().stagesCount() - 1, 0);
    state.stageIndex = std::clamp(data.activeStoryStage(), 0, state.maxStage);
    ShowStage();

    Show(CustomColors, YesNo(state.useCustomColors));
    Show(CustomPattern, YesNo(state.useCustomWallsPattern));
    Show(ChangePattern, std::to_string(state.customWallsPatternIndex));
    // The pattern can be changed only while the custom pattern is on; Execute keeps this up to
    // date when the switch is pressed.
    _view.rows[static_cast<int>(ChangePattern)].button->setAvailable(state.useCustomWallsPattern);
    Show(Coins, std::to_string(data.coinsCount()));
    Show(Skipits, std::to_string(data.skipitsCount()));
    Show(UnlimitedRevives, YesNo(unlimitedRevives()));
    Show(GameSpeed, fmt::format("{:.2f}", state.timeScaleValue));
    ShowSwitch(CornerMarkers, state.drawCornerMarkers);
    ShowSwitch(LogCamera, state.logCameraPosition);
    ShowSwitch(Freeze, state.freezeGame);
    ShowSwitch(FastLanguage, state.fastLanguage);
    ShowSwitch(MultiTouch, Engine::Local<Input>().multiTouchEnabled());
    ShowEvents();
    ShowSwitch(GameHud, !state.gameHudHidden);
    Show(GamesPlayed, std::to_string(data.gamesPlayed()));
    _view.dataFolder->setText(Engine::current().platform().dataFolder().string());
    Show(BonusSections, SectionsTypes[static_cast<std::size_t>(state.bonusSections)]);

    // A screenshot is offered only during a story run. The row is set once per opening, from the
    // run that exists at that moment.
    const GameplayController* run = GameplayController::Instance();
    _view.rows[static_cast<int>(Screenshot)].button->node().SetActive(run && run->gameplayType() ==
                                                                                 GameplayType::Story);
}

void UICheatMenuController::Show(Command command, std::string_view text) const {
    // Rows without a text are skipped, so any command may be shown.
    if (const Ref<TextLocalizable>& value = _view.rows[static_cast<int>(command)].value)
        value->setText(std::string(text));
}

void UICheatMenuController::ShowSwitch(Command command, bool on) const {
    Show(command, OnOff(on));
}

void UICheatMenuController::ShowStage() const {
    const CheatMenuSettings& state = settings();
    // The slider runs from 0 to 1: stage index 3 with a maxStage of 12 stands at 0.25. A maxStage
    // of 0 would divide by zero, so it shows 0.
    _view.stage->setValue(state.maxStage > 0 ? static_cast<float>(state.stageIndex) / state.maxStage : 0);
    _view.stageValue->setText(std::to_string(state.stageIndex + 1));
}

void UICheatMenuController::ShowEvents() const {
    for (int row = 0; row < static_cast<int>(EventRegistry::Count); ++row) {
        const Command command = EventCommand(row);
        if (!IsIndexed(command)) {
            ShowSwitch(command, EventOf(command).inProgress());
            continue;
        }
        int& index = IndexOf(command);
        // Brings the remembered index in line with the live event: with 3 choices, a running event
        // of index 7 becomes 1. An event that is not running gives -1, shown as OFF, from which
        // RunIndexedEvent goes on to 0.
        index = EventOf(command).inProgress() ? EventOf(command).eventIndex() % ChoicesOf(command) : -1;
        Show(command, index < 0 ? "OFF" : std::to_string(index));
    }
}

void UICheatMenuController::SliderStageValueChanged(float value) {
    CheatMenuSettings& state = settings();
    // The fraction is cut off: 0.5 with a maxStage of 9 is 4.5 and gives index 4, and 1 gives 9.
    state.stageIndex =
        std::clamp(static_cast<int>(value * static_cast<float>(state.maxStage)), 0, state.maxStage);
    // Only the text is written. ShowStage would also set the slider, from within the slider's own
    // callback.
    _view.stageValue->setText(std::to_string(state.stageIndex + 1));
}

void UICheatMenuController::ChangeStageBy(int step) {
    CheatMenuSettings& state = settings();
    // Stops at either end instead of wrapping.
    state.stageIndex = std::clamp(state.stageIndex + step, 0, state.maxStage);
    ShowStage();
}

void UICheatMenuController::ColorPickerValueChanged(int slot, Color color) {
    CheatMenuSettings& state = settings();
    if (!state.useCustomColors)
        return;
    (slot == 0 ? state.wallsColor0 : slot == 1 ? state.wallsColor1 : state.bgColor) = color;
    // Makes the next press of the CustomColors row apply the new color instead of switching custom
    // colors off. Until then the row shows neither YES nor NO, and OnGameColorsChanged has not
    // been raised for this color.
    _customColorChanged = true;
    Show(CustomColors, "");
}

// Stopping an event closes the menu, while starting one leaves it open with the new index shown.
void UICheatMenuController::RunIndexedEvent(Command command) {
    const EventCommands event = EventOf(command);
    if (event.inProgress()) {
        event.stop();
        Show(command, "OFF");
        return Close();
    }
    int& index = IndexOf(command);
    // From -1, the value for an event that was not running, this gives 0; from the last choice it
    // goes back to 0 as well.
    index = (index + 1) % ChoicesOf(command);
    event.start(index);
    Show(command, std::to_string(index));
}

void UICheatMenuController::RunPlainEvent(Command command) {
    const EventCommands event = EventOf(command);
    // Read once, before anything starts or stops, so the label and the action rest on the same
    // state. The 0 given to start is dropped by events that take no index.
    const bool wasRunning = event.inProgress();
    ShowSwitch(command, !wasRunning);
    wasRunning ? event.stop() : event.start(0);
}

// Event commands leave at the top, so the switch handles the others and names the events only to
// return. Each remaining command finishes within its own case.
void UICheatMenuController::Execute(Command command) {
    if (IsEventCommand(command))
        return IsIndexed(command) ? RunIndexedEvent(command) : RunPlainEvent(command);
    CheatMenuSettings& state = settings();
    DataManager& data = DataManager::Instance();
    switch (command) {
    case CloseMenu: return this->Close();
    case Screenshot: Console::Info("BtnScreenshotPressed"); return CameraCapture();
    case ClearPreferences: Preferences::current().DeleteAll(); return Engine::current().RequestQuit();
    case GamesPlayed:
        data.IncrementGamesPlayedCount();
        return Show(GamesPlayed, std::to_string(data.gamesPlayed()));
    case CustomPattern:
        // The setting changes before the event is raised, so that listeners find the new value in
        // it.
        state.useCustomWallsPattern = !state.useCustomWallsPattern;
        Show(CustomPattern, YesNo(state.useCustomWallsPattern));
        _view.rows[static_cast<int>(ChangePattern)].button->setAvailable(state.useCustomWallsPattern);
        return CheatMenuEvents::OnWallsPatternChanged.Raise();
    case ChangePattern:
        if (!state.useCustomWallsPattern)
            return;
        // Goes through 0 to 5 and then starts again at 0.
        state.customWallsPatternIndex = (state.customWallsPatternIndex + 1) % WallsPatterns;
        Show(ChangePattern, std::to_string(state.customWallsPatternIndex));
        return CheatMenuEvents::OnWallsPatternChanged.Raise();
    case UnlimitedRevives:
        Preferences::current().SetInt("unlimitedRevives", 1);
        return Show(UnlimitedRevives, YesNo(unlimitedRevives()));
    case CompleteTutorial: return data.CompleteTutorial();
    case Coins:
        data.ChangeCoinsCountBy(CoinsToAdd, {}, {}, true);
        return Show(Coins, std::to_string(data.coinsCount()));
    case Skipits:
        data.ChangeSkipitsCountBy(1, {}, true);
        return Show(Skipits, std::to_string(data.skipitsCount()));
    case LegendaryPack: return data.AddBoosterPack(BoosterPackType::Legendary, 1, {});
    case StageBack: return ChangeStageBy(-StageStep);
    case StageForward: return ChangeStageBy(StageStep);
    case StartStage:
        // The stage has to be set before the change of state, which starts the story.
        data.setActiveStoryStage(state.stageIndex);
        GameStateController::Instance().ChangeGameState(GameState::Story, ChangeScreenAnimation::FadeIn);
        return this->Close();
    case PurchasesInfo: Console::Info("BtnIapsInfoPressed"); return this->Close();
    case MediationDebugger: Console::Info("BtnShowMediationDebuggerPressed"); return this->Close();
    case CreativeDebugger: Console::Info("BtnShowCreativeDebuggerPressed"); return this->Close();
    case RegionSimulation: return;
    case CustomColors:
        // If a color was picked since the last press, custom colors stay on and the event below
        // applies them; otherwise the press toggles them. The exchange is the first operand, so it
        // always runs and clears the flag: after picking a color, one press applies it and the
        // next switches custom colors off.
        state.useCustomColors = std::exchange(_customColorChanged, false) || !state.useCustomColors;
        Show(CustomColors, YesNo(state.useCustomColors));
        return CheatMenuEvents::OnGameColorsChanged.Raise();
    case GameSpeed:
        // Each press halves the speed: 1, 0.5, 0.25, and then 0.125 falls below the slowest speed
        // and becomes 1 again.
        state.timeScaleValue *= 0.5f;
        if (state.timeScaleValue < SlowestSpeed)
            state.timeScaleValue = 1;
        Time::setScale(state.timeScaleValue);
        return Show(GameSpeed, fmt::format("{:.2f}", state.timeScaleValue));
    case CornerMarkers:
        // The assignment inside the argument both stores the new value and shows it, and it is
        // done before the event is raised.
        ShowSwitch(CornerMarkers, state.drawCornerMarkers = !state.drawCornerMarkers);
        return CheatMenuEvents::OnDrawMarkersChanged.Raise();
    case LogCamera:
        ShowSwitch(LogCamera, state.logCameraPosition = !state.logCameraPosition);
        return CheatMenuEvents::OnLogCameraPositionChanged.Raise();
    case Freeze: return ShowSwitch(Freeze, state.freezeGame = !state.freezeGame);
    case MultiTouch: {
        Input& input = Engine::Local<Input>();
        input.setMultiTouchEnabled(!input.multiTouchEnabled());
        // Fast language needs multi-touch: switching multi-touch off takes fast language with it,
        // and switching fast language on brings multi-touch back. Switching fast language off
        // leaves multi-touch as it is. Both rows are redrawn because either may have changed.
        if (!input.multiTouchEnabled())
            state.fastLanguage = false;
        ShowSwitch(FastLanguage, state.fastLanguage);
        return ShowSwitch(MultiTouch, input.multiTouchEnabled());
    }
    case FastLanguage:
        state.fastLanguage = !state.fastLanguage;
        if (state.fastLanguage)
            Engine::Local<Input>().setMultiTouchEnabled(true);
        ShowSwitch(MultiTouch, Engine::Local<Input>().multiTouchEnabled());
        return ShowSwitch(FastLanguage, state.fastLanguage);
    // Run above, with the rows of every other event.
    case ColorQuest:
    case BossClash:
    case SnakeLeague:
    case SeasonPass:
    case SkullsLeague:
    case GemsSeeker:
    case LavaTower:
    case FlagRace:
    case DiceBoard:
    case WordOfTheDay: return;
    // The setting says hidden but the row says shown, hence the second negation.
    case GameHud: return ShowSwitch(GameHud, !(state.gameHudHidden = !state.gameHudHidden));
    case ResetAllSaves:
    case ResetLocalSaves:
        command == ResetAllSaves ? SavesManager::Instance().ResetAllSaves()
                                 : SavesManager::Instance().ResetLocalSaves();
        // The restart below goes through a local reference to DataManager, so it does not depend
        // on the menu that is closed here.
        this->Close();
        // The events were set up over the old save; they start again over the new one.
        return data.RestartGame();
    case BonusSections:
        // With four entries this runs 0, 1, 2, 3 and back to 0, so the index always fits
        // SectionsTypes.
        state.bonusSections = (state.bonusSections + 1) % static_cast<int>(SectionsTypes.size());
        return Show(BonusSections, SectionsTypes[static_cast<std::size_t>(state.bonusSections)]);
    case Count: return;
    }
}

// A missing camera is dealt with before the stage is prepared, so that early return cannot leave
// it prepared. The reset follows directly after the capture, ahead of the writing, so a failed
// write leaves nothing to undo in the stage. Without a run the camera's view is captured as it is.
void UICheatMenuController::CameraCapture() {
    GameplayController* run = GameplayController::Instance();
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return Console::Error("[UICheatMenuController] CameraCapture: there is no camera");
    if (run)
        run->PrepareStageForScreenshot();
    const Bitmap picture = Renderer::current().Capture(*camera, ScreenshotSize);
    if (run)
        run->ResetStageForScreenshot();

    // The number comes from the active story stage, counted from 1, and not from the slider. The
    // time keeps pictures of the same stage from sharing a name.
    const std::filesystem::path file =
        Engine::current().platform().dataFolder() /
        fmt::format("stage_{}_{}.png", DataManager::Instance().activeStoryStage() + 1,
                    QvTimeManager::UnixUtcNow());
    if (!picture.WritePng(file))
        return Console::Error(
            fmt::format("[UICheatMenuController] CameraCapture: {} cannot be written", file.string()));
    Console::Info(fmt::format("CameraCapture, savePath: {}", file.string()));
    Show(Screenshot, "OK");
    // Disabled only after a successful write, so a failed one can be tried again; the next opening
    // of the menu has the button back.
    _view.rows[static_cast<int>(Screenshot)].button->setAvailable(false);
}

void UICheatMenuController::Close() {
    // The flag lives in the settings, which outlast this node, so it has to be cleared here.
    settings().visible = false;
    node().Destroy();
}

} // namespace quillrun
