#pragma once

#include <cstddef>
#include <vector>

namespace quillrun {

/// Gives back the room of a list that has emptied to a small part of what it holds room for, as when a
/// stage or a run has been torn down, so that the engine's memory follows what the game holds now rather
/// than the most it ever held. Small lists keep their room, and a list must fall well below its room
/// before it is trimmed, so that one that goes up and down does not allocate each time.
template <class T>
void ReleaseSpareRoom(std::vector<T>& list) {
    constexpr std::size_t KeptRoom = 256;
    if (list.capacity() > KeptRoom && list.size() < list.capacity() / 8)
        list.shrink_to_fit();
}

} // namespace quillrun
