/*
 * Keeps a fixed set of clouds moving to the right. WhenStarted spreads them over the whole width,
 * and EveryFrame moves each one and swaps it for a new cloud on the left once it has passed the
 * right end.
 */
#include "app/UI/Shell/DriftingClouds.h"

#include "app/UI/Kit/Pictures.h"
#include "engine/Core/Random.h"
#include "helpers/ScriptsExtensions/QvListExtension.h"

namespace quillrun {
namespace {

constexpr int CloudCount = 6;
constexpr float LowestY = -50;
constexpr float Spacing = 20;
constexpr float Overhang = 70;
constexpr float LongestLead = 60;
constexpr float MinSpeed = 6;
constexpr float MaxSpeed = 10;

} // namespace

void DriftingClouds::WhenStarted() {
    // The six heights run from -50 to 50 in steps of 20.
    for (int i = 0; i < CloudCount; ++i)
        _clouds.push_back(
            CreateCloud({Random::Range(-offset(), offset()), LowestY + Spacing * static_cast<float>(i)}));
}

void DriftingClouds::EveryFrame() {
    for (Cloud& cloud : _clouds) {
        const Vec2 position = cloud.node->anchoredPosition() + Vec2{cloud.speed * Time::delta(), 0};
        if (position.x <= offset()) {
            cloud.node->setAnchoredPosition(position);
        } else {
            cloud.node->Destroy();
            // Assigned in place, so the vector does not grow during the loop and the height stays
            // taken by one cloud. The random lead of up to 60 staggers the arrivals.
            cloud = CreateCloud({Random::Range(-offset() - LongestLead, -offset()), position.y});
        }
    }
}

float DriftingClouds::offset() const {
    // The overhang of 70 is more than half of the widest picture, 60.
    return node().width() / 2 + Overhang;
}

DriftingClouds::Cloud DriftingClouds::CreateCloud(Vec2 position) {
    Node& cloud = AddPicture(node(), QvListExtension::Any(_pictures));
    cloud.setAnchoredPosition(position);
    cloud.SetAsFirstSibling();
    return {cloud, Random::Range(MinSpeed, MaxSpeed)};
}

} // namespace quillrun
