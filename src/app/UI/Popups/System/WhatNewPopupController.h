#pragma once

#include "app/UI/Popups/SparklingPopupController.h"

namespace quillrun {

class ButtonExt;
class TextLocalizable;

/// Tells what an update brought, and may hand out a welcome gift of coins as it closes.
class WhatNewPopupController final : public SparklingPopupController {
public:
    struct View {
        Ref<StarsEffectController> sparkles;
        Ref<TextLocalizable> description;
        Ref<ButtonExt> close;
    };
    /// What a template says about its own edition of the popup.
    struct Settings {
        std::string popupName;
        /// Coins; 0 for none.
        int rewardValue = 0;
    };

    WhatNewPopupController(const PopupFrame& frame, View view, Settings settings)
        : SparklingPopupController(frame, view.sparkles), _view(view), _settings(std::move(settings)) {}

private:
    std::string popupId() const override { return _settings.popupName; }
    std::string result() const override { return "close"; }

    void WhenCreated() override;
    void PrepareToShow() override;
    void Hide() override;

    View _view;
    Settings _settings;
};

WhatNewPopupController& WhatNewPopupTemplate(Node& root);

} // namespace quillrun
