#pragma once

#include "app/UI/Kit/Widget.h"
#include "app/UI/Main/Header/GaugeButton.h"

namespace quillrun {

/// Shows how full the piggy bank is, and drops a run's coins into it.
class ButtonPiggyBank final : public GaugeButton {
public:
    /// The coins that fly for one deposit. Those beyond `accepted` bounce off a full bank.
    struct Shower {
        int count;
        int accepted;

        bool operator==(const Shower&) const = default;
    };

    using GaugeButton::GaugeButton;

    static Shower ShowerFor(int before, int after, int maximum);

    void UpdateWithValue(int coins) const;
    /// Flies in what was added since the bank was last shown, and ends on `coins`.
    void AnimateProgress(int coins);

private:
    void FlyCoin(float delay, bool accepted);
    void Accept(Node& coin, float delay);
    void Refuse(Node& coin, Vec2 direction, float delay);
};

Widget<ButtonPiggyBank> AddPiggyBankButton(Node& parent);
Node& PiggyCoinTemplate(Node& root);

} // namespace quillrun
