/*
 * Puts a popup on screen through GameStateController and logs its show and hide hooks, in order,
 * to a list that the test owns. Open first adds the frame, then lets the caller fill it, and
 * attaches the controller last.
 */
#pragma once

#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/DefaultPopupController.h"
#include "app/UI/Shell/GameStateController.h"

namespace quillrun {

/// A popup with whatever a test builds into it, which writes down the hooks that are called.
class TestPopup final : public DefaultPopupController {
public:
    using Diary = std::vector<std::string>;

    TestPopup(const PopupFrame& frame, Diary& diary) : DefaultPopupController(frame), _diary(diary) {}

    static Ref<TestPopup> Open(Diary& diary, const std::function<void(const PopupFrame&)>& fill = {}) {
        const auto build = [&](Node& root) -> TestPopup& {
            const PopupFrame frame = AddPopupFrame(root);
            if (fill)
                fill(frame);
            return root.Add<TestPopup>(frame, diary);
        };
        return GameStateController::InstantiatePopup(build, "test")->Get<TestPopup>();
    }

    bool closable = true;

private:
    bool canBeClosedOutside() const override { return closable; }
    void AfterShowAction() override { _diary.emplace_back("shown"); }
    void AfterHideAction() override {
        _diary.emplace_back("hidden");
        // The entry is written before the base hook runs, so it does not depend on what that hook
        // does with the popup.
        DefaultPopupController::AfterHideAction();
    }

    // Held by reference, so the list must outlive the popup.
    Diary& _diary;
};

} // namespace quillrun
