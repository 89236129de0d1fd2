#pragma once

#include "app/Data/DataManager.h"
#include "app/UI/Kit/Widget.h"
#include "app/UI/Main/Header/GaugeButton.h"

namespace quillrun {

/// Shows how long the idle income has been gathering.
class ButtonIdleIncome final : public GaugeButton {
public:
    using GaugeButton::GaugeButton;

    void UpdateWithValue(int seconds) const { Show(seconds, DataManager::Instance().idleIncomeTimeMax()); }
};

Widget<ButtonIdleIncome> AddIdleIncomeButton(Node& parent);

} // namespace quillrun
