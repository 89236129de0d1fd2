#pragma once

#include "app/UI/Main/MainTab.h"
#include "app/UI/Shell/TouchLock.h"

namespace quillrun {

class ButtonExt;
class Image;
class Label;
class ProgressBar;
class ScreenMaskController;

/// The way into the endless run. It shows the last run beside the records, and turns that run's dots into
/// booster packs. The records lead on to the games service's leaderboards.
class SubScreenArcadeController final : public MainTab {
public:
    /// The score or the distance.
    struct ResultView {
        Ref<Label> lblValue;
        Ref<Label> lblBestValue;
        Ref<Node> newRecord;

        void Show(int value, int best, bool record) const;
    };
    struct View {
        ResultView score;
        ResultView distance;
        Ref<ProgressBar> boosterProgressBar;
        Ref<Image> imgBoosterIcon;
        Ref<ButtonExt> btnPlayArcade;
        Ref<ButtonExt> btnLeaderboards;
        Ref<Node> gates;
        /// Covers the whole screen.
        Ref<ScreenMaskController> screenMask;
    };

    static inline const ClassSignal<> OnBtnPlayArcadePressed;

    explicit SubScreenArcadeController(View view) : _view(view) {}

    void Initialize() override;
    /// Fills the bar with the last run's dots and opens the packs that they earn. Touches wait until the
    /// end, which may be at once.
    void AnimateContent(Action callback = {});
    /// Shows the last run's score and distance, counting them up if `animated`.
    void UpdateProgressAnimated(bool animated);

private:
    void WhenCreated() override;
    void BtnPlayArcadePressed();
    void BtnLeaderboardsPressed();

    static void AwardBoosterPack();
    void ResetBoosterProgressBar() const;
    Routine ProcessCollectedDots(Action callback);
    Routine OpenBoosterPack();
    /// Answers whether the dots reached a pack.
    bool PourDots();
    void FillBar(float fill, int target, bool won);

    View _view;
    /// What the bar holds before the dots that are still to be shown.
    int _dotsCountBefore = 0;
    /// Touches wait while the dots pour, and on the way into a run; a pack's popup holds them meanwhile.
    TouchLock _touches;
};

SubScreenArcadeController& SubScreenArcadeTemplate(Node& root);

} // namespace quillrun
