#pragma once

#include "app/UI/Main/MainTab.h"
#include "app/UI/Main/Map/IBtnStageListener.h"
#include "app/UI/Shell/TouchLock.h"

namespace quillrun {

class ButtonExt;
class ButtonStageController;
class Graphic;
class Image;
class ScrollView;

/// Which way the trail leaves a stage.
enum class TrailWay { Down, Up, Right };

/// The story's stages along a trail that winds down one column of three and up the next. Only what lies near
/// the window is active.
class SubScreenMapController final : public MainTab, public IBtnStageListener {
public:
    struct View {
        /// Its content is anchored and has its pivot at the left edge.
        Ref<ScrollView> scroll;
        /// These two are in the content, so that the buttons cover the lines.
        Ref<Node> lines;
        Ref<Node> buttons;
        /// The ends of the window.
        Ref<Node> markerLeft;
        Ref<Node> markerRight;
        Ref<Node> comingSoon;
        std::vector<Ref<Graphic>> comingSoonElements;
        /// Stands on the active stage.
        Ref<Node> hero;
        Ref<Image> tutorialHand;
    };

    /// The piece of the trail that leaves a stage. `fill` draws over it when the next one is unlocked.
    struct Line {
        Ref<Node> root;
        Ref<Image> stroke;
        Ref<Image> fill;
    };

    explicit SubScreenMapController(View view) : _view(std::move(view)) {}

    /// From the middle of the content's left edge, for reading from the left.
    static Vec2 StagePosition(int stageIndex);

    void Initialize() override;
    void SelectNextHighlightedCell() override { SelectActiveCell(); }
    /// Goes to the last unlocked stage and to the active one, in turn.
    void SelectActiveCell();
    /// Unlocks the stage that the last win has opened, if any, and then calls back.
    void AnimateContent(Action callback);
    void ShowTutorialHand();
    void BtnPlayLevelPressed(int stageIndex) override;

private:
    // The trail (SubScreenMapController.Trail.cpp).
    void EveryFrame() override;
    void CreateCells();
    void UpdateContent() const;
    void UpdateLayout();
    void UpdateCellsVisibility() const;
    void PlaceTutorialHand() const;
    void PaintComingSoon(bool reached) const;
    void ScrollTo(const Node& target, float seconds);

    // What happens on it (SubScreenMapController.cpp).
    void WhenEnabled() override;
    void PrepareUnlock();
    Routine AnimateUnlock(Action callback);
    void FollowFocus(const ButtonExt& button);
    void PutHeroOn(int stageIndex) const;
    Routine ProcessBtnPressed();

    int stagesCount() const { return static_cast<int>(_buttons.size()); }
    /// The nearest one, for an index beyond either end.
    ButtonStageController& ButtonAt(int stageIndex) const;

    View _view;
    std::vector<Ref<ButtonStageController>> _buttons;
    std::vector<Line> _lines;
    int _activeStage = 0;
    bool _activeStageFocused = true;
    /// 0 for none.
    int _stageToUnlock = 0;
    float _laidOutWidth = 0;
    /// From the press of a stage until its popup is open, or until the run's screen takes over.
    TouchLock _touches;
};

SubScreenMapController& SubScreenMapTemplate(Node& root);
/// It begins hidden, and so does its fill.
SubScreenMapController::Line TrailLineTemplate(Node& root, TrailWay way);

} // namespace quillrun
