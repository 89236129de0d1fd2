/*
 * Fills one mission's row, claims its reward and folds the row afterwards. Initialize stores the
 * day and the slot and draws the row from the mission's present state; the record is looked up by
 * these two each time, so the row keeps no copy of it. A press on the claim button claims through
 * MissionsManager and then animates towards the look that Initialize gives a claimed row at once.
 */
#include "app/UI/Main/Missions/MissionCell.h"

#include "app/Missions/MissionsManager.h"
#include "app/Missions/MissionsSettings.h"
#include "app/UI/Kit/Buttons/ButtonExt.h"
#include "app/UI/Kit/Kit.h"
#include "app/UI/Kit/ProgressBar.h"
#include "app/UI/Rewards/Celebration.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Scene/Instantiate.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"

#include <algorithm>

namespace quillrun {
namespace {

constexpr float FoldSeconds = 0.1f;
constexpr float CheckSwell = 1.1f;
constexpr float ClaimWidth = 90;
/// Mission icons are drawn at 12 to 16 pixels: the box is as large as the largest, so that every description
/// starts at one x.
constexpr float IconSize = 16;
/// A claimed row's bar makes room for the check beside it.
constexpr float BarWidth = 106;
constexpr float ClaimedBarWidth = 86;
/// A folded row still holds its two lines.
constexpr Padding CardPadding{.left = 4, .right = 4, .top = 3, .bottom = 4};

} // namespace

void MissionCell::WhenCreated() {
    _view.claim->OnClick(*this, &MissionCell::BtnClaimPressed);
}

// The day and the slot serve as indices just as they are, so both must exist in the week.
const MissionProgressData& MissionCell::mission() const {
    return MissionsManager::Instance()
        .week()
        .days[static_cast<std::size_t>(_day)]
        .missions[static_cast<std::size_t>(_slot)];
}

void MissionCell::Initialize(int day, int slot) {
    _day = day;
    _slot = slot;
    const MissionProgressData& m = mission();
    // A type without settings gives null; the row then has no icon or description but still shows
    // its progress.
    const MissionData* data = MissionsSettings::FindMissionData(m.type);
    _view.icon->setSprite(data ? data->icon : Sprite());
    _view.description->setLocalizableKey(data ? data->descriptionKey : "");

    const bool inOneRun = data && data->inOneRun;
    const int target = inOneRun ? 1 : m.target();
    // A mission for one run is a single step: 300 of 500 shows as 0 of 1, and 500 as 1 of 1. Any
    // other shows 300 of 500, and 700 is cut to 500. A claimed one is full whatever its value.
    const int progress = m.claimed || m.value >= m.target() ? target : inOneRun ? 0 : m.value;
    _view.bar->Show(progress, target);
    // A narrowing still under way from a claim would overwrite the width set next.
    KillTweensOf(_view.bar->node());
    Placement::Fix(_view.bar->node(), Axis::Horizontal, m.claimed ? ClaimedBarWidth : BarWidth);

    _folded = m.claimed;
    _view.check->node().SetActive(_folded);
    _view.check->node().setScale(1);
    Placement::Fix(node(), Axis::Vertical, _folded ? FoldedHeight : Height);

    ButtonExt& claim = *_view.claim;
    claim.setBadgeValue(0);
    claim.setState(m.state() == MissionState::Completed ? ButtonExtState::Normal : ButtonExtState::Disabled);
    const QvRemoteConfigValues& tuning = QvRemoteConfig::values();
    // The amount grows with the tier: a base of 100 and an increment of 50 give 200 at tier 2.
    claim.SetCaptionLocalizableKeyAndParams(
        m.state() == MissionState::InProgress ? "str.mission.reward" : "str.mission.claim",
        tuning.missions_reward_base_value + m.tier * tuning.missions_reward_increment);
    claim.node().SetActive(!_folded);
}

void MissionCell::BtnClaimPressed() {
    const MissionProgressData& m = mission();
    // Asks the record and not the button, so a press on an unfinished or claimed mission does
    // nothing.
    if (m.claimed || m.value < m.target())
        return;
    // Disabled at once, because the button stays in view until the row has folded.
    _view.claim->setState(ButtonExtState::Disabled);
    Celebration::Play("ui/claim");
    MissionsManager::Instance().ClaimMission(_day, _slot);

    // Set before the animation, so folded() already answers for the row's final look.
    _folded = true;
    KillTweensOf(node());
    // Brought to their end and not just stopped, so that the narrowing starts from a settled
    // width.
    KillTweensOf(_view.bar->node(), KillMode::Complete);
    KillTweensOf(_view.check->node(), KillMode::Complete);
    // The bar narrows to make room for the check, which then springs up beside it.
    const Ref<Node> bar = _view.bar->node();
    const Ref<Node> check = _view.check->node();
    Animate(bar)
        .Value(bar->size().x, ClaimedBarWidth, FoldSeconds,
               [bar](float width) { Placement::Fix(*bar, Axis::Horizontal, std::round(width)); })
        .OnComplete([this, check] {
            check->SetActive(true);
            check->setScale(0);
            Sequence().Append(Animate(check).Scale(CheckSwell, 0.2f)).Append(Animate(check).Scale(1, 0.1f));
        });
    const Ref<Node> claim = _view.claim->node();
    // Runs beside the bar's tween and takes the same 0.1 seconds, while the height goes from 64 to
    // 39. Rounding gives the layout whole sizes on the way.
    Animate(node())
        .Value(Height, FoldedHeight, FoldSeconds,
               [this](float height) { Placement::Fix(node(), Axis::Vertical, std::round(height)); })
        .OnComplete([claim] {
            claim->SetActive(false);
            GameStateController::Instance().UpdateActiveButton();
        });
    // The claim button is disabled by now, so the focus is looked up here, and once more when the
    // fold has hidden the button.
    GameStateController::Instance().UpdateActiveButton();
}

MissionCell& MissionCellTemplate(Node& list) {
    const BuildScope scope;
    const auto card = AddCard(list, Axis::Vertical)
                          .Named("Mission")
                          .Height(MissionCell::Height)
                          .Pad(CardPadding)
                          .Align(At::Left);
    MissionCell::View view;
    // What to do; how far the player has come, with the check once it is claimed; and the claim button, which
    // goes with the fold.
    const auto line = AddRow(card);
    view.icon = AddPicture(AddBox(line, IconSize, IconSize)).Pin(At::Center);
    view.description = AddText(line).Grow().Align(At::Left);
    const auto progress = AddRow(card).Align(At::Left).Mirrored(RtlMirror::Aspect::Layout);
    view.bar = AddBar(progress).Width(BarWidth);
    view.check = AddPicture(progress, "ui/icons/check").Tint(Palette::Green).Hidden();
    const auto foot = AddRow(card).Align(At::Right).Mirrored(RtlMirror::Aspect::Layout);
    view.claim = AddFilledButton(foot, "Claim", "str.mission.claim").Width(ClaimWidth);
    // A child of the list and not of the card, so hiding the row leaves the rule in view: it has
    // to be hidden along with the row.
    view.delimiter = AddRule(list);
    return card.node().Add<MissionCell>(view);
}

} // namespace quillrun
