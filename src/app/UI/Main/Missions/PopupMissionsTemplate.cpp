#include "app/Missions/MissionsProgressData.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Main/Missions/MissionReward.h"
#include "app/UI/Main/Missions/PopupMissionsController.h"

#include <cmath>

namespace quillrun {
namespace {

constexpr float TrackWidth = 134;
constexpr float TrackHeight = 44;
constexpr float StepSize = 20;
/// Room for the steps' amounts above them and the bar below.
constexpr float StepsY = 2;
constexpr float ValuesY = 15;
constexpr float ListHeight = 132;
/// Where the bar reaches its end, in shares of the track.
constexpr float BarShare = 0.83f;
constexpr int MaxSteps = 4;

Ref<MissionReward> AddStep(Node& track, std::string name, float x, std::string_view icon) {
    const auto button = AddIconButton(track, std::move(name), icon, ButtonStyle::Cell)
                            .Size(StepSize, StepSize)
                            .Pin(At::Center, std::round(x), StepsY)
                            .Mirrored();
    const auto check =
        AddPicture(button, "ui/icons/check-small").Tint(Palette::Green).Pin(At::BottomRight, 2, -2);
    return button.node().Add<MissionReward>(*button, *check);
}

} // namespace

PopupMissionsController& PopupMissionsTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "Missions");
    PopupMissionsController::View view;

    view.close = AddCloseButton(AddHeader(frame.panel, "str.missions.title"));
    const auto time = AddRow(frame.panel, 2).Align(At::Center);
    AddPicture(time, "ui/icons/clock-small").Tint(Palette::Green);
    view.timeRemaining = AddText(time).Tint(Palette::Green);

    // The steps stand over the bar where their targets lie along it, and the chest at its end.
    const auto track = AddBox(frame.panel, TrackWidth, TrackHeight).Named("Track");
    view.bar = AddBar(track).Width(TrackWidth).Dock(At::Bottom);
    const float left = -TrackWidth / 2;
    for (int i = 0; i < MaxSteps; ++i) {
        const float x = left + TrackWidth * BarShare * static_cast<float>(i + 1) / (MaxSteps + 1);
        view.rewards.push_back(AddStep(track, fmt::format("Reward{}", i), x, "ui/rewards/coins"));
        view.rewardValues.push_back(
            AddText(track).Outlined().Pin(At::Center, std::round(x), ValuesY).Mirrored());
    }
    view.chest =
        AddStep(track, "Chest", left + TrackWidth * BarShare + StepSize / 2, "ui/rewards/chest-epic");

    // The open tab stands taller than the others, on the same line beneath them.
    const auto tabs = AddRow(frame.panel, 1).Align(At::Bottom);
    for (int day = 0; day < MissionsProgressData::DaysCount; ++day) {
        const auto tab = AddTab(tabs, fmt::format("Day{}", day), {});
        tab->label()->setText(std::to_string(day + 1));
        tab->label()->setFontSize(Label::HeadingSize);
        view.tabs[static_cast<std::size_t>(day)] = tab;
        view.locks[static_cast<std::size_t>(day)] =
            AddPicture(tab, "ui/icons/lock-small").Tint(Look::Muted).Pin(At::Center).Hidden();
    }

    view.list = AddScrollList(frame.panel, Axis::Vertical, 2).Height(ListHeight);
    return root.Add<PopupMissionsController>(frame, view);
}

} // namespace quillrun
