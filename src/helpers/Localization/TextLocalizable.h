#pragma once

#include "engine/UI/Label.h"
#include "helpers/Localization/TextParams.h"

namespace quillrun {

/// A label that shows a key of the text table, in capitals unless told otherwise. It follows the current
/// language: its text, its font, and a left alignment that turns right for Arabic. Without a key it is a
/// plain label.
///
///     node.Add<TextLocalizable>("str.stageValue", 12);
///     label.SetLocalizableKeyAndParams("str.time.hm", hours, minutes);
///
/// Setting the key and parameters that it already shows costs a comparison.
class TextLocalizable : public Label {
public:
    TextLocalizable() = default;
    template <class... Values>
    explicit TextLocalizable(std::string_view key, const Values&... values) : _key(key), _params(values...) {}

    const std::string& localizableKey() const { return _key; }
    /// Keeps the parameters. An empty key leaves the text as it is, to be set directly.
    void setLocalizableKey(std::string_view key) { SetLocalizableKeyAndParams(key, _params); }

    const TextParams& parameters() const { return _params; }
    template <class... Values>
    void SetParams(const Values&... values) {
        SetLocalizableKeyAndParams(_key, values...);
    }
    template <class... Values>
    void SetLocalizableKeyAndParams(std::string_view key, const Values&... values) {
        _incoming.Assign(values...);
        TakeIncoming(key);
    }

    bool upperCase() const { return _upperCase; }
    void setUpperCase(bool upperCase);

    /// The size from which every text starts before it shrinks to fit.
    void UpdateDefaultFontSize(int size) { setFontSize(size); }

    /// Whether it has a key that the table lacks.
    bool keyIsMissing() const;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;

private:
    void TakeIncoming(std::string_view key);
    void FollowLanguage();
    void UpdateText();

    std::string _key;
    TextParams _params;
    /// Where new parameters wait to be compared with the present ones.
    TextParams _incoming;
    /// What the key last gave; the label's text differs when somebody has set it directly.
    std::string _localized;
    bool _upperCase = true;
    bool _initialized = false;
};

} // namespace quillrun
