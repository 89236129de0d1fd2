#include "app/UI/Kit/Effects/Shine.h"

namespace quillrun {
namespace {

constexpr float RestSeconds = 2;
constexpr float SweepSeconds = 0.5f;

} // namespace

void Shine::EveryFrame() {
    _age = std::fmod(_age + Time::delta(), RestSeconds + SweepSeconds);
    _streak->SetActive(_age > RestSeconds);
    const float reach = (node().width() + _streak->width()) / 2;
    _streak->setAnchoredX(std::round(LerpClamped(-reach, reach, (_age - RestSeconds) / SweepSeconds)));
}

} // namespace quillrun
