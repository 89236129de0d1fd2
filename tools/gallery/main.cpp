/*
 * Runs every set-up in the gallery, or those whose names match a filter, and saves a picture of
 * each. Main reads the options, checks them and collects the entries; Shoot then gives each entry
 * a Driver of its own and returns what went wrong. Findings are printed as they come, and a single
 * one makes the program fail, though the remaining pictures are still taken.
 */
#include "app/UI/Shell/Game.h"
#include "helpers/Localization/LanguageName.h"
#include "platform/CommandLine.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Lint.h"
#include "tools/drive/Options.h"
#include "tools/gallery/Gallery.h"

namespace quillrun {
namespace {

/// Takes the picture even when there are findings, since they are easier to mend with it. Answers them.
std::vector<std::string> Shoot(const GalleryEntry& entry, const DriveOptions& options,
                               const std::filesystem::path& folder) {
    std::vector<std::string> findings;
    // Stands outside the attempts, so a Driver that cannot be built ends the whole run instead of
    // becoming a finding.
    Driver driver(options);
    // Turns an exception into a finding, so that a failed step does not keep the later ones from
    // running.
    const auto attempt = [&](const Action& step) {
        try {
            step();
        } catch (const std::exception& error) {
            findings.emplace_back(error.what());
        }
    };
    attempt([&] {
        GalleryGame game(driver);
        entry.setUp(game);
        ComeToRest(driver);
        // Replaces the list, which works only because this is the first attempt and the list is
        // still empty. If the set-up throws, linting is skipped and its message becomes the first
        // finding.
        findings = Lint();
    });
    // The entry's name becomes the file name, so two entries with one name would write to the same
    // file.
    attempt([&] { RunCommand(driver, "shot " + (folder / (entry.name + ".png")).string()); });
    attempt([&] {
        // Quits before the log is checked, so errors logged while quitting count too.
        driver.Quit();
        driver.errors().CheckLogged();
    });
    return findings;
}

bool IsKnownLanguage(std::string name) {
    // Changes only this copy of the name. The cast matters because tolower is undefined for
    // negative char values.
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    // A name that comes back unchanged counts as unknown.
    return LanguageName::LocalizedName(name) != name;
}

int Main(const std::vector<std::string>& arguments) {
    DriveOptions options{.device = {.utcNow = GalleryTime}, .start = [] { StartGame(); }};
    std::filesystem::path folder;
    std::string filter;
    CommandLine line("quillrun-gallery",
                     "Saves a picture of every screen, popup and run mode, and lints each.");
    AddScreenOptions(line, options.device);
    // The callbacks write to the locals above, so the values can be used only after Parse.
    line.AddOption("--only", "TEXT", "Only the pictures whose names hold this text",
                   [&](const std::string& value) { filter = value; });
    line.AddFlag("--log", "Copy the game's log to standard error", options.echoLog);
    line.AddOption("DIR", "", "Where the pictures go", [&](const std::string& value) { folder = value; });
    if (!line.Parse(arguments))
        return EXIT_SUCCESS;
    if (folder.empty())
        throw DriveError("the folder is missing (try --help)");
    if (!IsKnownLanguage(options.device.language))
        throw DriveError(fmt::format("the game does not speak '{}'", options.device.language));

    std::vector<GalleryEntry> entries = GalleryArea::AllEntries();
    // An empty filter is found in every name, so without --only nothing is removed.
    std::erase_if(entries,
                  [&](const GalleryEntry& entry) { return entry.name.find(filter) == std::string::npos; });
    if (entries.empty())
        throw DriveError(fmt::format("no picture's name holds '{}'", filter));
    // Comes after the checks, so a mistyped language or filter leaves no new folder behind. A
    // folder that exists already is no error.
    std::filesystem::create_directories(folder);

    std::size_t findingCount = 0;
    for (const GalleryEntry& entry : entries) {
        for (const std::string& finding : Shoot(entry, options, folder)) {
            fmt::print(stderr, "{}: {}\n", entry.name, finding);
            ++findingCount;
        }
    }
    // The summary goes to standard output and the findings to standard error, so either can be
    // read alone.
    fmt::print("pictures={} findings={}\n", entries.size(), findingCount);
    return findingCount == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace quillrun

int main(int argc, char** argv) {
    try {
        // Skips the program's own name and copies the remaining arguments into strings.
        return quillrun::Main({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "quillrun-gallery: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
