#include "tools/drive/Screen.h"

#include "engine/Scene/Scene.h"
#include "engine/Text/Utf8.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"

namespace quillrun {
namespace {

float ShownAlpha(const Graphic& graphic) {
    float alpha = graphic.alpha();
    for (const Node* node = &graphic.node(); node; node = node->parent()) {
        if (const auto* group = node->Get<CanvasGroup>())
            alpha *= group->alpha();
    }
    return alpha;
}

bool IsVisible(const Label& label) {
    const auto* canvas = label.node().GetInParents<Canvas>();
    return canvas && canvas->live() && label.live() && !label.text().empty() && ShownAlpha(label) > 0 &&
           label.worldTextRect().Overlaps(canvas->node().worldRect());
}

} // namespace

std::vector<const Label*> VisibleLabels() {
    std::vector<const Label*> visible;
    for (const Label* label : Scene::FindAll<Label>()) {
        if (IsVisible(*label))
            visible.push_back(label);
    }
    return visible;
}

bool ShowsText(std::string_view text) {
    const std::string wanted = ToUpperCase(text);
    return std::ranges::any_of(VisibleLabels(), [&](const Label* label) {
        return ToUpperCase(label->text()).find(wanted) != std::string::npos;
    });
}

} // namespace quillrun
