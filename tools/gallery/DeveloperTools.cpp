/*
 * Registers a single picture, the cheat menu, instantiated straight from its template over the
 * idle main screen.
 */
#include "app/UI/CheatMenu/UICheatMenuController.h"
#include "engine/Scene/Instantiate.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

const GalleryArea DeveloperTools{
    {"dev-cheat-menu",
     [](GalleryGame& game) {
         game.Enter();
         Instantiate(UICheatMenuTemplate);
     }},
};

} // namespace
} // namespace quillrun
