/*
 * Puts the preferences store through damaged files, foreign locks, a read-only folder, a full disk
 * and writers killed half way, and checks that saved values survive and that trouble is logged.
 * Small helpers bring about each condition, several by forking a child process, and undo it in
 * their destructors, so their scope decides how long it lasts. A store writes its pending changes
 * when it is destroyed, which is why many tests use a temporary for a single call and then open
 * the folder afresh.
 */
#include "engine/Storage/Preferences.h"

#include "engine/Core/Console.h"
#include "engine/Storage/Resources.h"
#include "platform/Folders.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

namespace quillrun {
namespace {

using testing::HasSubstr;

/// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    // Writing past the limit raises a signal that would end the process by default; ignored, the
    // write simply fails with an error, as the store should see it.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // The hard limit stays as it was, since an ordinary process that lowers it cannot raise it
        // again and the destructor could not restore the old state.
        const rlimit none{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back first, so that no write can meet it with the old handler in place.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

/// Another process that holds a database locked, as a tool with a transaction open would, for as long as it
/// lives or for the given time.
class Holder {
public:
    Holder(const std::filesystem::path& file, std::optional<int> milliseconds) {
        // The child sends one byte down this pipe once it has tried for the lock, and the
        // constructor waits for it, so a test goes on only when the outcome is known.
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        _process = fork();
        if (_process == 0) {
            close(ready[0]);
            sqlite3* connection = nullptr;
            sqlite3_open(file.c_str(), &connection);
            const int status = sqlite3_exec(connection,
                                            "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                            "INSERT OR REPLACE INTO preferences VALUES ('holder', 'here');",
                                            nullptr, nullptr, nullptr);
            const char held = status == SQLITE_OK ? 1 : 0;
            static_cast<void>(write(ready[1], &held, 1));
            if (milliseconds)
                usleep(*milliseconds * 1000);
            else
                pause();
            // Leaves without running the destructors and exit handlers copied from the test
            // process. The connection is not closed, but its locks end with the process.
            _exit(0);
        }
        // With the parent's own writing end closed, the read below returns 0 if the child dies
        // early, where it would otherwise wait for ever.
        close(ready[1]);
        char held = 0;
        EXPECT_EQ(read(ready[0], &held, 1), 1);
        close(ready[0]);
        _held = held == 1;
    }
    ~Holder() {
        kill(_process, SIGKILL);
        // Waiting makes sure that the process, and its lock with it, is gone before the test goes
        // on.
        waitpid(_process, nullptr, 0);
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool held() const { return _held; }

private:
    pid_t _process = -1;
    bool _held = false;
};

/// Runs `work` in a child process that sees the folder read-only, through a mount of its own, and answers its
/// exit code (-1 when it did not end by itself); or nothing where the system lets no user have namespaces.
std::optional<int> InReadOnlyFolder(const std::filesystem::path& folder, const std::function<int()>& work) {
    const auto writeFile = [](const char* file, const std::string& text) {
        const int descriptor = open(file, O_WRONLY);
        const bool written =
            descriptor >= 0 && write(descriptor, text.data(), text.size()) == std::ssize(text);
        if (descriptor >= 0)
            close(descriptor);
        return written;
    };
    // Reserved as the sign that the set-up failed, so `work` must not return it.
    constexpr int NoNamespaces = 125;
    // Asked for before the fork, because inside the new namespace the ids are unmapped until the
    // maps below are written.
    const uid_t user = getuid();
    const gid_t group = getgid();
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: an ordinary user may write the group map only after giving up
        // setgroups, and may mount only inside the new namespaces. The mounts are made private
        // first so that nothing spreads to the system, and the folder is bound to itself before
        // that bind can be turned read-only.
        const bool apart =
            unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeFile("/proc/self/setgroups", "deny") &&
            writeFile("/proc/self/uid_map", fmt::format("0 {} 1", user)) &&
            writeFile("/proc/self/gid_map", fmt::format("0 {} 1", group)) &&
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
            mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        _exit(apart ? work() : NoNamespaces);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status))
        return -1;
    if (WEXITSTATUS(status) == NoNamespaces)
        return std::nullopt;
    return WEXITSTATUS(status);
}

class PreferencesTest : public testing::Test {
protected:
    TemporaryFolder _scratch;
    // The name holds characters with a meaning of their own in a URI, so a path pasted into one
    // unescaped would lead elsewhere.
    std::filesystem::path _folder = EnsureFolder(_scratch.path() / "50% of it? #1");
    std::string _log;
    // Declared after the text it appends to, so it is destroyed first and cannot write into a dead
    // string.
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
        // Made after the save, so this deletion and the float below reach the file only through
        // the destructor.
        preferences.DeleteKey("gone");
        preferences.SetFloat("volume", 0.1f);
    }
    Preferences preferences(_folder);
    EXPECT_EQ(preferences.GetInt("coins"), -5);
    EXPECT_EQ(preferences.GetFloat("volume"), 0.1f);
    EXPECT_EQ(preferences.GetString(awkward), awkward);
    // The stored text is no whole number, so the given fallback comes back.
    EXPECT_EQ(preferences.GetInt(awkward, 9), 9);
    EXPECT_FALSE(preferences.HasKey("gone"));

