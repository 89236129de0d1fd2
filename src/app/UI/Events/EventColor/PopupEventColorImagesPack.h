#pragma once

#include "app/UI/Kit/Widget.h"
#include "engine/Render/Material.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

class ButtonExt;
class TextLocalizable;

/// One pack of the gallery: its title, how many of its pictures are won, a thumbnail of each won picture
/// and a frame for each locked one, and its chest once every picture is won. The cells are direct children
/// of the grid, won pictures first, while `cells` keeps them in the order of their image ids.
class PopupEventColorImagesPack final : public Component {
public:
    struct View {
        Ref<TextLocalizable> header;
        Ref<TextLocalizable> progress;
        Ref<Node> grid;
        Ref<ButtonExt> chest;
        /// Makes a won picture's button in the grid, and a locked frame.
        std::function<ButtonExt&(Node& grid, const Sprite& sprite, const Material& material)> addImage;
        std::function<Node&(Node& grid)> addFrame;
    };

    explicit PopupEventColorImagesPack(View view) : _view(std::move(view)) {}

    void Initialize(std::string_view headerKey);
    ButtonExt& AddUnlockedImage(const Sprite& sprite, const Material& material);
    void AddLockedImage();
    void UpdateProgress(bool claimed);
    /// The image id of a cell, or -1.
    int ImageIndex(const Node& cell) const;
    int cellsCount() const { return static_cast<int>(_cells.size()); }
    int unlockedCount() const { return _unlockedIndex; }
    Node& grid() const { return *_view.grid; }
    ButtonExt& chest() const { return *_view.chest; }

private:
    View _view;
    int _unlockedIndex = 0;
    std::vector<Ref<Node>> _cells;
};

/// Named "Pack".
Widget<PopupEventColorImagesPack> AddColorImagesPack(Node& list);

} // namespace quillrun
