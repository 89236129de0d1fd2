#pragma once

#include "app/Events/EventRegistry.h"
#include "app/UI/Kit/Widget.h"
#include "engine/Math/Color.h"

#include <array>

namespace quillrun {

class ButtonExt;
class ColorPicker;
class Slider;
class TextLocalizable;

/// What the cheat menu has set, for the rest of the process. Nothing of it is saved.
struct CheatMenuSettings {
    bool visible = false;
    /// The story stage that Start stage and a screenshot use.
    int stageIndex = 0;
    int maxStage = 0;
    bool useCustomColors = false;
    Color wallsColor0{0.5f, 0.5f, 0.5f, 1};
    Color wallsColor1{0.5f, 0.5f, 0.5f, 1};
    Color bgColor{0, 0, 0, 1};
    bool useCustomWallsPattern = false;
    int customWallsPatternIndex = 0;
    float timeScaleValue = 1;
    bool drawCornerMarkers = false;
    bool logCameraPosition = false;
    bool freezeGame = false;
    bool fastLanguage = false;
    bool gameHudHidden = false;
    /// Which bonus sections a run prefers: 0 is the default, then one of three.
    int bonusSections = 0;
    int eventColorIndex = 0;
    int eventSnakeIndex = 0;
    int eventBossIndex = 0;
};

/// The developers' menu over any screen: jumps to a stage, adds currency, resets saves, changes the game's
/// speed and look, starts and stops the live events, and photographs the stage. It opens only in a game
/// started with the cheat menu allowed.
class UICheatMenuController final : public Component {
public:
    /// A line of the menu: what it does, and what it shows.
    struct Row {
        Ref<ButtonExt> button;
        Ref<TextLocalizable> value;
    };
    enum class Command {
        CloseMenu,
        Screenshot,
        ClearPreferences,
        GamesPlayed,
        CustomPattern,
        ChangePattern,
        UnlimitedRevives,
        CompleteTutorial,
        Coins,
        Skipits,
        LegendaryPack,
        StageBack,
        StageForward,
        StartStage,
        PurchasesInfo,
        /// The three tools of an advert service, which this edition lacks: their rows stay hidden.
        MediationDebugger,
        CreativeDebugger,
        RegionSimulation,
        CustomColors,
        GameSpeed,
        CornerMarkers,
        LogCamera,
        Freeze,
        MultiTouch,
        FastLanguage,
        ColorQuest,
        BossClash,
        SnakeLeague,
        SeasonPass,
        SkullsLeague,
        GemsSeeker,
        LavaTower,
        FlagRace,
        DiceBoard,
        WordOfTheDay,
        /// The events' rows run from ColorQuest in their developer turns (`EventRegistry`); the first ten are
        /// named for their callers.
        GameHud = static_cast<int>(ColorQuest) + static_cast<int>(EventRegistry::Count),
        ResetAllSaves,
        ResetLocalSaves,
        BonusSections,
        Count
    };
    static constexpr int CommandCount = static_cast<int>(Command::Count);
    /// The command of the event in this row of the menu's events.
    static constexpr Command EventCommand(int row) {
        return static_cast<Command>(static_cast<int>(Command::ColorQuest) + row);
    }
    /// How far the stage buttons step.
    static constexpr int StageStep = 1;

    struct View {
        std::array<Row, CommandCount> rows;
        Ref<Slider> stage;
        Ref<TextLocalizable> stageValue;
        Ref<ColorPicker> colors;
        Ref<TextLocalizable> dataFolder;
    };

    explicit UICheatMenuController(View view) : _view(std::move(view)) {}

    static CheatMenuSettings& settings();
    /// The stored switch, which nothing reads in this edition.
    static bool unlimitedRevives() { return false; }

    void Execute(Command command);

private:
    void WhenCreated() override;
    void WhenStarted() override;

    void Show(Command command, std::string_view text) const;
    void ShowSwitch(Command command, bool on) const;
    void ShowStage() const;
    void ShowEvents() const;
    void SliderStageValueChanged(float value);
    void ColorPickerValueChanged(int slot, Color color);
    void ChangeStageBy(int step);
    void RunIndexedEvent(Command command);
    void RunPlainEvent(Command command);
    void CameraCapture();
    void Close();

    View _view;
    bool _customColorChanged = false;
};

UICheatMenuController& UICheatMenuTemplate(Node& root);

} // namespace quillrun
