#pragma once

#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The game's identifier in stores that assign their own.
class GameIds : public QvScriptableSingleton<GameIds> {
public:
    static const std::string& iosGameId() { return Instance()._iosGameId; }

private:
    std::string _iosGameId;

    QUILLRUN_FIELDS(_iosGameId)
};

} // namespace quillrun
