/*
 * Holds the table and the current language, and turns a key into text in steps: look up, fall
 * back, fill the placeholders, shape. Initialize must come first, since SetLanguage and
 * GetTextValue log an error and answer an empty text without it. A change of language updates the
 * stored language and font and then raises OnLanguageChanged, on which labels fetch their texts
 * again.
 */
#include "helpers/Localization/LocalizationManager.h"

#include "engine/Storage/Resources.h"
#include "engine/Text/ArabicShaper.h"
#include "helpers/Localization/LocalizationSettings.h"
#include "helpers/Logs/Log.h"

namespace quillrun {
namespace {

std::string_view RussianPluralSuffix(int number) {
    const int lastTwoDigits = number % 100;
    const int lastDigit = number % 10;
    // The teens are tested first because their last digit would mislead: 11 gives ".5" though 21
    // gives ".1", and 112 gives ".5" though 22 gives ".2".
    if (lastTwoDigits >= 10 && lastTwoDigits <= 20)
        return ".5";
    if (lastDigit == 1)
        return ".1";
    return lastDigit >= 2 && lastDigit <= 4 ? ".2" : ".5";
}

} // namespace

void LocalizationManager::Initialize(std::string_view language) {
    if (!_isInitialized)
        Initialize(language, ReadLocalisations());
}

void LocalizationManager::Initialize(std::string_view language, TextTable table) {
    // The flag is set before SetLanguage runs, which would otherwise refuse to work.
    if (std::exchange(_isInitialized, true))
        return;
    _table = std::move(table);
    SetLanguage(language);
}

TextTable LocalizationManager::ReadLocalisations() {
    return TextTable(Resources::current().Read(LocalizationSettings::localizationFile()));
}

std::string LocalizationManager::SetLanguage(std::string_view language) {
    if (!_isInitialized) {
        Log::Error("[LocalizationManager] not initialized");
        return {};
    }
    // The comparison is exact and the table's names are in lower case, so "English" counts as
    // unknown and leads to the default language.
    const bool known = !IsBlank(language) && std::ranges::count(languages(), language) > 0;
    std::string chosen = known ? std::string(language) : defaultLanguage();
    // The language starts as "undefined", so the first choice from a table with languages raises
    // the event too; choosing the same one again does not.
    if (chosen != _language) {
        _language = std::move(chosen);
        _font = LocalizationSettings::Font(_language);
        // Raised last, because listeners read the new language and font from here.
        OnLanguageChanged.Raise();
    }
    return _language;
}

std::string LocalizationManager::GetTextValue(std::string_view key) const {
    if (!_isInitialized) {
        Log::Error("[LocalizationManager] Not Initialized");
        return {};
    }
    if (!HasKey(key)) {
        Log::Error(fmt::format("[LocalizationManager] No localization key found: {}", key));
        return {};
    }
    const std::string_view text = _table.Text(key, _language);
    // A cell of mere spaces counts as untranslated. The fallback may itself be blank.
    return std::string(IsBlank(text) ? _table.Text(key, defaultLanguage()) : text);
}

std::string LocalizationManager::GetTextValue(std::string_view key, const TextParams& args) const {
    // Values go in before shaping, so that they are shaped together with the text around them.
    const std::string text = args.Format(GetTextValue(key));
    return isRtl() ? ArabicShaper::Shape(text, {}) : text;
}

std::string LocalizationManager::GetKeyWithPrefixForNumber(std::string_view keyPrefix, int number) const {
    std::string key(keyPrefix);
    if (_language == LanguageName::Russian)
        return key.append(RussianPluralSuffix(number));
    return key.append(number == 1 ? ".1" : ".2");
}

std::string LocalizationManager::currentLanguageLocalizedName() const {
    return LanguageName::LocalizedName(_language);
}

std::string LocalizationManager::defaultLanguage() const {
    return languages().empty() ? Undefined : languages().front();
}

bool LocalizationManager::isRtl() const {
    return _language == LanguageName::Arabic;
}

Casing LocalizationManager::casing() const {
    return _language == LanguageName::Turkish ? Casing::Turkish : Casing::Common;
}

} // namespace quillrun
