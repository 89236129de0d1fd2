/*
 * Stores the colour and passes it to the images found at that moment, so WhenStarted can apply it
 * again to later ones.
 */
#include "helpers/Utils/ImagesContainer.h"

#include "engine/UI/Image.h"

namespace quillrun {

void ImagesContainer::UpdateColor(Color newColor) {
    _color = newColor;
    for (Image* image : node().GetAllInChildren<Image>())
        image->setColor(newColor);
}

} // namespace quillrun
