/*
 * Checks that the database wrapper keeps text exactly and that a transaction applies as a whole or
 * not at all. Each test starts with a single empty table whose column refuses NULL, which is how a
 * statement is made to fail on purpose.
 */
#include "engine/Storage/Database.h"

#include <gmock/gmock.h>

namespace quillrun {
namespace {

struct DatabaseTest : testing::Test {
    DatabaseTest() { database.Run("CREATE TABLE notes (text TEXT NOT NULL)"); }

    std::vector<std::string> Notes() {
        std::vector<std::string> notes;
        database.ForEach("SELECT text FROM notes", {},
                         [&](const Database::Row& row) { notes.push_back(row.Text(0)); });
        return notes;
    }

    Database database{std::filesystem::path()};
};

TEST_F(DatabaseTest, KeepsTextsByteForByte) {
    // The length of 3 is given because the text holds a zero byte, at which a plain literal would
    // end.
    const std::vector<std::string> texts = {"", "'); DROP TABLE notes; --", std::string("a\0\xff", 3)};
    for (const std::string& text : texts)
        database.Run("INSERT INTO notes VALUES (?)", {text});
    EXPECT_EQ(Notes(), texts);
}

TEST_F(DatabaseTest, AFailedTransactionLeavesNothingBehind) {
    const auto halfDone = [&] {
        database.Run("INSERT INTO notes VALUES ('lost')");
        database.Run("INSERT INTO notes VALUES (NULL)");
    };
    EXPECT_THROW(database.Transact(halfDone), DatabaseError);
    // Also shows that the failed transaction was closed, since a new one can begin.
    database.Transact([&] { database.Run("INSERT INTO notes VALUES ('kept')"); });
    EXPECT_THAT(Notes(), testing::ElementsAre("kept"));
}

} // namespace
} // namespace quillrun
