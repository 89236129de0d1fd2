/*
 * Names the hero's states, by which the skin chooses frames.
 */
#pragma once

namespace quillrun {

enum class PlayerState { Undefined, Arrive, Idle, Jump, LongJump, Run, FrontIdle };

} // namespace quillrun
