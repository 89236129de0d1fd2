#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class ButtonExt;
class Countdown;
class TextLocalizable;

/// The player's energy, the wait for the next point, and a refill for coins.
class EnergyRefillController final : public DefaultPopupController {
public:
    struct View {
        Ref<ButtonExt> close;
        Ref<Node> energyPicture;
        Ref<TextLocalizable> energyCount;
        Ref<TextLocalizable> description;
        Ref<Node> nextEnergyBlock;
        Ref<Countdown> nextEnergyIn;
        Ref<ButtonExt> refill;
    };

    EnergyRefillController(const PopupFrame& frame, View view) : DefaultPopupController(frame), _view(view) {}

private:
    std::string popupId() const override { return "energy_refill"; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenFocusChanges(bool focused) override;
    void EveryFrame() override;
    void PrepareToShow() override;

    void BtnRefillEnergyPressed();
    void UpdateContent();

    View _view;
    /// As of the last update of the content.
    bool _full = true;
    float _timeToNextEnergy = 0;
};

EnergyRefillController& EnergyRefillTemplate(Node& root);
/// A burst that plays once and removes itself.
Node& EnergyRefillEffectTemplate(Node& root);

} // namespace quillrun
