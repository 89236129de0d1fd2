#pragma once

#include "app/UI/Popups/IPopupController.h"
#include "app/UI/Shell/TouchLock.h"
#include "engine/Scene/Component.h"

namespace quillrun {

class Button;
class CanvasLayoutController;
class ScreenMaskController;
class SlidingBlock;
struct PopupFrame;

/// The house motion, which popups with an entrance of their own share: the panel opens out of a line, and
/// every move first goes a little the wrong way or too far, and then settles or leaves.
namespace PopupMotion {
inline constexpr float LineHeight = 2;
inline constexpr float HeaderHeight = 20;
inline constexpr float HidePitch = 1.4f;
inline constexpr float Bounce = 6;
inline constexpr Vec2 PanelBounce{-6, 8};
inline constexpr float BounceSeconds = 0.06f;
inline constexpr float SettleSeconds = 0.03f;
inline constexpr float LeaveSeconds = 0.1f;
} // namespace PopupMotion

/// The base of most popups. It joins and leaves the stack, reports to analytics, answers the back button, and
/// plays the entrance and the exit: the screen dims, the panel springs out of a line, and its rows fly in
/// from both sides. Touches are blocked while either plays: from the frame in which the popup is opened until
/// it has shown, and from its close until it is gone. The popup holds that block, so it ends with the popup.
///
/// The hooks come in this order: PrepareToShow, then a frame later Show and AfterShowAction; on Close,
/// PrepareToHide, Hide and AfterHideAction. An override calls the one it replaces.
class DefaultPopupController : public Component, public IPopupController {
public:
    explicit DefaultPopupController(const PopupFrame& frame);

    void Initialize(std::string_view openReason) override;
    void ClosePopupWithBackButton() override;
    /// Only the first call does anything.
    void Close();
    void BtnClosePressed() { Close(); }
    bool closed() const { return _closed; }

    /// The currency header, which rests at y = 0 on the top edge and drops in after the rows.
    void setBlockHeader(Node& header) { _blockHeader = header; }
    /// Lets a block slide in when the popup has been shown, and out as it hides.
    void SlideAlong(SlidingBlock& block);
    void setMuteSound(bool mute) { _muteSound = mute; }

protected:
    /// Whether the back button, or a tap beside the panel, closes it.
    virtual bool canBeClosedOutside() const { return true; }
    /// The names of advert placements; empty for none.
    virtual std::string interstitialBeforeShow() const { return {}; }
    virtual std::string interstitialAfterHide() const { return {}; }
    /// In seconds.
    virtual float hideAnimationDelay() const { return 0; }
    virtual float showAnimationDelay() const { return 0; }
    /// For analytics. While either is empty, nothing is reported.
    virtual std::string popupId() const { return {}; }
    virtual std::string result() const { return {}; }

    virtual void PrepareToShow();
    virtual void Show();
    /// Without Close, the screen stays dimmed.
    virtual void Hide();
    virtual void AfterShowAction() {}
    virtual void PlayPopupSound();
    /// Leaves the stack.
    virtual void PrepareToHide();
    /// Destroys the popup at the end of the frame.
    virtual void AfterHideAction();

    void WhenStarted() override;

    /// Swells the panel a little past its size at rest, then brings it to `size`.
    void ResizePanel(Vec2 rest, Vec2 size, float settleSeconds);
    /// Where the currency header waits above the screen.
    float blockCurrencyOffset() const;
    /// Blocks the player's touches until `ReleaseTouches`, or until the popup is destroyed. Taking it again
    /// keeps one hold and gives the block its full time again.
    void HoldTouches();
    void ReleaseTouches() { _touches.Release(); }
    /// Hands the popup's hold on to whatever ends the wait, such as a tutorial overlay that points somewhere.
    TouchLock PassTouchesOn() { return std::move(_touches); }

    std::string _openReason;
    Ref<ScreenMaskController> _screenMask;
    /// The panel. A popup that destroys it plays only the other steps.
    Ref<Node> _popupContent;
    Ref<Node> _blockHeader;
    Ref<CanvasLayoutController> _canvasLayout;
    float _screenWidth = 0;
    bool _animateBlockCurrency = true;
    bool _muteSound = false;

private:
    Routine ShowContent();
    Routine HideContentAndClose();
    void StartChoreography(Routine routine);
    void SlideRows(float spread, float settleSeconds);
    void SlideHeader(float y, float settleSeconds);

    /// Takes the rows out of the panel, into the two side blocks in turn, and brings them back.
    void SeparateCells();
    void UniteCells();
    void Report(std::string_view outcome) const;

    Ref<Button> _outside;
    Ref<Node> _blockLeftTransform;
    Ref<Node> _blockRightTransform;
    std::vector<Ref<SlidingBlock>> _slidingBlocks;
    /// The rows while they are out of the panel.
    std::vector<Ref<Node>> _cells;
    /// The panel's size and place at rest.
    Vec2 _bgSizeTarget;
    Vec2 _restPosition;
    bool _separated = false;
    Job _choreography;
    std::vector<Tween> _moves;
    bool _closed = false;
    TouchLock _touches;
};

} // namespace quillrun
