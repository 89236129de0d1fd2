#pragma once

#include <optional>
#include <string>

namespace quillrun {

class ButtonExt;

/// Shows a store's price on a button. Until there is one, the button is disabled and shows waiting dots.
class PriceCaption {
public:
    bool hasPrice() const { return _hasPrice; }

    void Show(ButtonExt& button, const std::optional<std::string>& price);
    /// For a product that is owned.
    void ShowPurchased(ButtonExt& button);
    /// Call once a frame.
    void AnimateDots(ButtonExt& button);

private:
    std::string dots() const;

    bool _hasPrice = false;
    float _timeValue = 0;
};

} // namespace quillrun
