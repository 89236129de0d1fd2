#include "platform/Desktop/InstanceLock.h"

#include "platform/Folders.h"

#include <gmock/gmock.h>

#include <atomic>
#include <climits>
#include <fstream>
#include <thread>

namespace quillrun {

TEST(InstanceLockTest, LaterLaunchesHandOverTheirLinksInOrder) {
    const TemporaryFolder folder;
    InstanceLock first(folder.path(), "quillrun://own");
    ASSERT_TRUE(first.owned());

    const std::string links[] = {"quillrun://open?action=shop", "", "two\nlines"};
    for (const std::string& link : links)
        EXPECT_FALSE(InstanceLock(folder.path(), link).owned());
    for (const std::string& link : links)
        EXPECT_EQ(first.TakeLaunch(), link);
    EXPECT_EQ(first.TakeLaunch(), std::nullopt);
    EXPECT_THROW(InstanceLock(folder.path(), std::string(5000, 'x')), std::runtime_error);
}

TEST(InstanceLockTest, TheFolderIsFreeOnceItsOwnerIsGoneWhateverItLeftBehind) {
    const TemporaryFolder folder;
    EXPECT_TRUE(InstanceLock(folder.path(), "").owned());
    std::ofstream(folder.path() / "links") << "stale" << '\0';

    InstanceLock next(folder.path(), "");
    EXPECT_TRUE(next.owned());
    EXPECT_EQ(next.TakeLaunch(), std::nullopt);
}

/// Whatever the pipe is fed, each call reads a bounded amount, and a stretch that no launch can have sent is
/// dropped rather than taken for a link.
TEST(InstanceLockTest, AFloodIsTakenInBoundedBitesAndOnlyRealLinksComeThrough) {
    const TemporaryFolder folder;
    InstanceLock owner(folder.path(), "");
    ASSERT_TRUE(owner.owned());

    // A megabyte of empty launches, a stretch longer than any link, then a real one. The writer waits while
    // the pipe is full.
    std::atomic<bool> written = false;
    std::thread writer([&, path = folder.path() / "links"] {
        std::ofstream(path, std::ios::binary) << std::string(1 << 20, '\0') << std::string(3 * PIPE_BUF, 'x')
                                              << '\0' << "quillrun://last" << '\0';
        written = true;
    });
    // However the writer's pieces fall, each bite holds at least one page of them.
    constexpr int MostAnswers = 2 * (1 << 20) / PIPE_BUF;
    std::vector<std::string> links;
    int answers = 0;
    // Once the writer is done, a few empty calls in a row have read all that it sent.
    for (int quiet = 0; quiet < 8 && answers < MostAnswers;) {
        const bool finished = written;
        if (std::optional<std::string> link = owner.TakeLaunch()) {
            ++answers;
            quiet = 0;
            if (!link->empty())
                links.push_back(std::move(*link));
        } else {
            quiet += finished;
            std::this_thread::yield();
        }
    }
    EXPECT_LT(answers, MostAnswers);
    while (!written)
        owner.TakeLaunch();
    writer.join();
    EXPECT_THAT(links, testing::ElementsAre("quillrun://last"));
}

} // namespace quillrun
