/*
 * Builds the kit's texts in layers: a plain line in a box of fixed height, then the text and the
 * heading that colour it, then the paragraph, header and price that adapt those two. Later words
 * override earlier ones, so each layer restates just what differs.
 */
#include "app/UI/Kit/Texts.h"

#include "app/UI/Kit/Containers.h"
#include "app/UI/Kit/Pictures.h"

namespace quillrun {
namespace {

/// Above and below the line, for accents and the taller scripts.
constexpr float LineRoom = 2;
constexpr float HeaderHeight = 23;
constexpr float RuleHeight = 5;

Widget<TextLocalizable> AddLine(Node& parent, std::string_view key, const TextParams& values, int size) {
    // The box must be sized from the same font size that the label gets below: a size of 8 makes a
    // box 10 high.
    const Widget<TextLocalizable> text = AddBox(parent, 0, static_cast<float>(size) + LineRoom)
                                             .Named("Text")
                                             ->Add<TextLocalizable>(key, values);
    text->setFontSize(size);
    // In a column the line takes the width on offer; anywhere else it hugs its text, so that
    // neighbours in a row keep their room.
    return Placement::FlowAround(text) == Axis::Vertical ? text.Grow() : text.HugWidth();
}

} // namespace

Widget<TextLocalizable> AddText(Node& parent, std::string_view key, const TextParams& values) {
    return AddLine(parent, key, values, Label::TextSize).Tint(Palette::Paper);
}

Widget<TextLocalizable> AddHeading(Node& parent, std::string_view key, const TextParams& values) {
    const Widget<TextLocalizable> heading =
        AddLine(parent, key, values, Label::HeadingSize).Tint(Palette::Yellow);
    heading->setBold(true);
    return heading;
}

Widget<TextLocalizable> AddParagraph(Node& parent, std::string_view key, const TextParams& values) {
    const Widget<TextLocalizable> text = AddText(parent, key, values).Width(Look::LooseWidth).HugHeight();
    Placement::Span(text);
    text->setWraps(true);
    text->setUpperCase(false);
    return text;
}

Widget<TextLocalizable> AddHeader(Node& parent, std::string_view key, const TextParams& values) {
    Node& header = AddBox(parent, 0, HeaderHeight).Named("Header");
    Placement::Span(header);
    AddRule(header).Dock(At::Bottom);
    // Equal sides keep the title centred and clear of the close button; the bottom leaves it 18 of
    // the 23 units, above the rule.
    const Padding aroundTitle{.left = Look::TouchSize, .right = Look::TouchSize, .bottom = RuleHeight};
    const Widget<TextLocalizable> title = AddHeading(header, key, values).Fill(aroundTitle);
    title->setSoftBreaks(true);
    // The answer styles the title but is placed by the header: Tint colours the text, while Height
    // or Dock acts on the whole strip.
    return {*title, header};
}

Widget<TextLocalizable> AddPrice(Node& parent, int coins) {
    return AddText(parent, "str.coins.value", coins).Tint(Palette::Yellow);
}

} // namespace quillrun
