#pragma once

#include "engine/Math/Rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

class Button;
class Graphic;
class Label;
class Node;

/// The share that the groups above a node let through.
float ShownAlpha(const Node& node);
/// What is left of a world rectangle inside the screen and the clips above the node.
Rect ShownPart(const Node& node, Rect area);
/// Switched on and not faded out, on a canvas.
bool IsShown(const Graphic& graphic);
bool IsVisible(const Label& label);

/// The labels that are shown, have a text and lie on the screen, in tree order.
std::vector<const Label*> VisibleLabels();
/// Whether a visible label holds this text, whatever its case.
bool ShowsText(std::string_view text);

/// The buttons that a touch would click now.
std::vector<const Button*> PressableButtons();
/// Where to touch the first pressable button of this name, in pixels. "Shield/Buy" is a "Buy" somewhere below
/// a "Shield".
std::optional<Vec2> FindButton(std::string_view name);

/// The classes of the open popups' controllers, from the bottom up.
std::vector<std::string> PopupClasses();
/// Touches are enabled, and no screen or popup is on its way in or out.
bool TakesTouches();

} // namespace quillrun
