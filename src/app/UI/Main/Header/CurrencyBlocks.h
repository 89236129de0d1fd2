#pragma once

#include "app/UI/Kit/Widget.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace quillrun {

/// An icon and an amount, which it keeps up to date while it is shown.
class CurrencyBlock : public Component {
public:
    /// `cutValue` shortens an amount of four digits or more.
    CurrencyBlock(Label& lblValue, bool cutValue) : _lblValue(lblValue), _cutValue(cutValue) {}

protected:
    void WhenEnabled() override;

private:
    virtual int amount() const = 0;
    virtual const ClassSignal<>& onChanged() const = 0;

    void UpdateValue() const;

    Ref<Label> _lblValue;
    bool _cutValue;
};

/// The player's coins, always in full. In a run it also shows what the coins are being multiplied by.
class BlockCoinsController final : public CurrencyBlock {
public:
    BlockCoinsController(Label& lblValue, Image& imgBadge, bool showBadge)
        : CurrencyBlock(lblValue, false), _imgBadge(imgBadge), _showBadge(showBadge) {}

private:
    void WhenEnabled() override;
    int amount() const override;
    const ClassSignal<>& onChanged() const override;

    void UpdateBadge(int multiplier) const;

    Ref<Image> _imgBadge;
    bool _showBadge;
};

class BlockShieldController final : public CurrencyBlock {
public:
    using CurrencyBlock::CurrencyBlock;

private:
    int amount() const override;
    const ClassSignal<>& onChanged() const override;
};

class BlockSkipitsController final : public CurrencyBlock {
public:
    using CurrencyBlock::CurrencyBlock;

private:
    int amount() const override;
    const ClassSignal<>& onChanged() const override;
};

/// Each is a row that hugs its content, and whose icon is a target for flying rewards.
Widget<BlockCoinsController> AddCoinsBlock(Node& parent, bool showBadge = false);
Widget<BlockShieldController> AddShieldBlock(Node& parent, bool cutValue = true);
Widget<BlockSkipitsController> AddSkipitsBlock(Node& parent, bool cutValue = true);

} // namespace quillrun
