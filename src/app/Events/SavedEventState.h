#pragma once

namespace quillrun {

/// The record of that type in the present save. Not to be kept: a cloud read may replace the save.
template <class State>
State& SavedEventState();

} // namespace quillrun
