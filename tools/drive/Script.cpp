/*
 * Runs the commands of a script one by one, checks the log after each, and then quits the game and
 * checks once more. Whatever goes wrong is thrown again as a DriveError with the place that was
 * reached.
 */
#include "tools/drive/Script.h"

#include "tools/drive/Commands.h"

#include <fmt/format.h>

#include <istream>

namespace quillrun {

void RunScript(Driver& driver, std::istream& script, std::string_view name) {
    std::string place(name);
    try {
        int number = 0;
        for (std::string line; std::getline(script, line);) {
            // Blank lines and comments count too, so the number matches the one an editor shows.
            ++number;
            Arguments words(line);
            const std::string command = words.empty() ? "" : words.Rest();
            if (command.empty() || command.starts_with('#'))
                continue;
            place = fmt::format("{}:{}: {}", name, number, command);
            RunCommand(driver, command);
            driver.errors().CheckLogged();
            // When the output goes to a pipe, this lets its reader see the answer before sending
            // the next line.
            std::fflush(stdout);
        }
        place = fmt::format("{}:{}: at the end", name, number);
        driver.Quit();
        driver.errors().CheckLogged();
        // Comes after the quit, since an expected error may still be logged on the way out.
        driver.errors().CheckExpected();
    } catch (const std::exception& error) {
        throw DriveError(fmt::format("{}: {}", place, error.what()));
    }
}

} // namespace quillrun
