#pragma once

#include "engine/Scene/Node.h"

namespace quillrun {

/// Sends in up to three monkeys under the run's node, spread at random over the nine columns around
/// `offsetX`.
void AddMonkeys(Node& parent, int monkeyCount, float offsetX);

/// These draw the size of a group in an Arcade zone, and the seconds until the next.
int MonkeysCount(int zoneIndex);
float MonkeyCooldown(int zoneIndex);

} // namespace quillrun
