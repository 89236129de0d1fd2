#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/System/PopupCloudConflictController.h"
#include "engine/UI/LayoutGroup.h"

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

/// Stands the names of the columns over the middles of their figures. A name wider than its column spreads
/// into the empty room before the columns, and moves aside only as far as it must to keep clear of the name
/// after it and of the row's end, so that every name keeps its full size.
class ColumnNames final : public LayoutGroup {
public:
    float PreferredSize(Axis axis) override {
        const std::vector<Item>& names = CollectItems();
        float length = 0;
        for (std::size_t index = 0; index < names.size(); ++index) {
            const Node& name = *names[index].node;
            length = std::max(length, axis == Axis::Horizontal
                                          ? MiddleFromEnd(index, names.size()) + name.width() / 2
                                          : name.height());
        }
        return length + Along(axis, padding().total());
    }

    void Arrange(Axis axis) override {
        const std::vector<Item>& names = CollectItems();
        if (axis == Axis::Vertical) {
            for (const Item& item : names)
                Place(*item.node, axis, AlignedStart(axis, item.node->height()), item.node->height());
            return;
        }
        const float room = Room(axis);
        float limit = room;
        for (std::size_t index = names.size(); index-- > 0;) {
            Node& name = *names[index].node;
            const float centred = room - MiddleFromEnd(index, names.size()) - name.width() / 2;
            const float start = std::max(std::min(centred, limit - name.width()), 0.0f);
            Place(name, axis, start, name.width());
            limit = start - Look::Gap;
        }
    }

private:
    /// The columns of figures stand at the row's end, the last of them last.
    static float MiddleFromEnd(std::size_t index, std::size_t count) {
        return static_cast<float>(count - 1 - index) * (FigureWidth + ColumnGap) + FigureWidth / 2;
    }
};

Widget<TextLocalizable> AddFigure(Node& row, std::string name, Color color) {
    return AddText(row).Named(std::move(name)).Width(FigureWidth).Tint(color);
}

void AddTable(Node& panel, PopupCloudConflictController::View& view) {
    const auto card = AddCard(panel, Axis::Vertical);
    const Widget<> names = AddBox(card, 0, RowHeight).Named("Names");
    Placement::Span(names);
    names->Add<ColumnNames>();
    names.Mirrored(RtlMirror::Aspect::Layout);
    AddText(names, "str.local").Tint(Palette::Yellow);
    AddText(names, "str.remote").Tint(Palette::Freeze);
    AddRule(card);
    for (int index = 0; index < PopupCloudConflictController::RowCount; ++index) {
        const auto row = AddRow(card, ColumnGap).Height(RowHeight);
        AddPicture(AddBox(row, 14, 12), Rows[index].icon).Tint(Look::Muted);
        AddText(row, Rows[index].caption).Grow().Align(At::Left).Tint(Look::Muted);
        view.local[index] = AddFigure(row, "Local", Palette::Paper);
        view.remote[index] = AddFigure(row, "Remote", Palette::Paper);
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
