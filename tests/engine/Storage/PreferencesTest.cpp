#include "engine/Storage/Preferences.h"

#include "engine/Core/Console.h"
#include "engine/Storage/Resources.h"
#include "platform/Folders.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace quillrun {
namespace {

using testing::HasSubstr;

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit none{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

class PreferencesTest : public testing::Test {
protected:
    TemporaryFolder _scratch;
    std::filesystem::path _folder = EnsureFolder(_scratch.path() / "50% of it? #1");
    std::string _log;
    Console::Redirect _redirect{[this](Severity, std::string_view line) { _log += line; }};
};

TEST_F(PreferencesTest, ChangesOutliveTheStore) {
    const std::string awkward("'); DROP TABLE preferences; --\0\xff", 32);
    {
        Preferences preferences(_folder);
        preferences.SetInt("coins", -5);
        preferences.SetInt("gone", 1);
        preferences.SetString(awkward, awkward);
        EXPECT_TRUE(preferences.Save());
        preferences.DeleteKey("gone");
        preferences.SetFloat("volume", 0.1f);
    }
    Preferences preferences(_folder);
    EXPECT_EQ(preferences.GetInt("coins"), -5);
    EXPECT_EQ(preferences.GetFloat("volume"), 0.1f);
    EXPECT_EQ(preferences.GetString(awkward), awkward);
    EXPECT_EQ(preferences.GetInt(awkward, 9), 9);
    EXPECT_FALSE(preferences.HasKey("gone"));

    preferences.DeleteAll();
    preferences.Save();
    EXPECT_FALSE(Preferences(_folder).HasKey("coins"));
    EXPECT_EQ(_log, "");
}

TEST_F(PreferencesTest, EachUnreadableFileIsSetAsideIntact) {
    for (const char* rubbish : {"first rubbish", "second rubbish"}) {
        std::ofstream(_folder / Preferences::FileName) << rubbish;
        Preferences(_folder).SetInt("coins", 3);
        EXPECT_EQ(Preferences(_folder).GetInt("coins"), 3);
    }
    EXPECT_EQ(Resources(_folder).Read("preferences.db.unreadable-1"), "first rubbish");
    EXPECT_EQ(Resources(_folder).Read("preferences.db.unreadable-2"), "second rubbish");
    EXPECT_THAT(_log, HasSubstr("Cannot read"));
}

TEST_F(PreferencesTest, AFullDiskLosesNothingAndTheNextSaveTriesAgain) {
    Preferences(_folder).SetInt("old", 1);
    std::optional<FullDisk> fullDisk(std::in_place);
    Preferences preferences(_folder);
    preferences.SetInt("new", 2);
    const bool saved = preferences.Save();
    fullDisk.reset();

    EXPECT_FALSE(saved);
    EXPECT_THAT(_log, HasSubstr("Cannot write"));
    EXPECT_EQ(preferences.GetInt("old"), 1);
    EXPECT_EQ(preferences.GetInt("new"), 2);
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(_folder).GetInt("new"), 2);
}

TEST_F(PreferencesTest, AKilledWriterLeavesWholeSaves) {
    const auto body = [](int round) { return std::string(200'000, static_cast<char>('a' + round % 26)); };
    for (int kills = 0; kills < 8; ++kills) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Preferences preferences(_folder);
            for (int round = 1;; ++round) {
                preferences.SetString("body", body(round));
                preferences.SetInt("round", round);
                preferences.Save();
                if (round == 1)
                    std::raise(SIGSTOP);
            }
        }
        waitpid(writer, nullptr, WUNTRACED);
        kill(writer, SIGCONT);
        usleep(kills * 1500);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Preferences preferences(_folder);
        EXPECT_TRUE(preferences.GetString("body") == body(preferences.GetInt("round")));
    }
    EXPECT_EQ(_log, "");
}

} // namespace
} // namespace quillrun
