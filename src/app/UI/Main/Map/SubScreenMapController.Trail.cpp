/*
 * Lays the stages out as a trail that winds down one column and up the next, and keeps the
 * scrolled content in order. CreateCells fills the buttons and the lines in parallel, so index i
 * means the same stage in both. UpdateLayout places them and must run again when the view's width
 * changes, which EveryFrame watches for. Cells outside the two markers are switched off each
 * frame.
 */
#include "app/UI/Main/Map/SubScreenMapController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Main/Map/ButtonStageController.h"
#include "engine/Scene/Instantiate.h"
#include "engine/UI/ScrollView.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {
namespace {

constexpr int Rows = 3;
/// The middle stage of the first column, and the distances between columns and rows.
constexpr Vec2 TrailOrigin{21, 2};
constexpr Vec2 ButtonsOffset{50, 42};
/// From the last stage.
constexpr float ComingSoonOffsetX = 76;
constexpr Vec2 HandPlace{12, -3};
constexpr Vec2 HandPlaceRtl{-11, -3};

bool RunsDown(int stageIndex) {
    return stageIndex / Rows % 2 == 0;
}

// The line that leaves a column's last stage goes sideways, as does the one from the very last
// stage, towards the coming-soon mark. With 8 stages the ways are down, down, right, up, up,
// right, down, right.
TrailWay WayFrom(int stageIndex, int stagesCount) {
    if (stageIndex % Rows == Rows - 1 || stageIndex == stagesCount - 1)
        return TrailWay::Right;
    return RunsDown(stageIndex) ? TrailWay::Down : TrailWay::Up;
}

Color ColorOf(bool reached) {
    return reached ? GameSettings::yellowColor() : GameSettings::purpleColor();
}

} // namespace

// In an odd column the rows count from the bottom, so that neighbours on the trail lie side by
// side. Stage 2 is at (21, -40), and stage 3, in column 1 and row 2, is at (71, -40).
Vec2 SubScreenMapController::StagePosition(int stageIndex) {
    const int column = stageIndex / Rows;
    const int row = RunsDown(stageIndex) ? stageIndex % Rows : Rows - 1 - stageIndex % Rows;
    return TrailOrigin + ButtonsOffset * Vec2{static_cast<float>(column), static_cast<float>(1 - row)};
}

// Appends to both lists, so a second call would double the trail.
void SubScreenMapController::CreateCells() {
    const DataManager& data = DataManager::Instance();
    const int count = data.storyStagesCount();
    for (int i = 0; i < count; ++i) {
        _buttons.emplace_back(Instantiate(*_view.buttons, ButtonStageTemplate))->Initialize(i, this);
        _lines.push_back(Instantiate(*_view.lines, TrailLineTemplate, WayFrom(i, count)));
        // A line leads onward from its stage, so its colour depends on whether the next one is
        // open.
        _lines.back().stroke->setColor(ColorOf(data.StageUnlocked(i + 1)));
    }
}

void SubScreenMapController::UpdateContent() const {
    for (const Ref<ButtonStageController>& button : _buttons)
        button->UpdateContent();
}

void SubScreenMapController::UpdateLayout() {
    // The steps below need a last stage and an active one.
    if (_buttons.empty())
        return;
    _laidOutWidth = _view.scroll->node().width();
    const Vec2 end = StagePosition(stagesCount() - 1) + Vec2{ComingSoonOffsetX, 0};
    // Half a view's width beyond the coming-soon mark lets the mark be scrolled to the centre.
    // With 8 stages the mark is at 121 + 76 = 197, and a view 200 wide makes the content 297.
    const float width = std::round(end.x + _laidOutWidth / 2);
    const bool rtl = RtlMirror::isRtl();
    // Right to left, a place is mirrored within the content: at a width of 297, x = 121 becomes
    // 176.
    const auto facing = [&](Vec2 place) { return rtl ? Vec2{width - place.x, place.y} : place; };

    Node& content = _view.scroll->content();
    content.setWidth(width);
    _view.comingSoon->setAnchoredPosition(facing(end));
    for (int i = 0; i < stagesCount(); ++i) {
        const Vec2 place = facing(StagePosition(i));
        _buttons[i]->node().setAnchoredPosition(place);
        _lines[i].root->setAnchoredPosition(place);
        // The ways were chosen for left to right, so the lines are flipped. The buttons are only
        // moved, which keeps their numbers readable.
        _lines[i].root->setLocalScale({rtl ? -1.0f : 1.0f, 1});
    }
    // A scroll still under way aims at a position from the old layout and would overwrite the new
    // one.
    KillTweensOf(content);
    content.setAnchoredPosition(_view.scroll->PositionCentering(ButtonAt(_activeStage).node()));
    PlaceTutorialHand();
    UpdateCellsVisibility();
}

void SubScreenMapController::EveryFrame() {
    if (_view.scroll->node().width() != _laidOutWidth)
        UpdateLayout();
    UpdateCellsVisibility();
}

void SubScreenMapController::UpdateCellsVisibility() const {
    // The markers are brought into the trail's own coordinates, where they can be compared with
    // the buttons' places.
    const Affine& trail = _view.buttons->toWorld();
    const float left = trail.Unapply(_view.markerLeft->position()).x;
    const float right = trail.Unapply(_view.markerRight->position()).x;
    for (int i = 0; i < stagesCount(); ++i) {
        Node& button = _buttons[i]->node();
        const float x = button.anchoredPosition().x;
        button.SetActive(left <= x && x <= right);
        // A line is shown or hidden by its button's place, not by its own extent.
        _lines[i].root->SetActive(button.activeSelf());
    }
}

void SubScreenMapController::PlaceTutorialHand() const {
    Node& hand = _view.tutorialHand->node();
    hand.setAnchoredPosition(RtlMirror::isRtl() ? HandPlaceRtl : HandPlace);
}

void SubScreenMapController::PaintComingSoon(bool reached) const {
    for (const Ref<Graphic>& element : _view.comingSoonElements)
        element->setColor(ColorOf(reached));
}

void SubScreenMapController::ScrollTo(const Node& target, float seconds) {
    Node& content = _view.scroll->content();
    // Both the view's own movement and an earlier tween must stop, or they would pull the content
    // away from the new target.
    _view.scroll->StopMovement();
    KillTweensOf(content);
    Animate(content).AnchoredX(_view.scroll->PositionCentering(target).x, seconds);
}

} // namespace quillrun
