#include "app/Data/EventReminders.h"

#include "engine/Core/Random.h"

namespace quillrun {
namespace {

constexpr int Hour = 60 * 60;
constexpr int WarningLead = 4 * Hour;
/// With no more than this left, the player has only just seen that the end is near.
constexpr int TooLateToWarn = 6 * Hour;
constexpr int WarningTexts = 3;

} // namespace

std::vector<EventReminder> PlanEventReminders(const std::string& event, bool running, int secondsToChange) {
    if (secondsToChange <= 0)
        return {};
    std::vector<EventReminder> reminders = {
        {event, "notification.event." + event + (running ? ".ended" : ".started"), secondsToChange}};
    if (running && secondsToChange > TooLateToWarn) {
        const std::string text =
            "notification.event.willEnded." + std::to_string(Random::Range(0, WarningTexts));
        reminders.push_back({event + "1", text, secondsToChange - WarningLead});
    }
    return reminders;
}

} // namespace quillrun
