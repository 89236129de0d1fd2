#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class Image;
class TextLocalizable;
struct OfferPerk;

/// One perk of a bundle offer: its picture and what it gives. The row turns round for Arabic by itself.
class OfferCellPerkController final : public Component {
public:
    OfferCellPerkController(Image& icon, TextLocalizable& label) : _icon(icon), _label(label) {}

    Image& icon() const { return *_icon; }
    TextLocalizable& label() const { return *_label; }
    Node& rTransform() const { return node(); }

    void Show(const OfferPerk& perk);

private:
    Ref<Image> _icon;
    Ref<TextLocalizable> _label;
};

/// A perk row, as wide as its parent.
Widget<OfferCellPerkController> AddOfferPerk(Node& parent);

} // namespace quillrun
