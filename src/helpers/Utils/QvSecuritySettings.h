#pragma once

#include "helpers/Singleton/QvScriptableSingleton.h"

namespace quillrun {

/// The secrets of the stored formats. Once shipped they never change, or what players have stored is lost.
class QvSecuritySettings : public QvScriptableSingleton<QvSecuritySettings> {
public:
    /// 32 ASCII letters and digits: the AES key of QvSecurePlayerPrefs.
    static const std::string& preferencesKey() { return Instance()._preferencesKey; }
    /// Goes before and after the body of a signed text.
    static const std::string& signatureSalt() { return Instance()._signatureSalt; }

private:
    std::string _preferencesKey;
    std::string _signatureSalt;

    QUILLRUN_FIELDS(_preferencesKey, _signatureSalt)
};

} // namespace quillrun
