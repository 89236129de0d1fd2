#pragma once

#include "app/UI/Kit/Widget.h"

#include <array>

namespace quillrun {

class Image;

/// The places of a stage's three stars, in the order in which they are earned.
using StarSlots = std::array<Ref<Image>, 3>;

/// Three empty stars in an arc, along the top of a showcase.
StarSlots AddStarSlots(Node& showcase);

} // namespace quillrun
