#pragma once

#include "core/Constants/PhysicsLayer.h"
#include "core/Constants/SortingLayer.h"
#include "core/Constants/Tags.h"
#include "core/Gameplay/RunMaterials.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Scene/Node.h"

namespace quillrun {

/// Gives a node its tag, its layer and a square box.
BoxCollider& AddBody(Node& node, std::string_view tag, int physicsLayer, float side, LayerMask senses = 0);

/// Shows the first frame of a picture on a node; an empty name shows nothing yet.
SpriteRenderer& AddSprite(Node& node, std::string_view picture, SortingLayer layer,
                          const Material& material = {});

/// A child of `parent` at a local position.
Node& AddPart(Node& parent, std::string name, Vec2 localPosition = {});

} // namespace quillrun
