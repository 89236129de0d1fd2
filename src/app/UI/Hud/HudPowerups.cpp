/*
 * Shows the active power-ups as bars and announces each new one by name. _powerups and the bars
 * run in parallel, with Undefined marking a free slot. ActivatePowerup takes a slot, UpdateBars
 * refreshes it from the run and frees it when the share is used up.
 */
#include "app/UI/Hud/HudPowerups.h"

#include "app/UI/Kit/Effects/PowerupBarController.h"
#include "core/Gameplay/GameplayController.h"
#include "core/Powerups/PowerupsSettings.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

namespace {

// Very wide and almost without height, so the banner seems to spring out of the line.
constexpr Vec2 FlatBanner{8, 0.2f};
constexpr Vec2 SwollenBanner{0.9f, 1.2f};
constexpr float SpringSeconds = 0.06f;
constexpr float LineSeconds = 0.1f;
constexpr float NameSeconds = 1;

} // namespace

void HudPowerups::Clear() {
    _showPowerupSequence.Kill();
    // The killed sequence would have hidden the name only at its end, so it is done here.
    HideName();
    for (std::size_t slot = 0; slot < SlotsCount; ++slot)
        Free(slot);
}

void HudPowerups::ActivatePowerup(PowerupType powerup) {
    const PowerupInfo* info = PowerupsSettings::FindPowerupInfo(powerup);
    if (!info)
        return;
    // A power-up that is already running keeps its slot and is refilled; otherwise the first free
    // one is taken. With all slots in use it gets no bar, but its name is still announced.
    auto slot = std::ranges::find(_powerups, powerup);
    if (slot == _powerups.end())
        slot = std::ranges::find(_powerups, PowerupType::Undefined);
    if (slot != _powerups.end()) {
        *slot = powerup;
        const PowerupBarController& bar = *_view.powerupBars[slot - _powerups.begin()];
        bar.node().SetActive(true);
        bar.imgIcon().setSprite(info->hudIcon);
        bar.imgProgress().setFillAmount(1);
    }
    AnimatePowerupName(info->headerKey());
}

void HudPowerups::UpdateBars(const GameplayController& run) {
    for (std::size_t slot = 0; slot < SlotsCount; ++slot) {
        if (_powerups[slot] == PowerupType::Undefined)
            continue;
        if (const float share = run.PowerupValue(_powerups[slot]); share > 0)
            _view.powerupBars[slot]->imgProgress().setFillAmount(share);
        else
            Free(slot);
    }
}

// The other slots stay where they are, so no bar changes its place while it runs.
void HudPowerups::Free(std::size_t slot) {
    _powerups[slot] = PowerupType::Undefined;
    _view.powerupBars[slot]->node().SetActive(false);
}

void HudPowerups::AnimatePowerupName(std::string_view nameKey) {
    _showPowerupSequence.Kill();
    Node& banner = *_view.powerupNameBackground;
    banner.SetActive(true);
    banner.setLocalScale(FlatBanner);
    _view.lblPowerupName->setLocalizableKey(nameKey);
    _view.powerupLine->SetActive(true);

    // The line flashes, the banner springs out, rests and folds back into the line: 0.1 + 2 * 0.06
    // + 1 + 2 * 0.06 + 0.1 = 1.44 seconds in all.
    _showPowerupSequence = Sequence(Ease::Linear)
                               .AppendInterval(LineSeconds)
                               .AppendCallback([this] { _view.powerupLine->SetActive(false); })
                               .Append(Animate(banner).Scale(SwollenBanner, SpringSeconds))
                               .Append(Animate(banner).Scale(1, SpringSeconds))
                               .AppendInterval(NameSeconds)
                               .Append(Animate(banner).Scale(SwollenBanner, SpringSeconds))
                               .Append(Animate(banner).Scale(FlatBanner, SpringSeconds))
                               .AppendCallback([this] { _view.powerupLine->SetActive(true); })
                               .AppendInterval(LineSeconds)
                               .OnComplete([this] { HideName(); });
}

void HudPowerups::HideName() const {
    _view.powerupNameBackground->SetActive(false);
    _view.powerupLine->SetActive(false);
}

} // namespace quillrun
