/*
 * Recolours the shared materials in place. Update, Freeze and Reset only choose the colours, and
 * Paint writes them. The three flashing materials are set up once in the constructor and are not
 * repainted.
 */
#include "core/Gameplay/RunMaterials.h"

#include "core/Constants/GameplayConstants.h"
#include "engine/Engine.h"

namespace quillrun {

namespace {

constexpr float FlashSeconds = 0.06f;

} // namespace

const RunMaterials& RunMaterials::current() {
    return Engine::Local<RunMaterials>();
}

RunMaterials::RunMaterials() {
    const GameplayConstants& constants = GameplayConstants::Instance();
    activated = Material::Blink({Color::White(), constants.yellowColor}, FlashSeconds);
    enemiesActivated = Material::Blink({Color::White(), constants.greenColor}, FlashSeconds);
    // A copy, so that the white inks set next do not reach enemiesActivated.
    wallsActivated = enemiesActivated.Copy();
    wallsActivated.SetColor(Material::FirstInk, Color::White());
    wallsActivated.SetColor(Material::SecondInk, Color::White());
    // Gives the plain materials their first colours, so they have some before any run calls
    // Update.
    Reset();
}

void RunMaterials::Update(const ColorPair& wallColors) const {
    Paint(wallColors, GameplayConstants::Instance().greenColor);
}

void RunMaterials::Freeze() const {
    const Color frost = GameplayConstants::Instance().freezeColor;
    // Walls and hazards turn the same colour, which stays until the next Update or Reset.
    Paint({frost, frost}, frost);
}

void RunMaterials::Reset() const {
    const Color purple = GameplayConstants::Instance().purpleColor;
    Update({purple, purple});
}

void RunMaterials::Paint(const ColorPair& wallColors, Color danger) const {
    // All five take the first wall colour. The enemies are not among them, as they get only the
    // danger tint.
    for (const Material* material : {&lava, &dots, &walls, &saw, &spikes})
        material->SetColor(Material::FirstInk, wallColors.first);
    walls.SetColor(Material::SecondInk, wallColors.second);
    spikes.SetColor(Material::SecondInk, danger);
    enemies.SetColor(Material::Tint, danger);
}

} // namespace quillrun
