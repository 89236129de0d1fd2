/*
 * Builds the language popup and, separately, the buttons of its list. The template leaves the grid
 * empty; LanguageController::PrepareToShow calls AddLanguageButton once for each language.
 */
#include "app/UI/Kit/Kit.h"
#include "app/UI/Popups/ButtonLanguage.h"
#include "app/UI/Popups/LanguageController.h"
#include "engine/Scene/Instantiate.h"

namespace quillrun {

LanguageController& LanguageTemplate(Node& root) {
    const PopupFrame frame = AddPopupFrame(root, "Languages");
    LanguageController::View view;

    view.close = AddCloseButton(AddHeader(frame.panel, "str.language"));
    AddPicture(AddShowcase(frame.panel, 36), "shell/popups/tablets");
    view.list = AddGrid(frame.panel, {65, Look::TouchSize}, 2);

    // No SlideAlong here: the list is part of the panel, and this popup has no bottom block.
    return root.Add<LanguageController>(frame, view);
}

ButtonLanguage& AddLanguageButton(Node& list) {
    const BuildScope scope;
    ButtonExt::View view = BuildButton(list, {}, {ButtonStyle::Cell});
    const auto mark =
        AddPicture(*view.content, "ui/icons/check-small").Tint(Palette::Yellow).Pin(At::Left).Mirrored();
    // A plain label, which keeps its own script's font whatever the game's language.
    const auto name = AddBox(*view.content).Fill({.left = 8}).Mirrored();
    // ButtonLanguage goes on the same node as the button it wraps, and gets the mark and label to
    // work with.
    return view.button->node().Add<ButtonLanguage>(view, mark.node(), name->Add<Label>());
}

} // namespace quillrun
