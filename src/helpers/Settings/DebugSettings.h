/*
 * Holds development switches in one settings record that static getters read through Instance().
 * Without a usable asset every switch is off.
 */
#pragma once

#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// Switches for development. The shipped game reads none of them.
class DebugSettings : public QvScriptableSingleton<DebugSettings> {
public:
    struct DeepLink {
        bool activated = false;
        std::string link;
        QUILLRUN_FIELDS(activated, link)
    };

    static bool simulateGamepad() { return Instance()._simulateGamepad; }
    static bool overrideSavesString() { return Instance()._overrideSavesString; }
    // The reference points into the cached record, so copy the string if it must outlast an
    // Override.
    static const std::string& savesString() { return Instance()._savesString; }
    static bool skipTutorial() { return Instance()._skipTutorial; }
    static const std::vector<DeepLink>& deepLinks() { return Instance()._deepLinks; }

private:
    bool _simulateGamepad = false;
    bool _overrideSavesString = false;
    std::string _savesString;
    bool _skipTutorial = false;
    std::vector<DeepLink> _deepLinks;

    // Loading rejects unknown keys, so a new field must be listed here before the JSON may name
    // it.
    QUILLRUN_FIELDS(_simulateGamepad, _overrideSavesString, _savesString, _skipTutorial, _deepLinks)
};

} // namespace quillrun
