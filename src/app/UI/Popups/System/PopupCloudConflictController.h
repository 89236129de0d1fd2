#pragma once

#include "app/UI/Popups/DefaultPopupController.h"

#include <array>

namespace quillrun {

class ButtonExt;
class TextLocalizable;

/// Shown when this device and the cloud hold different progress. It sets the two side by side, and only a
/// choice closes it; nothing is uploaded until then.
class PopupCloudConflictController final : public DefaultPopupController {
public:
    enum class CloseAction { Undefined, KeepLocal, UseRemote };

    /// Level, coins, shields, best score, stages and masks, in this order.
    static constexpr int RowCount = 6;
    using Column = std::array<Ref<TextLocalizable>, RowCount>;

    struct View {
        Column local;
        Column remote;
        Ref<ButtonExt> useLocal;
        Ref<ButtonExt> useRemote;
    };

    PopupCloudConflictController(const PopupFrame& frame, View view)
        : DefaultPopupController(frame), _view(view) {}

private:
    bool canBeClosedOutside() const override { return false; }
    std::string popupId() const override { return "cloud_conflict"; }
    std::string result() const override;

    void WhenCreated() override;
    void PrepareToShow() override;
    void AfterHideAction() override;

    void BtnLocalPressed();
    void BtnRemotePressed();
    void Choose(CloseAction action);

    View _view;
    CloseAction _closeAction = CloseAction::Undefined;
};

PopupCloudConflictController& PopupCloudConflictTemplate(Node& root);

} // namespace quillrun
