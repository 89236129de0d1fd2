#pragma once

#include "engine/Text/FittedText.h"
#include "engine/UI/Alignment.h"
#include "engine/UI/Graphic.h"

namespace quillrun {

/// Text in its node's rectangle. A text that is too large for the rectangle shrinks, a size at a time, until
/// it fits; a side of length 0 sets no limit. It is laid out when it is next drawn or measured, and setting a
/// value that it already has costs a comparison.
class Label : public Graphic {
public:
    /// The two sizes that the font is drawn for.
    static constexpr int TextSize = 8;
    static constexpr int HeadingSize = 12;

    explicit Label(std::string_view text = {}, int fontSize = TextSize) : _text(text), _fontSize(fontSize) {}

    const std::string& text() const { return _text; }
    void setText(std::string_view text);

    /// The size before any shrinking.
    int fontSize() const { return _fontSize; }
    void setFontSize(int size) { Change(_fontSize, size); }
    Typeface typeface() const { return _typeface; }
    void setTypeface(Typeface typeface) { Change(_typeface, typeface); }
    /// Off at first. Gives the fallback font's glyphs the weight of our heading cut, for headings, tabs and
    /// buttons.
    bool bold() const { return _bold; }
    void setBold(bool bold) { Change(_bold, bold); }

    /// One of the nine `At` places; the centre at first.
    Vec2 alignment() const { return _alignment; }
    void setAlignment(Vec2 alignment) { _alignment = alignment; }
    /// While set, a left alignment is drawn as a right one. The others stay.
    void setRightToLeft(bool rightToLeft) { _rightToLeft = rightToLeft; }

    /// Whether lines are broken at the rectangle's width; off at first.
    bool wraps() const { return _wraps; }
    void setWraps(bool wraps) { Change(_wraps, wraps); }
    /// Off at first. While on, the line breaks of the text give way to spaces whenever the text then fits on
    /// one line at a size at least as large, so that a title breaks only where it must.
    bool softBreaks() const { return _softBreaks; }
    void setSoftBreaks(bool soft);
    /// On at first. When off, a text that is too large sticks out of the rectangle.
    bool shrinksToFit() const { return _shrinksToFit; }
    void setShrinksToFit(bool shrinks) { Change(_shrinksToFit, shrinks); }
    /// A width that the text keeps within whatever its rectangle, for a label that grows with its text. 0 is
    /// none.
    float maxWidth() const { return _maxWidth; }
    void setMaxWidth(float width) { Change(_maxWidth, width); }

    /// A rim of one unit round the letters, which fades with them. Clear is none.
    Color outline() const { return _outline; }
    void setOutline(Color color) { _outline = color; }

    /// Both are whole units.
    float preferredWidth() const override;
    float preferredHeight() const override;

    /// Raised when a change of the text or its style has changed the preferred size. A handler may change the
    /// label again: it is then called once more, after it has returned.
    Signal<> OnSizeChanged;

    void Draw(DrawList& list, Color tint) const override;

    /// The block of lines as it is drawn, in the node's own frame.
    Rect textRect() const;
    Rect worldTextRect() const { return node().toWorld().Bounds(textRect()); }
    /// The size after shrinking.
    int drawnFontSize() const { return Drawn().size(); }
    /// Whether the text sticks out of the rectangle.
    bool overflows() const { return !Drawn().layout().FitsIn(box()); }
    /// The lines as they are drawn.
    const TextLayout& drawnLayout() const { return Drawn().layout(); }
    /// The characters of the text that no font has.
    const std::u32string& missingGlyphs() const { return Drawn().layout().missing; }

private:
    template <class T>
    void Change(T& property, T value) {
        if (property != value)
            Restyle([&] { property = value; });
    }
    template <class Edit>
    void Restyle(Edit edit) {
        const Vec2 before = watchedSize();
        edit();
        AnnounceChange(before);
    }
    Vec2 watchedSize() const;
    void Rejoin();
    void AnnounceChange(Vec2 sizeBefore);

    Vec2 box() const;
    Vec2 drawnAlignment() const;
    FittedText::Request RequestFor(Vec2 box) const;
    const FittedText& Drawn() const;

    std::string _text;
    int _fontSize;
    Typeface _typeface = Typeface::Standard;
    Vec2 _alignment = At::Center;
    float _maxWidth = 0;
    Color _outline = Color::Clear();
    bool _rightToLeft = false;
    bool _wraps = false;
    bool _bold = false;
    bool _softBreaks = false;
    bool _shrinksToFit = true;
    bool _announcing = false;

    /// The text in no box, in a box of the node's width, and in the node's rectangle.
    mutable FittedText _unbounded;
    mutable FittedText _inWidth;
    mutable FittedText _drawn;
    /// The text with spaces for its line breaks, set on one line; empty unless the breaks are soft.
    std::string _joined;
    mutable FittedText _drawnJoined;
};

} // namespace quillrun
