#pragma once

#include "app/UI/Kit/Widget.h"

namespace quillrun {

class Image;
class TextLocalizable;

/// One day of the gems seeker: its number, and its gems until they are claimed. A day that has not come is
/// locked.
class CellEventGemsStage final : public Component {
public:
    enum class State { Locked, Disabled, Enabled, Completed, Claimed };

    struct View {
        Ref<Image> background;
        Ref<Image> dayBackground;
        Ref<TextLocalizable> day;
        Ref<Image> lock;
        Ref<Image> gem;
        Ref<TextLocalizable> gems;
        Ref<Image> check;
        /// Joins the day badge to the one of the day before, below.
        Ref<Image> line;
    };

    explicit CellEventGemsStage(View view) : _view(view) {}

    void UpdateState(int index, State state, int gems);
    void UpdateState(State state);

    State state() const { return _state; }
    int dayIndex() const { return _index; }
    int gemsCount() const { return _gemsCount; }
    Image& gem() const { return *_view.gem; }
    Image& check() const { return *_view.check; }

private:
    View _view;
    State _state = State::Locked;
    int _index = 0;
    int _gemsCount = 0;
};

/// Named "Day".
Widget<CellEventGemsStage> AddGemsStageCell(Node& list);

} // namespace quillrun
