/*
 * Checks where a capture is placed and how a failed write is reported, with HOME pointed at the
 * test platform's data folder so that the pictures land there.
 */
#include "app/UI/CheatMenu/Screenshoter.h"

#include "engine/Render/Bitmap.h"
#include "tests/support/EngineTest.h"

#include <cstdlib>

namespace quillrun {
namespace {

class ScreenshoterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const char* home = std::getenv("HOME");
        _home = home ? std::optional<std::string>(home) : std::nullopt;
        setenv("HOME", platform.dataFolder().c_str(), 1);
    }
    void TearDown() override {
        // HOME belongs to the whole process and outlives the test, so it is put back, or removed
        // again if it was not set before.
        _home ? setenv("HOME", _home->c_str(), 1) : unsetenv("HOME");
        EngineTest::TearDown();
    }

    std::optional<std::string> _home;
};

TEST_F(ScreenshoterTest, SavesUnderTheHomeIntoAFolderThatItMakes) {
    const std::filesystem::path file = Screenshoter::CapturePath(12);
    EXPECT_EQ(file, platform.dataFolder() / "Desktop" / "zemra" / "zemra_12.png");
    ASSERT_FALSE(std::filesystem::exists(file.parent_path()));
    EXPECT_TRUE(Screenshoter::Save(Bitmap({4, 4}), file));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST_F(ScreenshoterTest, LogsAPictureThatCannotBeWritten) {
    const std::filesystem::path file = Screenshoter::CapturePath(3);
    // A folder already bearing the picture's full name makes the write fail.
    std::filesystem::create_directories(file);
    EXPECT_FALSE(Screenshoter::Save(Bitmap({4, 4}), file));
    EXPECT_TRUE(log.TakeError("cannot be written"));
}

} // namespace
} // namespace quillrun
