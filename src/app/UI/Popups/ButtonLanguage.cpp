#include "app/UI/Popups/ButtonLanguage.h"

#include "engine/Text/Utf8.h"
#include "helpers/Localization/LanguageName.h"
#include "helpers/Localization/LocalizationSettings.h"

namespace quillrun {

void ButtonLanguage::setLanguage(std::string language) {
    _language = std::move(language);
    node().setName(_language);
    _label->setTypeface(LocalizationSettings::Font(_language));
    _label->setText(ToUpperCase(LanguageName::LocalizedName(_language)));
}

void ButtonLanguage::setSelected(bool selected) {
    _selectionMark->SetActive(selected);
    _label->setColor(selected ? Palette::Yellow : Palette::Paper);
    setState(selected ? ButtonExtState::Selected : ButtonExtState::Normal);
    setPriority(selected ? 1 : 0);
}

} // namespace quillrun
