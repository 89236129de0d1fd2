/*
 * Reads from the scene tree what a player could see and press at this moment, without changing it.
 * Visibility is worked out from a node upwards: the alphas of the groups above it are multiplied,
 * and its rectangle is cut by each clip and canvas on the way. Buttons are judged by whether they
 * have a touch point, and the shell supplies the open popups and whether touches are taken.
 */
#include "tools/drive/Screen.h"

#include "app/UI/Popups/IPopupController.h"
#include "app/UI/Shell/GameStateController.h"
#include "engine/Core/TypeName.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/Utf8.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectClip.h"

namespace quillrun {
namespace {

// Matches the last part of the path against the node and looks for the rest among its ancestors,
// at any distance. For "Shop/Shield/Buy" the node must be "Buy", with a "Shield" above it that
// itself has a "Shop" above. If one "Shield" fails, the search goes on to the next one up.
bool IsNamed(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return node.name() == path;
    if (node.name() != path.substr(slash + 1))
        return false;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (IsNamed(*above, path.substr(0, slash)))
            return true;
    }
    return false;
}

} // namespace

float ShownAlpha(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    // A group at 0.5 inside another at 0.5 gives 0.25. A node without a group counts as 1, so one
    // group at 0 hides all below it.
    return (group ? group->alpha() : 1) * (node.parent() ? ShownAlpha(*node.parent()) : 1);
}

Rect ShownPart(const Node& node, Rect area) {
    // Starts at the node itself, so its own clip or canvas cuts the area too.
    for (const Node* above = &node; above; above = above->parent()) {
        if (above->Get<RectClip>() || above->Get<Canvas>())
            area = area.Intersection(above->worldRect());
    }
    return area;
}

bool IsShown(const Graphic& graphic) {
    const auto* canvas = graphic.node().GetInParents<Canvas>();
    return canvas && canvas->live() && graphic.live() && graphic.alpha() * ShownAlpha(graphic.node()) > 0;
}

bool IsVisible(const Label& label) {
    return IsShown(label) && !label.text().empty() && !ShownPart(label.node(), label.worldTextRect()).empty();
}

std::vector<const Label*> VisibleLabels() {
    std::vector<const Label*> visible;
    for (const Label* label : Scene::FindAll<Label>()) {
        if (IsVisible(*label))
            visible.push_back(label);
    }
    return visible;
}

bool ShowsText(std::string_view text) {
    // Both sides are put in upper case. An empty text is found in any visible label, so it asks
    // whether there is one at all.
    const std::string wanted = ToUpperCase(text);
    return std::ranges::any_of(VisibleLabels(), [&](const Label* label) {
        return ToUpperCase(label->text()).find(wanted) != std::string::npos;
    });
}

std::vector<const Button*> PressableButtons() {
    std::vector<const Button*> pressable;
    for (const Button* button : Scene::FindAll<Button>()) {
        if (button->FindTouchPoint())
            pressable.push_back(button);
    }
    return pressable;
}

std::optional<Vec2> FindButton(std::string_view name) {
    for (const Button* button : Scene::FindAll<Button>()) {
        // A button of the right name without a touch point is passed over, so a hidden namesake
        // does not block a pressable one later in the list.
        if (const auto point = IsNamed(button->node(), name) ? button->FindTouchPoint() : std::nullopt)
            return point;
    }
    return std::nullopt;
}

std::vector<std::string> PopupClasses() {
    std::vector<std::string> classes;
    if (const GameStateController* shell = GameStateController::InstanceOrNull()) {
        for (const Node* popup : shell->popups()) {
            const auto* controller = popup->Get<IPopupController>();
            // typeid on the dereferenced pointer gives the class of the actual controller, not the
            // interface. A popup without a controller goes by its node's name.
            classes.push_back(controller ? TypeName(typeid(*controller)) : popup->name());
        }
    }
    return classes;
}

bool TakesTouches() {
    const GameStateController* shell = GameStateController::InstanceOrNull();
    // With no shell there is nothing that could hold touches back.
    if (!shell)
        return true;
    if (!shell->touchesEnabled() || shell->inTransition())
        return false;
    const std::vector<Node*> stack = shell->popups();
    // An active popup directly below the root that is not on the shell's stack is still on its
    // way, so touches wait until it is gone or listed.
    return std::ranges::none_of(Scene::current().root().children(), [&](Node* top) {
        return top->active() && top->Get<IPopupController>() && std::ranges::count(stack, top) == 0;
    });
}

} // namespace quillrun
