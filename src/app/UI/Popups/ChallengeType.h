#pragma once

namespace quillrun {

/// What a challenge from a friend is measured in.
enum class ChallengeType { HighScore, Distance };

} // namespace quillrun
