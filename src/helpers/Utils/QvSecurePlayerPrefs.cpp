/*
 * Keeps typed values in the ordinary preferences under enciphered names. Numbers and flags become
 * text and go through SetString, and their getters parse what GetString deciphers, so those two
 * alone handle the enciphering of values. Methods that take a name encipher it in the same way
 * before they touch the store.
 */
#include "helpers/Utils/QvSecurePlayerPrefs.h"

#include "engine/Core/ParseNumber.h"
#include "engine/Storage/Preferences.h"
#include "helpers/Utils/Crypto.h"
#include "helpers/Utils/QvSecuritySettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace quillrun {

std::string QvSecurePlayerPrefs::Encrypt(std::string_view toEncrypt) {
    // Cipher bytes are not text, so Base64 goes on last here and comes off first in Decrypt.
    return Crypto::ToBase64(Crypto::Encipher(QvSecuritySettings::preferencesKey(), toEncrypt));
}

std::optional<std::string> QvSecurePlayerPrefs::Decrypt(std::string_view toDecrypt) {
    const std::optional<std::string> cipher = Crypto::FromBase64(toDecrypt);
    return cipher ? Crypto::Decipher(QvSecuritySettings::preferencesKey(), *cipher) : std::nullopt;
}

void QvSecurePlayerPrefs::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void QvSecurePlayerPrefs::SetFloat(std::string_view key, float value) {
    // Gives the shortest text that reads back as the same float, where std::to_string would cut it
    // to six decimals.
    SetString(key, fmt::format("{}", value));
}

void QvSecurePlayerPrefs::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "True" : "False");
}

void QvSecurePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Preferences::current().SetString(Encrypt(key), Encrypt(value));
}

int QvSecurePlayerPrefs::GetInt(std::string_view key) {
    // A stored 0 and an unreadable entry look alike here.
    return ParseNumber<int>(GetString(key)).value_or(0);
}

float QvSecurePlayerPrefs::GetFloat(std::string_view key) {
    return ParseNumber<float>(GetString(key)).value_or(0);
}

bool QvSecurePlayerPrefs::GetBool(std::string_view key) {
    // Only the stored side is lowered, so the literal must stay in lower case. "True" and "TRUE"
    // match, while "1" reads as false. The unsigned type keeps std::tolower defined for bytes
    // above 127.
    return std::ranges::equal(GetString(key), std::string_view("true"),
                              [](unsigned char stored, char lower) { return std::tolower(stored) == lower; });
}

std::string QvSecurePlayerPrefs::GetString(std::string_view key) {
    return Decrypt(Preferences::current().GetString(Encrypt(key))).value_or("");
}

bool QvSecurePlayerPrefs::HasKey(std::string_view key) {
    // Looks at the name alone, so an entry whose value does not decipher still counts as present.
    return Preferences::current().HasKey(Encrypt(key));
}

void QvSecurePlayerPrefs::DeleteKey(std::string_view key) {
    Preferences::current().DeleteKey(Encrypt(key));
}

void QvSecurePlayerPrefs::DeleteAll() {
    Preferences::current().DeleteAll();
}

void QvSecurePlayerPrefs::Save() {
    Preferences::current().Save();
}

} // namespace quillrun
