#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class ButtonLanguage;

/// Lists the languages of the text table, and switches the whole game to the one that is pressed.
class LanguageController final : public DefaultPopupController {
public:
    struct View {
        Ref<ButtonExt> close;
        Ref<Node> list;
    };

    LanguageController(const PopupFrame& frame, View view) : DefaultPopupController(frame), _view(view) {}

private:
    std::string popupId() const override { return "language"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void BtnLanguageDown(const ButtonLanguage& button);
    void Select(std::string_view language);

    View _view;
    std::vector<Ref<ButtonLanguage>> _buttons;
};

LanguageController& LanguageTemplate(Node& root);
ButtonLanguage& AddLanguageButton(Node& list);

} // namespace quillrun
