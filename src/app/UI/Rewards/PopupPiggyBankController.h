#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class Image;
class ProgressBar;
class StarsEffectController;
class TextLocalizable;

/// Shows how full the piggy bank is, and pays it out once it is full.
class PopupPiggyBankController final : public DefaultPopupController {
public:
    enum class CloseAction { Close, Purchase };

    struct View {
        Ref<StarsEffectController> sparkles;
        Ref<Image> iconFill;
        Ref<ProgressBar> bar;
        Ref<TextLocalizable> value;
        Ref<Node> collectBlock;
        Ref<Node> progressBlock;
        /// Holds the collect button, and is shown with it.
        Ref<Node> collectButtonBlock;
        Ref<ButtonExt> collect;
        Ref<ButtonExt> close;
    };

    PopupPiggyBankController(const PopupFrame& frame, View view)
        : DefaultPopupController(frame), _view(view) {}

private:
    std::string popupId() const override { return "piggy_bank"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void Show() override;
    void Hide() override;

    void UpdateContent();
    bool full() const;
    void BtnCollectPressed();

    View _view;
    bool _isFull = false;
};

PopupPiggyBankController& PopupPiggyBankTemplate(Node& root);

} // namespace quillrun
