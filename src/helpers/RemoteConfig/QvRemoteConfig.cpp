/*
 * Serves the tuning record from Engine::Local, and on the first Initialize replaces it whole with
 * the stored copy, if that parses.
 */
#include "helpers/RemoteConfig/QvRemoteConfig.h"

#include "engine/Engine.h"
#include "engine/Storage/Json.h"
#include "engine/Storage/Preferences.h"

namespace quillrun {

const QvRemoteConfigValues& QvRemoteConfig::values() {
    return Engine::Local<QvRemoteConfigValues>();
}

void QvRemoteConfig::Initialize() {
    if (_state != QvRemoteConfigState::Undefined)
        return;
    _state = QvRemoteConfigState::Initialized;

    const Preferences& preferences = Preferences::current();
    if (!preferences.HasKey(ConfigKey))
        return;
    // Text that does not parse leaves the record as it was.
    if (auto stored = FromJson<QvRemoteConfigValues>(preferences.GetString(ConfigKey)))
        Engine::Local<QvRemoteConfigValues>() = std::move(*stored);
}

} // namespace quillrun
