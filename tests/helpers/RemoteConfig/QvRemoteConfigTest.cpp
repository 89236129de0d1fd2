/*
 * Checks how a stored JSON copy is laid over the built-in configuration, and that the tables
 * embedded in it as strings parse.
 */
#include "helpers/RemoteConfig/QvRemoteConfig.h"

#include "engine/Storage/Json.h"
#include "engine/Storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace quillrun {
namespace {

using QvRemoteConfigTest = EngineTest;

TEST_F(QvRemoteConfigTest, AStoredCopyOverwritesOnlyItsOwnKeysAndOnlyWhenSound) {
    // The third copy has a sound first key, yet the wrong type of its second rejects the whole
    // copy, so the value stays at the default 5.
    const std::pair<const char*, int> cases[] = {{R"({"max_energy_value":7})", 7},
                                                 {R"({"max_energy_value":7)", 5},
                                                 {R"({"max_energy_value":7,"video_to_coins_rate":"x"})", 5}};
    for (const auto& [stored, energy] : cases) {
        Preferences::current().SetString(QvRemoteConfig::ConfigKey, stored);
        RestartEngine();
        QvRemoteConfig::Instance().Initialize();
        // Initializing again must not read this 9: the values settled at the first call hold until
        // the engine restarts.
        Preferences::current().SetString(QvRemoteConfig::ConfigKey, R"({"max_energy_value":9})");
        QvRemoteConfig::Instance().Initialize();

        // Comparing the whole set shows that no other key has moved from its default.
        EXPECT_EQ(ToJson(QvRemoteConfig::values()), ToJson(QvRemoteConfigValues{.max_energy_value = energy}));
    }
}

TEST(QvRemoteConfigValues, EveryEmbeddedTableParses) {
    const JsonValue values = ToJsonValue(QvRemoteConfigValues());
    EXPECT_EQ(values.members().size(), 189u);
    for (const auto& [key, value] : values.members()) {
        if (value.kind() == JsonValue::Kind::String && value.AsString().starts_with('{')) {
            EXPECT_TRUE(FromJson<JsonValue>(value.AsString())) << key;
        }
    }
}

} // namespace
} // namespace quillrun
