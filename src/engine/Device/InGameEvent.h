#pragma once

#include <string>
#include <utility>

namespace quillrun {

/// One telemetry event for the games service. Each kind has a factory that takes the fields it carries.
struct InGameEvent {
    std::string kind;
    std::string name;
    double number = 0;
    std::string type;
    /// A description, or the JSON text of a custom event.
    std::string detail;

    static InGameEvent NewGameStart() { return {"NewGameStart"}; }
    static InGameEvent Custom(std::string name, std::string json) {
        return {.kind = "Custom", .name = std::move(name), .detail = std::move(json)};
    }
    static InGameEvent ProgressCheckpointComplete(double checkpointNumber, std::string checkpointName,
                                                  std::string checkpointType, std::string checkpointDesc) {
        return {"ProgressCheckpointComplete", std::move(checkpointName), checkpointNumber,
                std::move(checkpointType), std::move(checkpointDesc)};
    }
    static InGameEvent FirstTimeUserExperienceStart() { return {"FirstTimeUserExperienceStart"}; }
    static InGameEvent FirstTimeUserExperienceStepComplete(double stepNumber, std::string stepName,
                                                           std::string stepDesc) {
        return {
            "FirstTimeUserExperienceStepComplete", std::move(stepName), stepNumber, {}, std::move(stepDesc)};
    }
    static InGameEvent FirstTimeUserExperienceComplete() { return {"FirstTimeUserExperienceComplete"}; }

    bool operator==(const InGameEvent&) const = default;
};

} // namespace quillrun
