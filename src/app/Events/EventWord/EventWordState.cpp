#include "app/Events/EventWord/EventWordState.h"

namespace quillrun {

/// Each letter of the word is found once.
void EventWordState::Hold() {
    if (letters.size() > word.size())
        letters.resize(word.size());
}

} // namespace quillrun
