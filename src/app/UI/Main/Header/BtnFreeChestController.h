#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class ButtonExt;

/// A button that opens the prize wheel, and tells how long it is until the free chest.
class BtnFreeChestController final : public Component {
public:
    explicit BtnFreeChestController(Ref<ButtonExt> buttonExt) : _buttonExt(buttonExt) {}

    /// The chests that the player holds; without any, -1 while the free one is ready.
    static int badgeValue();
    static void BtnPressed();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenStarted() override { UpdateContent(); }
    void EveryStep() override { UpdateCountdown(); }

    void UpdateContent() const;
    void UpdateCountdown() const;

    Ref<ButtonExt> _buttonExt;
};

Widget<BtnFreeChestController> AddFreeChestButton(Node& parent);

} // namespace quillrun
