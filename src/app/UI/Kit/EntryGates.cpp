#include "app/UI/Kit/EntryGates.h"

#include "app/UI/Kit/Containers.h"
#include "app/UI/Kit/Pictures.h"

namespace quillrun {
namespace {

/// From the middle of the entry tile, on which the camera starts.
constexpr float ArchRise = 6;
constexpr Vec2 TorchPlace{14, 8.5f};

} // namespace

Widget<CanvasGroup> AddEntryGates(Node& parent) {
    const Widget<> gates = AddBox(parent).Named("Gates").Pin(At::Center);
    AddPicture(gates, "run/scenery/gates").Named("Arch").Pin(At::Center, 0, ArchRise);
    for (const float side : {-1.0f, 1.0f})
        AddFlipBook(gates, "run/scenery/torch").Pin(At::Center, side * TorchPlace.x, TorchPlace.y);
    return gates->Add<CanvasGroup>(1.0f);
}

} // namespace quillrun
