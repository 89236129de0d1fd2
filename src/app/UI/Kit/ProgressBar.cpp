/*
 * Builds a bar from a track, a fill and two copies of its text, and keeps the copies alike by
 * writing each change to both.
 */
#include "app/UI/Kit/ProgressBar.h"

#include "app/UI/Kit/Pictures.h"
#include "app/UI/Kit/Texts.h"
#include "engine/UI/RectClip.h"

namespace quillrun {
namespace {

constexpr float BarHeight = 14;
constexpr float SlimHeight = 8;
constexpr float TrackRim = 2;

} // namespace

void ProgressBar::Show(int value, int target) {
    // 3 of 10 fills 0.3 of the bar; a target of 0 or less counts as reached, which also avoids
    // dividing by zero.
    setFillAmount(target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 1);
    SetParams({value, target});
}

void ProgressBar::SetText(std::string_view key, const TextParams& values) {
    _view.front->SetLocalizableKeyAndParams(key, values);
    _view.back->SetLocalizableKeyAndParams(key, values);
}

Widget<ProgressBar> AddBar(Node& parent, std::string_view key) {
    Node& track =
        AddFrame(parent, "ui/frames/track").Named("Bar").Height(key.empty() ? SlimHeight : BarHeight);
    Placement::Span(track);
    const auto back = AddText(track, key, {0, 0}).Named("Back").Fill(TrackRim);
    const auto fill = AddFrame(track, "ui/frames/fill").Fill(TrackRim).Tint(Palette::Yellow);
    fill->setFillAmount(0);
    fill.Mirrored(RtlMirror::Aspect::Fill).node().Add<RectClip>();
    // The fill is already inset by TrackRim, so Front needs no margin to lie exactly over Back.
    const auto front = AddText(fill, key, {0, 0}).Named("Front").Fill().Tint(Look::Ink);
    return track.Add<ProgressBar>(ProgressBar::View{fill, back, front});
}

} // namespace quillrun
