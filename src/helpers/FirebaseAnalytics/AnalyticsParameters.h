#pragma once

#include "engine/Storage/JsonValue.h"

#include <type_traits>

namespace quillrun {

/// One named text, number or flag of an analytics event.
struct AnalyticsParameter {
    template <class T>
    AnalyticsParameter(std::string_view key, const T& content) : name(key) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            value = std::string(content);
        else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>)
            value = content;
        else
            value = static_cast<std::int64_t>(content);
    }

    std::string name;
    JsonValue value;
};

/// Written in place:
///
///     MaxAnalytics::LogEvent(MaxEvent::level_start, {{MaxParameters::level_number, 3}});
using AnalyticsParameters = std::vector<AnalyticsParameter>;

} // namespace quillrun
