#pragma once

#include "app/UI/Kit/Buttons/ButtonExt.h"

namespace quillrun {

/// One language of the picker, under the name that it has for itself.
class ButtonLanguage final : public ButtonExt {
public:
    ButtonLanguage(View view, Node& selectionMark, Label& name)
        : ButtonExt(std::move(view)), _selectionMark(selectionMark), _label(name) {}

    const std::string& language() const { return _language; }
    void setLanguage(std::string language);
    bool selected() const { return _selectionMark->activeSelf(); }
    void setSelected(bool selected);

private:
    Ref<Node> _selectionMark;
    Ref<Label> _label;
    std::string _language;
};

} // namespace quillrun
