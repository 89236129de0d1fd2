/*
 * Builds the popup that lists the ways to earn coins. The rows come from a constant table, so a
 * new way needs only a new entry there, and the controller receives just the two buttons, since
 * everything else stays as built.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Rewards/PopupNoCoinsController.h"

namespace quillrun {
namespace {

/// A way to earn coins: its icon and its line.
struct Source {
    // Both views point at string literals, which live as long as the program.
    std::string_view icon;
    std::string_view key;
};

// The rows appear in the order of this table.
constexpr Source Sources[] = {
    {"ui/icons/map", "str.noCoins.stages"},
    {"ui/icons/arcade", "str.noCoins.arcade"},
    {"ui/icons/gift", "str.noCoins.chests"},
    {"ui/icons/calendar", "str.noCoins.events"},
};

} // namespace

PopupNoCoinsController& PopupNoCoinsTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "NoCoins");
    PopupNoCoinsController::View view;

    view.close = AddCloseButton(AddHeader(frame.panel, "str.noCoins"));
    AddFlipBook(AddShowcase(frame.panel, 48), "popups/economy/purse", 4);
    AddParagraph(frame.panel, "str.noCoins.text");
    const auto ways = AddCard(frame.panel, Axis::Vertical);
    for (const Source& source : Sources) {
        const auto row = AddRow(ways);
        // The box gives each icon the same 12 by 12 space, so the texts beside them start at one
        // line.
        AddPicture(AddBox(row, 12, 12), source.icon).Tint(Palette::Yellow);
        AddText(row, source.key).Grow().Align(At::Left).Tint(Palette::Paper);
    }
    view.confirm = AddFilledButton(AddBox(frame.panel).Grow().Height(24), "Confirm", "str.btn.gotIt").Fill();

    return root.Add<PopupNoCoinsController>(frame, view);
}

} // namespace quillrun
