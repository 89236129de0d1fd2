/*
 * Drives a popup from opening to destruction. Initialize prepares it, WhenStarted registers it
 * with the shell and shows it, and Close starts the way out, at whose end AfterHideAction destroys
 * the node. Showing and hiding are coroutines that replace one another: the panel unfolds from a
 * thin line while its rows slide in from both sides, and leaves in reverse. For this the rows move
 * into two side blocks and back, with _separated telling where they are. Touches are held during
 * either motion.
 */
#include "app/UI/Popups/DefaultPopupController.h"

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Frames.h"
#include "app/UI/Kit/SlidingBlock.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/UI/SizeFitter.h"
#include "helpers/DeviceInfo/CanvasLayoutController.h"
#include "helpers/FirebaseAnalytics/FirebaseVocabulary.h"

namespace quillrun {
namespace {

using namespace PopupMotion;

constexpr float DimOpacity = 0.7f;
/// How long the bare line shows, and the pause before touches count again.
constexpr float LineSeconds = 0.1f;
constexpr float RestSeconds = 0.2f;

} // namespace

DefaultPopupController::DefaultPopupController(const PopupFrame& frame)
    : _screenMask(frame.screenMask), _popupContent(frame.panel), _outside(frame.outside) {}

void DefaultPopupController::Initialize(std::string_view openReason) {
    // Whoever opened the popup hands its wait on to it here, so no touch slips in before the popup starts.
    HoldTouches();
    _openReason = openReason;
    _canvasLayout = node().Get<CanvasLayoutController>();
    _screenWidth = _canvasLayout->canvasSize().x;
    _outside->onClick.Subscribe(*this, [this] { ClosePopupWithBackButton(); });
    if (_popupContent) {
        // The blocks are siblings of the panel, so resizing the panel doesn't move the rows they
        // carry. Without a panel they stay null, and their users check for the panel first.
        Node& parent = *_popupContent->parent();
        _blockLeftTransform = parent.AddChild("lBlock");
        _blockRightTransform = parent.AddChild("rBlock");
    }
    PrepareToShow();
}

void DefaultPopupController::SlideAlong(SlidingBlock& block) {
    _slidingBlocks.emplace_back(block);
}

void DefaultPopupController::WhenStarted() {
    // A popup that was closed in the frame of its opening is on its way out.
    if (_closed)
        return;
    HoldTouches();
    GameStateController::Instance().ProcessOpenPopup(node());
    Show();
}

void DefaultPopupController::ClosePopupWithBackButton() {
    // Presses outside are dropped while touches are disabled, so they can't close the popup in
    // mid-motion.
    if (canBeClosedOutside() && GameStateController::Instance().touchesEnabled())
        Close();
}

void DefaultPopupController::Close() {
    // The exchange lets the first call through and turns later ones away, so the popup leaves the
    // shell and starts its hiding once.
    if (std::exchange(_closed, true))
        return;
    PrepareToHide();
    Hide();
}

void DefaultPopupController::PrepareToShow() {
    Report(FirebaseValues::show);
}

void DefaultPopupController::Show() {
    if (_blockHeader)
        _blockHeader->setAnchoredY(_animateBlockCurrency ? blockCurrencyOffset() : 0);
    UniteCells();
    if (_popupContent)
        _popupContent->SetActive(false);
    StartChoreography(ShowContent());
}

void DefaultPopupController::PlayPopupSound() {
    GameStateController::PlayPopupSound();
}

void DefaultPopupController::PrepareToHide() {
    GameStateController::Instance().ProcessClosedPopup(node());
}

void DefaultPopupController::Hide() {
    HoldTouches();
    for (const auto& block : _slidingBlocks)
        block->SlideOut();
    StartChoreography(HideContentAndClose());
}

void DefaultPopupController::AfterHideAction() {
    Report(result());
    // This ends a WhileExists wait on the node, such as the main screen's between its popups. The
    // result is reported first, while the object still exists.
    node().Destroy();
}

void DefaultPopupController::Report(std::string_view outcome) const {
    // result() is tested whatever the outcome, so the show event is withheld too if no result is
    // set when the popup opens.
    if (_openReason.empty() || popupId().empty() || result().empty())
        return;
    DataManager::Instance().LogFirebaseEvent(FirebaseEvent::pop_up,
                                             {{FirebaseParameters::pop_up_id, popupId()},
                                              {FirebaseParameters::show_reason, _openReason},
                                              {FirebaseParameters::result, outcome}});
}

void DefaultPopupController::StartChoreography(Routine routine) {
    // The old routine stops first so that it can add no more moves, and then its running moves are
    // killed. A Close during the opening thus also cancels the AfterShowAction still to come.
    _choreography.Stop();
    for (const Tween& move : std::exchange(_moves, {}))
        move.Kill();
    _choreography = Run(std::move(routine));
}

Routine DefaultPopupController::ShowContent() {
    if (_screenMask && _screenMask->node().activeSelf()) {
        _screenMask->FadeIn(DimOpacity);
        co_await Seconds(ScreenMaskController::FadeInSeconds);
    }
    if (const float delay = showAnimationDelay(); delay > 0)
        co_await Seconds(delay);

    if (_popupContent) {
        _popupContent->SetActive(true);
        // Measured before the panel is squeezed to a line, because the full size is what it grows
        // back to.
        SeparateCells();
        _blockLeftTransform->setLocalX(_restPosition.x - _screenWidth);
        _blockRightTransform->setLocalX(_restPosition.x + _screenWidth);
        _popupContent->setSize({_screenWidth, LineHeight});
        co_await Seconds(LineSeconds);

        if (!_muteSound)
            PlayPopupSound();
        ResizePanel(_bgSizeTarget, _bgSizeTarget, SettleSeconds);
        co_await Seconds(BounceSeconds);

        SlideRows(0, SettleSeconds);
        // The rows need BounceSeconds + SettleSeconds. The panel began BounceSeconds earlier with
        // the same length, so both have finished before UniteCells kills their moves.
        co_await Seconds(BounceSeconds + SettleSeconds);
        UniteCells();
    }
    SlideHeader(0, SettleSeconds);
    co_await Seconds(RestSeconds);

    ReleaseTouches();
    GameStateController& shell = GameStateController::Instance();
    for (const auto& block : _slidingBlocks)
        block->SlideIn();
    // The buttons may have changed since the popup joined the stack.
    shell.UpdateActiveButton();
    AfterShowAction();
}

Routine DefaultPopupController::HideContentAndClose() {
    if (const float delay = hideAnimationDelay(); delay > 0)
        co_await Seconds(delay);

    SlideHeader(blockCurrencyOffset(), LeaveSeconds);
    if (_closed && _screenMask)
        _screenMask->FadeOut();
    if (_popupContent) {
        SeparateCells();
        SlideRows(_screenWidth, LeaveSeconds);
    }
    co_await Seconds(BounceSeconds);

    if (!_muteSound)
        GameStateController::PlayPopupSound(HidePitch);
    if (_popupContent)
        ResizePanel(_bgSizeTarget, {_screenWidth, LineHeight}, LeaveSeconds);
    // The panel's shrinking takes BounceSeconds + LeaveSeconds, and the extra LineSeconds keeps
    // the bare line in view for 0.1 s.
    co_await Seconds(BounceSeconds + LeaveSeconds + LineSeconds);

    if (_popupContent)
        _popupContent->SetActive(false);
    co_await Seconds(SettleSeconds);

    UniteCells();
    ReleaseTouches();
    AfterHideAction();
}

void DefaultPopupController::HoldTouches() {
    _touches = GameStateController::Instance().LockTouches();
}

void DefaultPopupController::ResizePanel(Vec2 rest, Vec2 size, float settleSeconds) {
    const auto resize = [this](Vec2 to, float seconds) {
        return Animate(_popupContent).To(&Node::size, &Node::setSize, to, seconds);
    };
    _moves.push_back(Sequence(Ease::Linear)
                         .Append(resize(rest + PanelBounce, BounceSeconds))
                         .Append(resize(size, settleSeconds)));
}

void DefaultPopupController::SlideRows(float spread, float settleSeconds) {
    for (const auto& [block, side] :
         {std::pair(_blockLeftTransform, -1.0f), std::pair(_blockRightTransform, 1.0f)}) {
        // With a rest x of 0 and a spread of 200, the left block (side -1) goes to +Bounce and
        // then to -200, and the right block mirrors it. With a spread of 0 both end in their rest
        // place.
        _moves.push_back(Sequence(Ease::Linear)
                             .Append(Animate(block).LocalX(_restPosition.x - side * Bounce, BounceSeconds))
                             .Append(Animate(block).LocalX(_restPosition.x + side * spread, settleSeconds)));
    }
}

void DefaultPopupController::SlideHeader(float y, float settleSeconds) {
    if (!_animateBlockCurrency || !_blockHeader)
        return;
    // The header's tweens aren't kept in _moves, so StartChoreography doesn't stop them. One still
    // dropping must end here before it is sent back up.
    KillTweensOf(_blockHeader);
    Sequence(Ease::Linear)
        .Append(Animate(_blockHeader).AnchoredY(-Bounce, BounceSeconds))
        .Append(Animate(_blockHeader).AnchoredY(y, settleSeconds));
}

float DefaultPopupController::blockCurrencyOffset() const {
    return _canvasLayout->safeArea().top + HeaderHeight;
}

void DefaultPopupController::SeparateCells() {
    // A Close during the opening may find the rows already apart. Returning here keeps the size
    // and position measured then, where a new measurement would record a panel in mid-motion.
    if (std::exchange(_separated, true))
        return;
    Node& panel = *_popupContent;
    Layouts::RebuildNow(panel);
    _bgSizeTarget = panel.size();
    _restPosition = panel.localPosition();
    auto* fitter = panel.Get<SizeFitter>();
    if (!fitter)
        return;
    // Left on, the fitter would work against the resizing and fit the panel to rows that are
    // leaving it.
    fitter->setEnabled(false);

    // The blocks take the panel's rectangle, so a row keeps its place in either.
    for (const Ref<Node>& block : {_blockLeftTransform, _blockRightTransform}) {
        block->setPivot(panel.pivot());
        block->setSize(_bgSizeTarget);
        block->setLocalPosition(_restPosition);
    }
    int activeRows = 0;
    for (Node* row : panel.children()) {
        // Active rows alternate between right and left, and an inactive row goes with the active
        // one before it. For active, active, hidden, active the count runs 1, 2, 2, 3, which gives
        // right, left, left, right.
        activeRows += row->activeSelf() ? 1 : 0;
        row->SetParent(activeRows % 2 == 1 ? _blockRightTransform : _blockLeftTransform,
                       Keep::LocalPlacement);
        _cells.emplace_back(row);
    }
}

void DefaultPopupController::UniteCells() {
    if (!std::exchange(_separated, false) || !_popupContent)
        return;
    for (const Tween& move : std::exchange(_moves, {}))
        move.Kill();
    _popupContent->setSize(_bgSizeTarget);
    for (const Ref<Node>& row : std::exchange(_cells, {})) {
        // A row may have been destroyed while it was out, and its reference is then null.
        if (row)
            row->SetParent(_popupContent, Keep::LocalPlacement);
    }
    // Switched on after the rows are back, so that it doesn't fit an empty panel.
    if (auto* fitter = _popupContent->Get<SizeFitter>())
        fitter->setEnabled(true);
}

} // namespace quillrun
