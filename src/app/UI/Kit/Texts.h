#pragma once

#include "app/UI/Kit/Widget.h"
#include "helpers/Localization/TextLocalizable.h"

namespace quillrun {

/// One line of a key, which spans a column and elsewhere hugs its text. It shrinks where it lacks room.
/// Without a key it shows what `setText` gives it.
Widget<TextLocalizable> AddText(Node& parent, std::string_view key = {}, const TextParams& values = {});
/// The same in the large bold cut, in yellow.
Widget<TextLocalizable> AddHeading(Node& parent, std::string_view key = {}, const TextParams& values = {});
/// Running text in natural case, wrapped at its width and as high as its lines.
Widget<TextLocalizable> AddParagraph(Node& parent, std::string_view key = {}, const TextParams& values = {});
/// The title of a popup or screen over an ornamental rule, with room for a close button.
Widget<TextLocalizable> AddHeader(Node& parent, std::string_view key = {}, const TextParams& values = {});
/// A coin and an amount; change it with `SetParams(coins)`.
Widget<TextLocalizable> AddPrice(Node& parent, int coins = 0);

} // namespace quillrun
