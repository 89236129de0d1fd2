/*
 * Lays a mask at 0.8 opacity over the root and puts the loading flip book on a transition canvas.
 */
#include "app/UI/Shell/LoadingOverlayTemplate.h"

#include "app/UI/Kit/Kit.h"

namespace quillrun {

Node& LoadingOverlayTemplate(Node& root) {
    root.setName("LoadingOverlay");
    AddScreenMask(root)->setOpacity(0.8f);
    AddFlipBook(AddCanvas(root, SortingOrder::Transition), "shell/splash/loading", 16);
    return root;
}

} // namespace quillrun
