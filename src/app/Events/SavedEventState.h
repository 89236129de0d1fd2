#pragma once

namespace quillrun {

struct EventColorGallery;

/// The record of that type in the present save. Not to be kept: a cloud read may replace the save.
template <class State>
State& SavedEventState();

/// The pictures of the colour quest, which outlive its occurrences.
template <>
EventColorGallery& SavedEventState();

} // namespace quillrun
