#pragma once

#include "app/UI/Kit/Widget.h"
#include "engine/Math/Color.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

class Button;
class Image;
class TextLocalizable;

/// One stage of the colour quest: the picture it uncovered once it is won, a highlight while it is the next
/// to play, and a lock while it waits behind that one.
class ScreenEventColorTableCell final : public Component {
public:
    struct View {
        /// A tap on any stage plays the next one.
        Ref<Button> button;
        Ref<Image> background;
        Ref<Image> image;
        Ref<Image> selection;
        Ref<Image> iconLock;
        Ref<TextLocalizable> lblIndex;
    };

    explicit ScreenEventColorTableCell(View view) : _view(view) {}

    /// The stage's number, counted from 1.
    void setIndex(int number);
    bool selected() const { return _selected; }
    void setSelected(bool value) { UpdateSelection(value); }
    bool hasPicture() const;
    const Image& image() const { return *_view.image; }
    Button& button() const { return *_view.button; }

    /// A sprite in the two inks of its stage; no sprite shows none.
    void UpdateSprite(const Sprite& sprite, Color colorA, Color colorB);
    void UpdateSelection(bool value);

private:
    View _view;
    bool _selected = false;
};

/// Named "Stage".
Widget<ScreenEventColorTableCell> AddColorStageCell(Node& grid);

} // namespace quillrun
