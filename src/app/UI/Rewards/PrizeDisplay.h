#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class Image;
class Label;
class Sprite;
class UIMaskController;

/// One prize, large and gently floating: a picture or a hero over its amount, or an amount of coins alone.
class PrizeDisplay final : public Component {
public:
    struct View {
        Ref<Image> icon;
        Ref<UIMaskController> mask;
        Ref<Label> amount;
    };

    explicit PrizeDisplay(View view) : _view(view) {}

    void Clear() const;
    void ShowCoins(int amount) const;
    /// An amount of 0 or less shows the picture alone.
    void ShowItem(const Sprite& picture, int amount) const;
    /// Answers the key of its name. A mask that the catalogue lacks has neither picture nor name.
    std::string ShowMask(int maskId) const;

private:
    void ShowAmount(std::string_view text) const;

    View _view;
};

/// For the middle of a showcase that is `PrizeShowcaseHeight` high.
Widget<PrizeDisplay> AddPrizeDisplay(Node& parent);
inline constexpr float PrizeShowcaseHeight = 76;

} // namespace quillrun
