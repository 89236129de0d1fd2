#pragma once

#include "app/UI/Kit/Effects/Shine.h"
#include "app/UI/Kit/Effects/StarsEffectController.h"
#include "app/UI/Kit/Effects/UIMaskController.h"
#include "app/UI/Kit/Effects/UISpriteEffect.h"
#include "app/UI/Kit/Look.h"
#include "app/UI/Kit/Widget.h"
#include "engine/UI/Image.h"

namespace quillrun {

/// A sprite at its own size. One that replaces it is drawn around the same middle, also at its own size.
Widget<Image> AddPicture(Node& parent, const Sprite& sprite = {});
Widget<Image> AddPicture(Node& parent, std::string_view sprite);
/// A sprite that is stretched to the size it is given, as a nine-slice if it has a border.
Widget<Image> AddFrame(Node& parent, std::string_view sprite);
/// A repeating pattern, and a plain colour. Both cover the parent until they are placed otherwise.
Widget<Image> AddPattern(Node& parent, std::string_view sprite);
Widget<Image> AddSolid(Node& parent, Color color);
/// An ornamental line between the parts of a panel.
Widget<Image> AddRule(Node& parent);
/// A niche with slowly turning rays, in whose middle a popup shows its picture or prize.
Widget<> AddShowcase(Node& parent, float height = 56, Color rays = Look::Dim);

/// All frames of a sprite, over and over.
Widget<UISpriteEffect> AddFlipBook(Node& parent, std::string_view sprite, float framesPerSecond = 10);
/// A hero, breathing.
Widget<UIMaskController> AddMaskPicture(Node& parent, int maskId = 0, bool animated = true);
/// Twinkling stars all over the parent.
Widget<StarsEffectController> AddSparkles(Node& parent, StarsEffectController::Settings settings = {});
/// A streak of light that crosses the parent now and then.
Widget<Shine> AddShine(Node& parent, ShineRhythm rhythm = {});

} // namespace quillrun
