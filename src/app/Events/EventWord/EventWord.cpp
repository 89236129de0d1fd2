/*
 * Chooses the word of each occurrence in rotation, works out which letters are still missing, and
 * completes an occurrence that ran out unfinished.
 */
#include "app/Events/EventWord/EventWord.h"

#include "engine/Text/Utf8.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"
#include "helpers/Singleton/SettingsAsset.h"

namespace quillrun {

QUILLRUN_SETTINGS_ASSET(EventWordSettings);

std::vector<char16_t> EventWord::freeLetters() {
    const std::u32string spelling = DecodeUtf8(state().word);
    // Narrows each code point to 16 bits, so words must stay within the basic multilingual plane.
    std::vector<char16_t> free(spelling.begin(), spelling.end());
    // For BOOK with O and K found, B and one O remain.
    QvListExtension::Remove(free, letters());
    return free;
}

void EventWord::DebugStartEvent() {
    if (isAvailable())
        BeginOccurrence();
}

void EventWord::SetUpOccurrence() {
    const std::vector<std::string>& words = settings().words;
    if (!words.empty())
        state().word = ToUpperCase(words[eventIndex() % words.size()]);
}

void EventWord::ResumeOccurrence() {
    if (timeIsOver() && !finished())
        Complete();
}

} // namespace quillrun
