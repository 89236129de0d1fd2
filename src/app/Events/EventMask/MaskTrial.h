#pragma once

#include "app/Data/DataManager.h"
#include "app/Events/EventTime.h"

namespace quillrun {

/// The base of the three schedulers that lend the player a mask and afterwards put it on sale. Nothing runs
/// on a timer: trials begin and end only in UpdateStatus. They outlive a reset of the game flow.
template <class Controller>
class MaskTrial : public QvSingleton<Controller> {
public:
    static constexpr int NoMask = -1;

    static inline const ClassSignal<> OnStarted;
    static inline const ClassSignal<> OnFinished;

    /// Does nothing until the scheduler is initialised.
    virtual void UpdateStatus() = 0;

protected:
    static bool IsOwned(int maskId) { return DataManager::Instance().IsMaskPurchased(maskId); }

    /// Puts the mask on sale, and takes it off the player. A mask that the player has bought stays theirs.
    static void TakeBack(int maskId, std::int64_t onSaleUntil) {
        DataManager& data = DataManager::Instance();
        if (IsOwned(maskId))
            return;
        data.AddMaskOnSale(maskId, Saturated(onSaleUntil));
        if (data.activeMaskId() == maskId)
            data.setActiveMaskId(0);
    }

    bool _initialized = false;

private:
    void WhenEnabled() override {
        this->Listen(DataManager::OnProductPurchased, [this] { UpdateStatus(); });
    }
};

} // namespace quillrun
