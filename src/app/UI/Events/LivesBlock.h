#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class Countdown;
class TextLocalizable;

/// The lives of an event that has them: a heart with the lives left, and the time until the next one comes
/// back, or "Max" while none is in use.
class LivesBlock final : public Component {
public:
    struct View {
        Ref<TextLocalizable> value;
        Ref<Countdown> timer;
        Ref<TextLocalizable> full;
    };

    explicit LivesBlock(View view) : _view(view) {}

    /// `inUse` lives of `maximum` are spent, and the next comes back in `cooldown` seconds.
    void Show(int inUse, int maximum, int cooldown);

private:
    View _view;
};

/// Named "Lives".
Widget<LivesBlock> AddLivesBlock(Node& parent);

} // namespace quillrun
