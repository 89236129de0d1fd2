/*
 * Manages two trails with different lives. The particles are made once, by Wear, and are only
 * played and stopped afterwards; the stroke is spawned by Attach for a dash and given up by Detach
 * or Remove. Between those calls Lengthen and setLengthMax shape it, and without a stroke they do
 * nothing.
 */
#include "core/GameObjects/Player/PlayerTrail.h"

#include "core/Constants/SortingLayer.h"
#include "core/GameObjects/Player/PlayerTrailController.h"
#include "core/Masks/MaskData.h"
#include "engine/Render/ParticleSystem.h"

namespace quillrun {

void PlayerTrail::Wear(const MaskData* mask) {
    _mask = mask;
    if (!mask || mask->trailParticles.empty())
        return;
    _particles = node()
                     .AddChild("trail particles")
                     .Add<ParticleSystem>(
                         ParticleSettings{.playWhenEnabled = false,
                                          .looping = true,
                                          .ratePerUnit = 14,
                                          .space = ParticleSpace::World,
                                          .area = {TileHalfSize, TileHalfSize},
                                          .speed = {0.03f, 0.15f},
                                          .lifetime = {0.25f, 0.5f},
                                          .frames = mask->trailParticles,
                                          .colorOverLifetime = {mask->mainColor(), mask->mainColor()}});
    _particles->setSortingLayer(SortingLayer::Trail);
}

void PlayerTrail::Attach() {
    if (_particles) {
        _particles->Clear();
        _particles->Play();
    }
    // A stroke still held is kept, so attaching again only restarts the particles.
    if (_stroke || !_mask)
        return;
    _stroke = PlayerTrailPrefab.Spawn(node());
    _stroke->Dress(_mask->customTrail, _mask->mainColor());
}

void PlayerTrail::Detach() {
    if (_particles)
        _particles->Stop();
    // The reference is given up even if the stroke is already removed, so the next Attach can
    // spawn a new one.
    if (const Ref<PlayerTrailController> stroke = std::exchange(_stroke, nullptr);
        stroke && !stroke->removed()) {
        // Under the hero's parent it no longer follows the hero while it shrinks.
        stroke->node().SetParent(node().parent());
        stroke->Detach();
    }
}

void PlayerTrail::Remove() {
    if (const Ref<PlayerTrailController> stroke = std::exchange(_stroke, nullptr))
        stroke->RemoveWithEffect(false);
}

void PlayerTrail::Lengthen(float length) {
    if (_stroke)
        _stroke->setLength(_stroke->length() + length);
}

void PlayerTrail::setLengthMax(float length) {
    if (_stroke)
        _stroke->setLengthMax(length);
}

} // namespace quillrun
