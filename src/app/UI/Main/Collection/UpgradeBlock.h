#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class ButtonExt;
class ProgressBar;
class TextLocalizable;
struct UpgradeFormulas;

/// Where an item stands on its way to the next level, by the rule that every upgrade view shares.
struct UpgradeNumbers {
    int level = 0;
    int cards = 0;
    int cardsNeeded = 0;
    int price = 0;
    bool atMaximum = false;
    bool ready = false;

    static UpgradeNumbers Of(int level, int cards, const UpgradeFormulas& table);
    /// Takes the price, or opens the popup about coins and answers false.
    bool Pay(std::string_view itemId) const;
};

/// The foot of an upgrade view: the cards gathered on a bar, the upgrade button with its price once there are
/// enough, or the word for the top level.
class UpgradeBlock final : public Component {
public:
    struct View {
        Ref<ProgressBar> cards;
        Ref<ButtonExt> upgrade;
        Ref<TextLocalizable> maximum;
    };

    explicit UpgradeBlock(View view) : _view(view) {}

    void Show(const UpgradeNumbers& numbers) const;
    ButtonExt& upgrade() const { return *_view.upgrade; }
    ProgressBar& cards() const { return *_view.cards; }

private:
    View _view;
};

Widget<UpgradeBlock> AddUpgradeBlock(Node& parent);

/// "Lv 3" on a small plate.
Widget<TextLocalizable> AddLevelPlate(Node& parent);

} // namespace quillrun
