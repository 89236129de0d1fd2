#pragma once

namespace quillrun {

/// The grade of a pack of upgrade cards.
enum class BoosterPackType { Default, Rare, Epic, Legendary };

} // namespace quillrun
