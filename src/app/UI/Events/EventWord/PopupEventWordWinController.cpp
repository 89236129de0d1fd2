#include "app/UI/Events/EventWord/PopupEventWordWinController.h"

#include "app/Events/EventWord/EventWord.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Text/Utf8.h"
#include "engine/UI/LinearLayout.h"
#include "helpers/Feedbacks/SoundController.h"

namespace quillrun {

void PopupEventWordWinController::WhenCreated() {
    _view.claim->OnClick(*this, &PopupEventWordWinController::BtnClaimPressed);
}

void PopupEventWordWinController::PrepareToShow() {
    for (const char32_t letter : DecodeUtf8(EventWord::word()))
        _view.addTile(*_view.word, EncodeUtf8({&letter, 1}));
    DefaultPopupController::PrepareToShow();
}

void PopupEventWordWinController::AfterShowAction() {
    DefaultPopupController::AfterShowAction();
    _view.starsEffect->ActivateEmitter();
}

/// The popup opens with the sound of a chest.
void PopupEventWordWinController::PlayPopupSound() {
    SoundController::Instance().PlayAudioClip(AudioClip::Named("ui/chest"));
}

void PopupEventWordWinController::PrepareToHide() {
    _view.starsEffect->StopEmitter();
    DefaultPopupController::PrepareToHide();
}

/// A second press would complete the next word too, and pay a second chest.
void PopupEventWordWinController::BtnClaimPressed() {
    if (std::exchange(_claimed, true) || closed())
        return;
    _view.claim->setAvailable(false);
    Run(Claim());
}

Routine PopupEventWordWinController::Claim() {
    EventWord::Complete();
    const Ref<Node> chest =
        GameStateController::Instance().OpenEpicChest("ev_word_complete", "ev_word_screen", nullptr);
    co_await WhileExists(chest);
    _canBeClosed = true;
    Close();
}

PopupEventWordWinController& PopupEventWordWinTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "PopupEventWordWin");
    PopupEventWordWinController::View view;
    AddHeader(frame.panel, "str.event.word.won");

    // Not a row of the kit: the word is spelt from the left in every language.
    const auto word = AddBox(frame.panel).HugWidth().HugHeight().Named("Word");
    word->Add<LinearLayout>(Axis::Horizontal, 2.0f);
    view.word = word;
    view.addTile = [](Node& tiles, std::string_view letter) {
        const auto tile = AddFrame(tiles, "hud/icons/tile").Size(18, 22).Tint(Palette::Yellow);
        AddHeading(tile).Fill().Tint(Look::Ink)->setText(letter);
    };

    const auto showcase = AddShowcase(frame.panel, 60, Palette::Epic);
    view.starsEffect =
        AddSparkles(showcase, {.activateEmitterOnStart = false, .starsColor = Palette::Yellow});
    AddPicture(showcase, "ui/prizes/chest-epic").Pin(At::Center);
    AddParagraph(frame.panel, "str.event.word.text");
    // The Claim button rises from below the screen once the popup is in, and sinks as it leaves.
    const auto bottom = AddBottomBlock(frame.content);
    view.claim = AddFilledButton(bottom, "Claim", "str.btn.claim").Height(24);
    auto& popup = root.Add<PopupEventWordWinController>(frame, view);
    popup.SlideAlong(*bottom);
    return popup;
}

} // namespace quillrun
