#pragma once

#include "tools/generator/Room.h"
#include "tools/generator/StagePlan.h"

namespace quillrun {

/// A draft of a stage: rooms that suit its plan, joined by passages. It has yet to be proven.
struct Draft {
    StageInfo stage;
    std::vector<std::string> roomNames;
};

/// The same rooms, plan and seed always give the same draft. Nothing when it has walled itself in.
std::optional<Draft> Compose(const std::vector<Room>& rooms, const StagePlan& plan, int seed);

} // namespace quillrun
