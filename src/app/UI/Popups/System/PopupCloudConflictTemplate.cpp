#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/System/PopupCloudConflictController.h"

namespace quillrun {
namespace {

constexpr float FigureWidth = 30;
constexpr float RowHeight = 13;
// The figures are centred in their columns, so a narrow gap between them leaves the captions their room;
// the icon boxes are a little wider than the icons to keep the captions clear of them.
constexpr float ColumnGap = 2;

struct Row {
    std::string_view icon;
    std::string_view caption;
};

constexpr std::array<Row, PopupCloudConflictController::RowCount> Rows{{
    {"ui/icons/medal", "str.remote.level"},
    {"ui/icons/coin", "str.coins"},
    {"ui/icons/shield", "str.shields"},
    {"ui/icons/trophy", "str.remote.bestScore"},
    {"ui/icons/map", "str.remote.stages"},
    {"ui/icons/mask", "str.tab.masks"},
}};

Widget<TextLocalizable> AddFigure(Node& row, Color color) {
    return AddText(row).Width(FigureWidth).Tint(color);
}

void AddTable(Node& panel, PopupCloudConflictController::View& view) {
    const auto card = AddCard(panel, Axis::Vertical);
    const auto names = AddRow(card, ColumnGap).Height(RowHeight);
    AddSpacer(names).Grow();
    AddText(names, "str.local").Width(FigureWidth).Tint(Palette::Yellow);
    AddText(names, "str.remote").Width(FigureWidth).Tint(Palette::Freeze);
    AddRule(card);
    for (int index = 0; index < PopupCloudConflictController::RowCount; ++index) {
        const auto row = AddRow(card, ColumnGap).Height(RowHeight);
        AddPicture(AddBox(row, 14, 12), Rows[index].icon).Tint(Look::Muted);
        AddText(row, Rows[index].caption).Grow().Align(At::Left).Tint(Look::Muted);
        view.local[index] = AddFigure(row, Palette::Paper);
        view.remote[index] = AddFigure(row, Palette::Paper);
    }
}

} // namespace

PopupCloudConflictController& PopupCloudConflictTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "CloudConflict");
    PopupCloudConflictController::View view;

    AddHeader(frame.panel, "str.remote.conflict");
    AddFlipBook(AddShowcase(frame.panel, 36), "shell/system/conflict", 4);
    AddParagraph(frame.panel, "str.remote.conflict.text");
    AddTable(frame.panel, view);

    const auto buttons = AddRow(frame.panel);
    view.useRemote = AddOutlinedButton(buttons, "UseRemote", "str.btn.useRemote");
    view.useLocal = AddFilledButton(buttons, "KeepLocal", "str.btn.keepLocal");

    return root.Add<PopupCloudConflictController>(frame, view);
}

} // namespace quillrun
