#pragma once

#include "core/Gameplay/GameplayType.h"
#include "core/Interfaces/GameplayParameters.h"
#include "core/Interfaces/IGameplayEventsHandler.h"
#include "engine/Scene/Component.h"

namespace quillrun {

class ButtonExt;
class GameplayController;
class TextLocalizable;

/// The gameplay test scene: the least that a host owes a run. It starts any mode from a menu and plays it by
/// the keyboard, without saves, sound or screens. The chosen stages are kept in the preferences.
class TestGameplayManager final : public Component, private IGameplayEventsHandler {
public:
    /// A mode that has a choice of stages, or of bosses.
    struct ModeRow {
        GameplayType mode;
        Ref<ButtonExt> play;
        Ref<ButtonExt> previous;
        Ref<ButtonExt> next;
    };
    struct View {
        /// Hidden during a run.
        Ref<Node> menu;
        Ref<ButtonExt> arcade;
        std::vector<ModeRow> modes;
        Ref<ButtonExt> hard;
        Ref<ButtonExt> revive;
        Ref<ButtonExt> close;
    };

    explicit TestGameplayManager(View view) : _view(std::move(view)) {}

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override { DestroyGame(); }
    void EveryFrame() override;
    void EveryStep() override;

    void ProcessStageCompleted() override;
    void ProcessPlayerDefeat(std::string_view killerTag) override;

    GameplayParameters gameplayParameters();
    void Play(GameplayType mode);
    void CreateNewGame();
    void DestroyGame();
    void Revive();
    void Close();
    void ReadKeyboard();

    void Step(GameplayType mode, int step);
    void ToggleHardMode();
    void UpdateLabels() const;
    void ShowButtons(bool shown);

    View _view;
    Ref<GameplayController> _gameplay;
};

TestGameplayManager& TestGameplayTemplate(Node& root);

} // namespace quillrun