    preferences.DeleteAll();
    preferences.Save();
    EXPECT_FALSE(Preferences(_folder).HasKey("coins"));
    EXPECT_EQ(_log, "");
}

TEST_F(PreferencesTest, EachUnreadableFileIsSetAsideIntact) {
    // Two rounds, so that the second file set aside has to take a new number and not replace the
    // first.
    for (const char* rubbish : {"first rubbish", "second rubbish"}) {
        std::ofstream(_folder / Preferences::FileName) << rubbish;
        Preferences(_folder).SetInt("coins", 3);
        EXPECT_EQ(Preferences(_folder).GetInt("coins"), 3);
    }
    EXPECT_EQ(Resources(_folder).Read("preferences.db.unreadable-1"), "first rubbish");
    EXPECT_EQ(Resources(_folder).Read("preferences.db.unreadable-2"), "second rubbish");
    EXPECT_THAT(_log, HasSubstr("Cannot read"));
}

// SQLite itself waits two seconds for a lock; the holder keeps it for longer.
TEST_F(PreferencesTest, AFileThatAnotherProgramHoldsForAWhileIsWaitedFor) {
    Preferences(_folder).SetInt("coins", 7);
    const Holder holder(_folder / Preferences::FileName, 3000);
    ASSERT_TRUE(holder.held());

    // The store has to keep trying past SQLite's own two seconds until the holder leaves at about
    // three, without logging or setting the file aside.
    EXPECT_EQ(Preferences(_folder).GetInt("coins"), 7);
    EXPECT_FALSE(std::filesystem::exists(_folder / "preferences.db.unreadable-1"));
    EXPECT_EQ(_log, "");
}

TEST_F(PreferencesTest, AFileThatStaysHeldIsLeftAsItIs) {
    Preferences(_folder).SetInt("coins", 7);
    {
        const Holder holder(_folder / Preferences::FileName, std::nullopt);
        ASSERT_TRUE(holder.held());
        // Gives up after 2.5 s, so the test ends although the holder stays. A locked file is not a
        // damaged one and must not be moved away.
        PreferencesFile file(_folder / Preferences::FileName, std::chrono::milliseconds(2500));
        EXPECT_TRUE(file.Read().empty());
        EXPECT_THAT(_log, HasSubstr("Cannot read"));
        EXPECT_FALSE(file.Write({{"coins", "0"}}, {"coins"}));
        EXPECT_THAT(_log, HasSubstr("Cannot write"));
    }
    EXPECT_FALSE(std::filesystem::exists(_folder / "preferences.db.unreadable-1"));
    EXPECT_EQ(Preferences(_folder).GetInt("coins"), 7);
}

// A journal in a folder that cannot be written is read without the shared index beside it, so that no other
// user of the file can stall the read: here one that holds it throughout.
TEST_F(PreferencesTest, AKilledWritersJournalInAReadOnlyFolderIsReadWhateverOthersHold) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        Preferences preferences(_folder);
        preferences.SetInt("coins", 7);
        preferences.Save();
        // Dying here skips the closing of the database, which would have merged the journal into
        // the main file and removed it.
        std::raise(SIGKILL);
    }
    waitpid(writer, nullptr, 0);
    ASSERT_TRUE(std::filesystem::exists(_folder / "preferences.db-wal"));
    const Holder holder(_folder / Preferences::FileName, std::nullopt);
    ASSERT_TRUE(holder.held());

    // The value travels back as the child's exit code, which has room for 0 to 255; 0 stands for a
    // missing key.
    const std::optional<int> coins = InReadOnlyFolder(_folder, [&] {
        PreferencesFile file(_folder / Preferences::FileName, std::chrono::milliseconds(2500));
        const PreferencesFile::Entries entries = file.Read();
        const auto found = entries.find("coins");
        return found != entries.end() ? std::stoi(found->second) : 0;
    });
    if (!coins)
        GTEST_SKIP() << "this system lets no user have namespaces";
    EXPECT_EQ(*coins, 7);
    EXPECT_EQ(_log, "");
}

TEST_F(PreferencesTest, AFullDiskLosesNothingAndTheNextSaveTriesAgain) {
    Preferences(_folder).SetInt("old", 1);
    std::optional<FullDisk> fullDisk(std::in_place);
    Preferences preferences(_folder);
    preferences.SetInt("new", 2);
    const bool saved = preferences.Save();
    // Lifted before the first expectation, so that a failure message can still be written when the
    // output goes to a file.
    fullDisk.reset();

    EXPECT_FALSE(saved);
    EXPECT_THAT(_log, HasSubstr("Cannot write"));
    EXPECT_EQ(preferences.GetInt("old"), 1);
    EXPECT_EQ(preferences.GetInt("new"), 2);
    // The change that failed to save is still pending, so saving again without setting it anew
    // must write it.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(_folder).GetInt("new"), 2);
}

TEST_F(PreferencesTest, AKilledWriterLeavesWholeSaves) {
    // The letter follows from the round, for example 'b' for 1 and again for 27, so the text and
    // the number saved with it can be checked against each other. The size spreads one save over
    // many database pages.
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
        // Returns when the writer has stopped itself after its first save, so at least one whole
        // save exists before the kill.
        waitpid(writer, nullptr, WUNTRACED);
        kill(writer, SIGCONT);
        // From 0 to 10.5 ms over the eight rounds, so that the kill falls at different points of a
        // save.
        usleep(kills * 1500);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const Preferences preferences(_folder);
        // Compared inside EXPECT_TRUE so that a failure does not print two texts of 200,000
        // characters.
        EXPECT_TRUE(preferences.GetString("body") == body(preferences.GetInt("round")));
    }
    EXPECT_EQ(_log, "");
}

} // namespace
} // namespace quillrun
