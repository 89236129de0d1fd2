#include "app/UI/Events/EventColor/PopupEventColorWinController.h"

#include "app/Events/EventColor/EventColor.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/ScreenMaskController.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Core/Random.h"
#include "helpers/Feedbacks/SoundController.h"

namespace quillrun {
namespace {

constexpr int CongratulationsCount = 10;
constexpr float WinVolume = 2;
constexpr float ClosePitch = 1.4f;
constexpr float MaskOpacity = 0.85f;
constexpr float PictureSeconds = 0.3f;
constexpr float SlideSeconds = 0.1f;
/// How far the cheer and Continue go past their places before they settle.
constexpr float Overshoot = 6;

} // namespace

void PopupEventColorWinController::WhenCreated() {
    _view.next->OnClick(*this, &PopupEventColorWinController::BtnClosePressed);
}

/// One of ten cheers, over the picture of the stage just won.
void PopupEventColorWinController::PrepareToShow() {
    _view.header->setLocalizableKey(
        fmt::format("str.congratulation.{}", Random::Range(0, CongratulationsCount)));
    const LevelDataEventColor level = EventColor::finishedLevelData();
    const EventColorSettings::LevelColors colors = EventColor::ColorsForLevel(level);
    _view.image->setSprite(EventColor::ImageSpriteForLevel(level));
    _view.image->setMaterial(Material::WithInks(colors.imageBg, colors.imageFg));
    // The win has a sound of its own, in place of the frame's.
    setMuteSound(true);
    DefaultPopupController::PrepareToShow();
}

/// The frame comes in as every popup's does, with the picture fading in inside it.
void PopupEventColorWinController::Show() {
    DefaultPopupController::Show();
    Enter();
}

void PopupEventColorWinController::Hide() {
    Run(Leave());
}

Tween PopupEventColorWinController::SlideX(Node& block, float overshoot, float to, float seconds) {
    KillTweensOf(block);
    return Sequence()
        .Append(Animate(block).AnchoredX(overshoot, seconds))
        .Append(Animate(block).AnchoredX(to, seconds));
}

/// The cheer comes in from the right and Continue from the left, while the picture fades in and the screen
/// darkens behind it, all at once. Touches come back once the frame is in.
void PopupEventColorWinController::Enter() {
    _view.headerBlock->setAnchoredX(_screenWidth);
    _view.hintBlock->setAnchoredX(-_screenWidth);
    _view.image->setAlpha(0);
    Animate(_view.image).Fade(1, PictureSeconds);
    if (_screenMask) {
        _screenMask->node().SetActive(true);
        _screenMask->FadeIn(MaskOpacity);
    }
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/picture_win"), WinVolume);
    _view.starsEffect->ActivateEmitter();
    SlideX(*_view.headerBlock, -Overshoot, 0, SlideSeconds);
    SlideX(*_view.hintBlock, Overshoot, 0, SlideSeconds);
}

/// The cheer leaves on the right and Continue on the left, the picture fades, and the quest comes back.
Routine PopupEventColorWinController::Leave() {
    HoldTouches();
    _view.starsEffect->StopEmitter();
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/picture_close"), 1, ClosePitch);
    SlideX(*_view.headerBlock, -Overshoot, _screenWidth, SlideSeconds);
    SlideX(*_view.hintBlock, Overshoot, -_screenWidth, SlideSeconds);
    KillTweensOf(_view.image->node());
    Animate(_view.image).Fade(0, PictureSeconds);
    co_await Seconds(PictureSeconds);
    KillTweensOf(_view.headerBlock);
    KillTweensOf(_view.hintBlock);
    AfterHideAction();
}

/// Back to the quest, where the picture now fills its stage.
void PopupEventColorWinController::AfterHideAction() {
    DefaultPopupController::AfterHideAction();
    GameStateController::Instance().ChangeGameState(GameState::EventColor, ChangeScreenAnimation::FadeOut,
                                                    "event_color_win");
}

PopupEventColorWinController& PopupEventColorWinTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "PopupEventColorWin");
    PopupEventColorWinController::View view;
    // The cheer and Continue stand outside the panel, so that they can slide in from the sides.
    const auto top = AddColumn(frame.content).Dock(At::Top, 40, 10).Named("HeaderBlock");
    view.headerBlock = top.node();
    view.header = AddHeader(top, "str.congratulation.0");
    const auto showcase = AddShowcase(frame.panel, 128, Palette::Epic);
    view.starsEffect =
        AddSparkles(showcase, {.activateEmitterOnStart = false, .starsColor = Palette::Yellow});
    view.image = AddPicture(showcase).Pin(At::Center).Named("Picture");
    const auto bottom = AddColumn(frame.content).Dock(At::Bottom, 40, 24).Named("HintBlock");
    view.hintBlock = bottom.node();
    view.next = AddFilledButton(bottom, "Continue", "str.btn.continue").Height(24);
    return root.Add<PopupEventColorWinController>(frame, view);
}

} // namespace quillrun
