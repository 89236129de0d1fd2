#pragma once

#include "app/UI/Kit/Look.h"
#include "app/UI/Kit/Widget.h"
#include "engine/UI/Image.h"
#include "engine/UI/ScrollView.h"

namespace quillrun {

/// An empty rectangle, in which things are pinned.
Widget<> AddBox(Node& parent, float width = 0, float height = 0);
/// Takes the spare room of a row or column, pushing its neighbours apart.
Widget<> AddSpacer(Node& parent);

/// As high as its tallest child. It spans a column, and elsewhere hugs its children.
Widget<> AddRow(Node& parent, float gap = Look::Gap);
/// As high as its children together. It spans a column and shares a row.
Widget<> AddColumn(Node& parent, float gap = Look::Gap);
/// With 0 columns, as many as fit.
Widget<> AddGrid(Node& parent, Vec2 cellSize, int columns = 0, float gap = Look::Gap);

/// A column in a carved frame. Touches do not pass through it.
Widget<Image> AddPanel(Node& parent);
/// A row, or a column, on a quiet fill: one entry of a list. Its sprite can be swapped for
/// "ui/frames/card-lit", which a tint colours.
Widget<Image> AddCard(Node& parent, Axis direction = Axis::Horizontal);

/// Things go into `->content()`, which is a column or a row.
Widget<ScrollView> AddScrollList(Node& parent, Axis direction = Axis::Vertical, float gap = Look::Gap);
/// Things go into `->content()`, which is a grid that grows downwards.
Widget<ScrollView> AddScrollGrid(Node& parent, Vec2 cellSize, int columns = 0, float gap = Look::Gap);

} // namespace quillrun
