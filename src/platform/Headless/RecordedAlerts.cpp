/*
 * Holds the completion of each shown dialog until a press pairs it with an answer, which is then
 * delivered separately.
 */
#include "platform/Headless/RecordedAlerts.h"

#include <stdexcept>
#include <utility>

namespace quillrun {

void RecordedAlerts::Show(AlertOptions options, Completion completion) {
    _shown.push_back(std::move(options));
    _open.push_back(std::move(completion));
}

void RecordedAlerts::Press(int index) {
    if (_open.empty())
        throw std::logic_error("no alert is open");
    _answers.emplace_back(std::move(_open.front()), index);
    _open.pop_front();
}

void RecordedAlerts::DeliverAnswers() {
    // The list is emptied first, so an answer given from within a completion waits for the next
    // delivery.
    for (const auto& [completion, index] : std::exchange(_answers, {})) {
        if (completion)
            completion(index);
    }
}

} // namespace quillrun
