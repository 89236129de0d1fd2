/*
 * Each change of key, parameters, capitals or language ends in UpdateText, which fetches the text
 * anew and remembers it. That remembered copy lets a repeated request be skipped, yet still
 * restores a label whose text was set directly.
 */
#include "helpers/Localization/TextLocalizable.h"

#include "helpers/Localization/LocalizationManager.h"

namespace quillrun {

void TextLocalizable::setUpperCase(bool upperCase) {
    if (std::exchange(_upperCase, upperCase) != upperCase)
        UpdateText();
}

bool TextLocalizable::keyIsMissing() const {
    return !_key.empty() && !LocalizationManager::Instance().HasKey(_key);
}

void TextLocalizable::WhenCreated() {
    Label::WhenCreated();
    _initialized = true;
}

void TextLocalizable::WhenEnabled() {
    Label::WhenEnabled();
    Listen(LocalizationManager::OnLanguageChanged, &TextLocalizable::FollowLanguage);
    FollowLanguage();
}

void TextLocalizable::TakeIncoming(std::string_view key) {
    if (key == _key && _incoming == _params && text() == _localized)
        return;
    _key = key;
    // The old parameters move to `_incoming`, where the next Assign reuses their memory.
    std::swap(_params, _incoming);
    UpdateText();
}

void TextLocalizable::FollowLanguage() {
    const LocalizationManager& texts = LocalizationManager::Instance();
    setTypeface(texts.font());
    setRightToLeft(texts.isRtl());
    UpdateText();
}

void TextLocalizable::UpdateText() {
    // Before creation, or without a key, the label's text is left untouched; WhenEnabled calls
    // again through FollowLanguage.
    const LocalizationManager* texts =
        _initialized && !_key.empty() ? LocalizationManager::InstanceOrNull() : nullptr;
    if (!texts)
        return;
    _localized = texts->GetTextValue(_key, _params);
    // Capitals depend on the language: Turkish turns i into a dotted İ.
    if (_upperCase)
        _localized = ToUpperCase(_localized, texts->casing());
    setText(_localized);
}

} // namespace quillrun
