#include "app/UI/Events/EventColor/PopupEventColorWinController.h"

#include "app/Events/EventColor/EventColor.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Core/Random.h"
#include "helpers/Feedbacks/SoundController.h"

namespace quillrun {
namespace {

constexpr int CongratulationsCount = 10;
constexpr float WinVolume = 2;
constexpr float ClosePitch = 1.4f;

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
    DefaultPopupController::PrepareToShow();
}

void PopupEventColorWinController::AfterShowAction() {
    DefaultPopupController::AfterShowAction();
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/picture_win"), WinVolume);
    _view.starsEffect->ActivateEmitter();
}

void PopupEventColorWinController::PrepareToHide() {
    _view.starsEffect->StopEmitter();
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/picture_close"), 1, ClosePitch);
    DefaultPopupController::PrepareToHide();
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
    view.header = AddHeader(frame.panel, "str.congratulation.0");
    const auto showcase = AddShowcase(frame.panel, 128, Palette::Epic);
    view.starsEffect =
        AddSparkles(showcase, {.activateEmitterOnStart = false, .starsColor = Palette::Yellow});
    view.image = AddPicture(showcase).Pin(At::Center).Named("Picture");
    view.next = AddFilledButton(frame.panel, "Continue", "str.btn.continue").Height(24);
    return root.Add<PopupEventColorWinController>(frame, view);
}

} // namespace quillrun
