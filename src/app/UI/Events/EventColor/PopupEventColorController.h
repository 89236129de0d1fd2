#pragma once

#include "app/UI/Events/PopupEventSoonController.h"

namespace quillrun {

/// The announcement of the next colour quest, with a button that slides in from the edge and opens the
/// gallery of the pictures won so far.
class PopupEventColorController final : public PopupEventSoonController {
public:
    PopupEventColorController(const PopupFrame& frame, View view, Ref<ButtonExt> gallery)
        : PopupEventSoonController(frame, view), _btnGallery(gallery) {}

    void BtnGalleryPressed();

private:
    std::string popupId() const override { return "event_color_soon"; }
    GameState eventState() const override { return GameState::EventColor; }
    EventStatus eventStatus() const override;
    int timeToNext() const override;
    void StartEvent() override;

    void WhenCreated() override;
    void PrepareToShow() override;
    void Show() override;
    void Hide() override;

    /// Off the screen, on the side from which it comes.
    float hiddenX() const;

    Ref<ButtonExt> _btnGallery;
    /// 1 left to right, -1 right to left.
    int _directionMultiply = 1;
};

PopupEventColorController& PopupEventColorTemplate(Node& root);

} // namespace quillrun
