#include "platform/Desktop/InstanceLock.h"

#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <fstream>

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

} // namespace quillrun
