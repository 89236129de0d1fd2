#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillrun {

/// Preferences whose names and values are both enciphered, to keep them from casual editing. An entry that is
/// missing, does not decipher or does not parse reads as 0, false or empty. Setters do not flush.
class QvSecurePlayerPrefs {
public:
    /// Base64 of AES. Equal texts give equal results, which is how an entry is found again.
    static std::string Encrypt(std::string_view toEncrypt);
    static std::optional<std::string> Decrypt(std::string_view toDecrypt);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, std::string_view value);

    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static bool GetBool(std::string_view key);
    static std::string GetString(std::string_view key);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Empties the whole preferences store, plain entries included.
    static void DeleteAll();
    static void Save();
};

} // namespace quillrun
