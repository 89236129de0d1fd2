#pragma once

#include "app/UI/Kit/Look.h"
#include "app/UI/Kit/Widget.h"
#include "engine/UI/Image.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

/// A bar with a text that stays readable: a light Back copy lies on the track, and a dark Front copy shows
/// wherever the fill has reached.
class ProgressBar final : public Component {
public:
    struct View {
        Ref<Image> fill;
        Ref<TextLocalizable> back;
        Ref<TextLocalizable> front;
    };

    explicit ProgressBar(View view) : _view(view) {}

    float fillAmount() const { return _view.fill->fillAmount(); }
    void setFillAmount(float amount) { _view.fill->setFillAmount(amount); }
    Color color() const { return _view.fill->color(); }
    void setColor(Color color) { _view.fill->setColor(color); }

    /// Fills the bar by value / target, and gives the text both numbers.
    void Show(int value, int target);
    void SetParams(const TextParams& values) { SetText(_view.back->localizableKey(), values); }
    void SetText(std::string_view key, const TextParams& values = {});

    Image& fill() const { return *_view.fill; }
    TextLocalizable& back() const { return *_view.back; }
    TextLocalizable& front() const { return *_view.front; }

private:
    View _view;
};

/// The default text is "3/10"; an empty key makes a slim bar without one.
Widget<ProgressBar> AddBar(Node& parent, std::string_view key = "str.fraction");

} // namespace quillrun
