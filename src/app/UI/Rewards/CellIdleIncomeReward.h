#pragma once

#include "app/UI/Kit/Widget.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

/// One thing that idle income has piled up: a card with a picture and "+" and the amount.
class CellIdleIncomeReward final : public Component {
public:
    CellIdleIncomeReward(Image& background, Image& icon, TextLocalizable& value)
        : _background(background), _icon(icon), _value(value) {}

    /// The picture at its own size.
    void setIcon(const Sprite& sprite);
    void setValue(int value) { _value->setText("+" + std::to_string(value)); }
    void setBgColor(Color color) { _background->setColor(color); }
    void setIconColor(Color color) { _icon->setColor(color); }

private:
    Ref<Image> _background;
    Ref<Image> _icon;
    Ref<TextLocalizable> _value;
};

/// Also the template of the cells that are copied beside the first.
Widget<CellIdleIncomeReward> AddIdleIncomeCell(Node& parent);

} // namespace quillrun
