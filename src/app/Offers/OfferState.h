#pragma once

#include "app/Offers/OfferData.h"
#include "app/Offers/OfferSettings.h"

namespace quillrun {

/// What the preferences keep of an offer. Times are Unix seconds.
struct OfferRecord {
    /// The running step's place in the timing.
    int stepIndex = 0;
    /// When that step began; 0 before the offer has started.
    int startTimestamp = 0;
    /// The number of games that starts it.
    int firstActivationTrigger = 0;
    /// 0 when its popup may show at once.
    int lastShowTimestamp = 0;
    /// The running step was bought.
    bool purchased = false;

    QUILLRUN_FIELDS(stepIndex, startTimestamp, firstActivationTrigger, lastShowTimestamp, purchased)
};

/// One bundle offer as it cycles through its steps, each followed by a pause. Every change is stored at once.
class OfferState : public OfferRecord {
public:
    /// Loads the record. The timing needs at least one step, and each must have its look.
    OfferState(OfferData offerData, OfferSettings offerSettings);

    const OfferData& offerData() const { return _offerData; }
    const OfferStepSettings& activeStep() const { return _offerSettings.steps[stepIndex]; }
    const OfferStep& activeStepData() const { return *_offerData.GetStepWithIndex(activeStep().index); }
    int productIndex() const { return activeStep().index; }
    int discountValue() const { return activeStepData().discountValue; }

    /// Of the running step, in seconds.
    int timeout() const;
    int cooldown() const;
    bool isActive() const;
    /// Below 0 once it has timed out.
    int timeToFinish() const;
    bool CanBeShown() const;

    void StartFirstStep();
    void StartNextStep();
    void RedeemOffer();
    void MarkAsShown();
    void Save() const;

private:
    int stepCount() const { return static_cast<int>(_offerSettings.steps.size()); }

    OfferData _offerData;
    OfferSettings _offerSettings;
};

} // namespace quillrun
