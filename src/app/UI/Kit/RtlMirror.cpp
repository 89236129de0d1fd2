/*
 * Mirrors one aspect of a node whenever the reading direction differs from the state it was last
 * put in. Layout is told that state outright; the other flips are their own inverse, so a second
 * one restores the template.
 */
#include "app/UI/Kit/RtlMirror.h"

#include "engine/UI/Image.h"
#include "engine/UI/LayoutGroup.h"
#include "helpers/Localization/LocalizationManager.h"

namespace quillrun {
namespace {

void FlipPlacement(Node& node) {
    const Vec2 min = node.anchorMin();
    const Vec2 max = node.anchorMax();
    // The ends trade places so that min stays below max: 0 to 0.3 becomes 0.7 to 1.
    node.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    node.setPivot({1 - node.pivot().x, node.pivot().y});
    node.setAnchoredX(-node.anchoredPosition().x);
}

void FlipFill(Image& image) {
    if (image.fillOrigin() == FillOrigin::Left)
        image.setFillOrigin(FillOrigin::Right);
    else if (image.fillOrigin() == FillOrigin::Right)
        image.setFillOrigin(FillOrigin::Left);
}

} // namespace

bool RtlMirror::isRtl() {
    return LocalizationManager::Instance().isRtl();
}

void RtlMirror::WhenEnabled() {
    Listen(LocalizationManager::OnLanguageChanged, &RtlMirror::FollowLanguage);
    // Catches up with a language that was set before the node was enabled.
    FollowLanguage();
}

void RtlMirror::FollowLanguage() {
    // Stores the new direction and compares the old one, so a change between two left-to-right
    // languages flips nothing.
    if (std::exchange(_mirrored, isRtl()) != isRtl())
        Flip();
}

void RtlMirror::Flip() const {
    switch (_aspect) {
    case Aspect::Layout: return Ref(node().Get<LayoutGroup>())->setMirrored(_mirrored);
    case Aspect::Placement: return FlipPlacement(node());
    case Aspect::Fill: return FlipFill(*Ref(node().Get<Image>()));
    case Aspect::Picture: return node().setLocalScale(node().localScale() * Vec2{-1, 1});
    }
}

} // namespace quillrun
