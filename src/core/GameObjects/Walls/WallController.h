#pragma once

#include "core/Constants/Tags.h"
#include "core/GameObjects/GameSuperObject.h"
#include "core/GameObjects/Walls/WallNeighbours.h"
#include "core/Gameplay/RunMaterials.h"
#include "engine/Render/Sprite.h"

namespace quillrun {

class Backing;
class SpriteRenderer;

/// One solid tile, drawn as four quarters that are chosen from its neighbours, so that single tiles read as
/// one rock.
class WallController : public GameSuperObject {
public:
    /// Makes the node of this controller a wall of a set under run/walls/. For templates.
    WallController& Build(Node& root, std::string_view set, const Material& material,
                          std::string_view tag = Tags::Wall);

    const WallNeighbours& neighbours() const { return _neighbours; }
    /// Takes effect at the next Reset.
    void setNeighbours(const WallNeighbours& neighbours) { _neighbours = neighbours; }
    /// Flashes the wall, as a warning that a snake is about to leave it.
    void setSnakeExit(bool snakeExit);
    /// A hidden wall is solid all the same.
    void setVisible(bool visible);

protected:
    void OnAwake() override;
    void OnReset() override;

private:
    struct Quarter {
        /// Which way it lies from the centre.
        Vec2i side;
        Ref<SpriteRenderer> renderer;
        const std::vector<Sprite>* corner = nullptr;
        const std::vector<Sprite>* inner = nullptr;
        const std::vector<Sprite>* verticalEdge = nullptr;
        const std::vector<Sprite>* horizontalEdge = nullptr;
        /// An inner corner that joins plain walls takes their colours, whatever this wall is.
        bool joinsWalls = false;
    };

    void ChoosePiece(Quarter& quarter) const;
    void UpdateMaterial(const Material& material);

    std::array<Quarter, 4> _quarters;
    Ref<Backing> _backing;
    Material _materialDefault;
    WallNeighbours _neighbours;
};

inline constexpr int WallSetCount = 6;
inline constexpr int BonusWallSet = -1;

/// The plain wall of a set; that of the bonus zones for an index that is no set's.
const Prefab<WallController>& WallPrefab(int wallsIndex);
/// Walls that kill.
extern const Prefab<WallController> SpikesPrefab;
extern const Prefab<WallController> BonusWheelsPrefab;

} // namespace quillrun
