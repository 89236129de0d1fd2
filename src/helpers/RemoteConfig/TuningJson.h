#pragma once

#include "engine/Storage/Json.h"
#include "engine/Text/Utf8.h"
#include "helpers/RemoteConfig/QvRemoteConfig.h"

namespace quillrun {

/// A tuning value that holds JSON: `&QvRemoteConfigValues::chest_rewards`.
using TuningKey = std::string QvRemoteConfigValues::*;

/// The value's text, or its compiled default when that text is neither blank nor reads as a T.
template <class T>
std::string TuningText(TuningKey key) {
    const std::string& text = QvRemoteConfig::values().*key;
    return IsBlank(text) || FromJson<T>(text) ? text : QvRemoteConfigValues().*key;
}

/// The record of that text; nothing for a blank one, which is how a feature is switched off.
template <class T>
std::optional<T> ParseTuning(TuningKey key) {
    return FromJson<T>(TuningText<T>(key));
}

} // namespace quillrun
