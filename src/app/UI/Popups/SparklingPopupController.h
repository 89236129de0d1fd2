#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

namespace quillrun {

class StarsEffectController;

/// The base of a popup that has something to celebrate: stars twinkle round it from its entrance to its exit.
class SparklingPopupController : public DefaultPopupController {
public:
    SparklingPopupController(const PopupFrame& frame, Ref<StarsEffectController> sparkles)
        : DefaultPopupController(frame), _starsEffect(sparkles) {}

protected:
    void Show() override;
    void Hide() override;

private:
    Ref<StarsEffectController> _starsEffect;
};

/// Stars behind the panel, which wait to be started.
Ref<StarsEffectController> AddPopupSparkles(const PopupFrame& frame);

} // namespace quillrun
