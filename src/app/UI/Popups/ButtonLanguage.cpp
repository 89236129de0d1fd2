#include "app/UI/Popups/ButtonLanguage.h"

#include "engine/Text/Utf8.h"
#include "helpers/Localization/LanguageName.h"
#include "helpers/Localization/LocalizationSettings.h"

namespace quillrun {

void ButtonLanguage::setLanguage(std::string language) {
    _language = std::move(language);
    node().setName(_language);
    _label->setTypeface(LocalizationSettings::Font(_language));
    // A cell of the picker holds no country mark at the size of the other names, so that each name is drawn
    // at one size; the settings button, which is wider, shows the mark.
    _label->setText(LanguageName::WithoutCountry(ToUpperCase(LanguageName::LocalizedName(_language))));
}

void ButtonLanguage::setSelected(bool selected) {
    _selectionMark->SetActive(selected);
    _label->setColor(selected ? Palette::Yellow : Palette::Paper);
    setState(selected ? ButtonExtState::Selected : ButtonExtState::Normal);
    setPriority(selected ? 1 : 0);
}

} // namespace quillrun
