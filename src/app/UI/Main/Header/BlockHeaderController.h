#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class ButtonExt;

/// The row of currencies that drops in above a popup.
class BlockHeaderController final : public Component {
public:
    struct View {
        Ref<Node> blockCoins;
        Ref<Node> blockSkipits;
        Ref<Node> blockShields;
        Ref<ButtonExt> btnAddCoins;
    };

    /// An amount in thousands, millions or billions, to about three digits.
    struct ShortValue {
        float value;
        std::string_view suffix;
        int decimals;

        /// Such as "12.3|K".
        std::string text() const;
    };

    explicit BlockHeaderController(View view) : _view(view) {}

    static ShortValue ConvertValue(int value);

    Node& rectTransform() const { return node(); }

private:
    void WhenCreated() override;

    View _view;
};

/// Along the top of a popup's content, 20 high, and in place at an anchored height of 0.
Widget<BlockHeaderController> AddCurrencyHeader(Node& content);

} // namespace quillrun
