#pragma once

#include "helpers/RemoteConfig/QvRemoteConfigValues.h"
#include "helpers/Singleton/QvSingleton.h"

namespace quillrun {

enum class QvRemoteConfigState { Undefined, Initialized, UpdatingInProgress, ConfigFetched, FailedToUpdate };

/// Holds the tuning record. This edition fetches nothing, so the record is the compiled defaults, overwritten
/// by a copy in the preferences if there is one.
class QvRemoteConfig : public QvSingleton<QvRemoteConfig> {
public:
    static constexpr std::string_view ConfigKey = "qv.pp.key.rcv";

    /// Never raised in this edition.
    static inline const ClassSignal<> OnRemoteConfigUpdated;

    /// Readable to the very end, whichever manager is destroyed first.
    static const QvRemoteConfigValues& values();

    void Initialize();
    void UpdateConfig() {}
    bool updatingInProgress() const { return _state == QvRemoteConfigState::UpdatingInProgress; }

private:
    QvRemoteConfigState _state = QvRemoteConfigState::Undefined;
};

} // namespace quillrun
