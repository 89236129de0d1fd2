#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class Image;
class TextLocalizable;

/// One card of an opened pack: its face, and the number of such cards that it counts up to once it lands.
/// It also knows where each card of a pack of 2 to 9 lies in their grid.
class UpgradeCard final : public Component {
public:
    struct View {
        Ref<Image> background;
        Ref<Image> icon;
        Ref<TextLocalizable> header;
        Ref<TextLocalizable> count;
    };

    static constexpr float CountUpSeconds = 0.6f;
    /// The grid's spacing, a little more than a card.
    static constexpr Vec2 CardsOffset{52, 64};

    explicit UpgradeCard(View view) : _view(view) {}

    /// Relative to the middle of the cards, y up. A single card, or an index outside the pack, lies in the
    /// middle.
    static Vec2 TargetPosition(int index, int count, Vec2 offset = CardsOffset);
    static int RowIndex(int index, int count);

    int cardsCount() const { return _cardsCount; }
    /// Shows "0" until the count-up starts.
    void SetCardsCount(int count);
    void AnimateCounter() { _animateCardsCount = true; }
    void CalculateTargetPosition(int index, int count);

    const View& view() const { return _view; }
    Vec2 targetPosition() const { return _targetPosition; }
    int rowIndex() const { return _rowIndex; }

private:
    void EveryFrame() override;
    void ShowCount() const;

    View _view;
    int _rowIndex = 0;
    bool _animateCardsCount = false;
    int _cardsCount = 0;
    float _cardsCountFactor = 0;
    Vec2 _targetPosition;
};

UpgradeCard& UpgradeCardTemplate(Node& parent);

} // namespace quillrun
