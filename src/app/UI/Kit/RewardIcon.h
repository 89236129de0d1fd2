#pragma once

#include "app/Data/RewardType.h"
#include "app/UI/Kit/Widget.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

/// The picture of a reward with its amount beneath.
class RewardIcon final : public Component {
public:
    /// 16 or 32 units.
    enum class Size { Small, Large };

    RewardIcon(Image& icon, TextLocalizable& amount, Size size) : _icon(icon), _amount(amount), _size(size) {}

    /// No sprite for None; a mask is a mystery one.
    static Sprite SpriteOf(RewardType type, Size size = Size::Small);
    /// The colour of a chest's or pack's grade; yellow for all else.
    static Color ColorOf(RewardType type);

    /// An amount of 0 or less shows the picture alone.
    void Show(RewardType type, int amount);
    void ShowMask(int maskId);

    Image& icon() const { return *_icon; }
    TextLocalizable& amount() const { return *_amount; }

private:
    Ref<Image> _icon;
    Ref<TextLocalizable> _amount;
    Size _size;
};

Widget<RewardIcon> AddReward(Node& parent, RewardIcon::Size size = RewardIcon::Size::Small);

} // namespace quillrun
