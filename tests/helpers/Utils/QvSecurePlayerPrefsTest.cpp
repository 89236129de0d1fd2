#include "helpers/Utils/QvSecurePlayerPrefs.h"

#include "engine/Storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using QvSecurePlayerPrefsTest = EngineTest;
using Prefs = QvSecurePlayerPrefs;

// The texts come from `openssl enc -aes-256-ecb -a -K <the shipped key in hex>`, so they pin the key too.
TEST_F(QvSecurePlayerPrefsTest, EntriesAreThoseThatOpenSslMakes) {
    Prefs::SetInt("zemra.tm.kdt", 1749643200);
    EXPECT_EQ(Preferences::current().GetString("cR8tTLUwCokVXNdCe2b6+w=="), "294RNrflLyMnY5wUR/2+8g==");

    Preferences::current().SetString("IiZWfZrSxeYoCOfe6Cfmpw==",
                                     "dNgDrhXB+LbM4WYfwTsB03sTzLuutW9ZnM1//f0lz6w=");
    EXPECT_EQ(Prefs::GetString("motto"), "one whole block!");
}

TEST_F(QvSecurePlayerPrefsTest, TypedValuesReadBack) {
    Prefs::SetFloat("volume", 0.1f);
    Prefs::SetBool("on", true);
    Prefs::SetString("loud", "TRUE");
    RestartEngine();
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Prefs::GetString("on"), "True");
    EXPECT_TRUE(Prefs::GetBool("loud"));
    Prefs::DeleteKey("on");
    EXPECT_FALSE(Prefs::HasKey("on"));
}

TEST_F(QvSecurePlayerPrefsTest, ADamagedEntryReadsAsTheDefault) {
    for (const std::string stored : {"", "not base64!", "c2hvcnQ=", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
        Preferences::current().SetString(Prefs::Encrypt("key"), stored);
        EXPECT_EQ(Prefs::GetString("key"), "") << stored;
    }
    for (const char* text : {"12x", "99999999999"}) {
        Prefs::SetString("key", text);
        EXPECT_EQ(Prefs::GetInt("key"), 0);
        EXPECT_FALSE(Prefs::GetBool("key"));
    }
}

} // namespace
} // namespace quillrun
