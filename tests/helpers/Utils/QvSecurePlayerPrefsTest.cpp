/*
 * Pins the format of the enciphered preferences against fixed texts and the openssl tool, then
 * checks typed values and damaged entries. Names and values are both enciphered with AES-256 in
 * ECB mode and written as Base64, so the tests reach a raw entry through Preferences under its
 * enciphered name.
 */
#include "helpers/Utils/QvSecurePlayerPrefs.h"

#include "engine/Storage/Preferences.h"
#include "helpers/Utils/QvSecuritySettings.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace quillrun {
namespace {

using QvSecurePlayerPrefsTest = EngineTest;
using Prefs = QvSecurePlayerPrefs;

/// What a shell command prints.
std::string Shell(const std::string& command) {
    // The deleter closes the pipe on every way out. If it could not be opened, the output is
    // empty.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    // An int holds every byte as well as EOF, which a char could not tell apart.
    for (int c; pipe && (c = std::fgetc(pipe.get())) != EOF;)
        output += static_cast<char>(c);
    return output;
}

/// Enciphers the text as the store does, or deciphers it.
std::string OpenSsl(std::string_view text, bool decipher = false) {
    std::string key;
    // openssl takes the key as hex, two digits to a byte.
    for (const unsigned char c : QvSecuritySettings::preferencesKey())
        key += fmt::format("{:02x}", c);
    // printf adds no newline, which would be enciphered too, and -A keeps the Base64 on one line.
    // The text stands in single quotes and so must not contain one.
    return Shell(fmt::format("printf %s '{}' | openssl enc -aes-256-ecb -a -A -K {}{}", text, key,
                             decipher ? " -d" : ""));
}

// The texts come from `openssl enc -aes-256-ecb -a -K <the shipped key in hex>`, so they pin the key too.
TEST_F(QvSecurePlayerPrefsTest, EntriesAreThoseThatOpenSslMakes) {
    // ECB uses no starting vector, so equal texts always encipher alike; looking an entry up by
    // its enciphered name depends on that.
    Prefs::SetInt("zemra.tm.kdt", 1749643200);
    EXPECT_EQ(Preferences::current().GetString("cR8tTLUwCokVXNdCe2b6+w=="), "294RNrflLyMnY5wUR/2+8g==");

    // The text is exactly 16 bytes long, so the padding fills a second block that has to be
    // removed again.
    Preferences::current().SetString("IiZWfZrSxeYoCOfe6Cfmpw==",
                                     "dNgDrhXB+LbM4WYfwTsB03sTzLuutW9ZnM1//f0lz6w=");
    EXPECT_EQ(Prefs::GetString("motto"), "one whole block!");
}

TEST_F(QvSecurePlayerPrefsTest, OpenSslReadsWhatTheStoreWritesAndTheStoreReadsWhatOpenSslWrites) {
    if (std::system("command -v openssl >/dev/null") != 0)
        GTEST_SKIP() << "openssl is not installed";
    Prefs::SetString("zemra.tm.kdt", "a value longer than one block");
    EXPECT_EQ(OpenSsl(Preferences::current().GetString(OpenSsl("zemra.tm.kdt")), true),
              "a value longer than one block");

    Preferences::current().SetString(OpenSsl("zemra.tm.ktschest"), OpenSsl("1749643200"));
    EXPECT_EQ(Prefs::GetInt("zemra.tm.ktschest"), 1'749'643'200);
}

TEST_F(QvSecurePlayerPrefsTest, TypedValuesReadBack) {
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetBool("on", true);
    // Booleans are written as "True" but read in any case.
    Prefs::SetString("loud", "TRUE");
    RestartEngine();
    // Exact equality: the stored text needs enough digits to give back the same float.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("on"), "True");
    EXPECT_TRUE(Prefs::GetBool("loud"));
    Prefs::DeleteKey("on");
    EXPECT_FALSE(Prefs::HasKey("on"));
}

TEST_F(QvSecurePlayerPrefsTest, ADamagedEntryReadsAsTheDefault) {
    // None of these deciphers to a text, and reading them must give the default and not throw.
    for (const std::string stored : {"", "not base64!", "c2hvcnQ=", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        Preferences::current().SetString(Prefs::Encrypt("key"), stored);
        EXPECT_EQ(Prefs::GetString("key"), "") << stored;
    }
    // These decipher well but are no int: one has a trailing letter, the other is too large.
    // Neither is read in part.
    for (const char* text : {"12x", "99999999999"}) {
        Prefs::SetString("key", text);
        EXPECT_EQ(Prefs::GetInt("key"), 0);
        EXPECT_FALSE(Prefs::GetBool("key"));
    }
}

} // namespace
} // namespace quillrun
