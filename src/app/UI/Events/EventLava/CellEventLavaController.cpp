/*
 * Switches a tower floor between dry and sunken and fills in its grave count. The grave node's
 * active flag is the only record of that state, so underLava() reads back what setUnderLava()
 * wrote.
 */
#include "app/UI/Events/EventLava/CellEventLavaController.h"

#include "engine/UI/Image.h"
#include "helpers/Localization/TextLocalizable.h"
#include "helpers/Settings/GameSettings.h"

namespace quillrun {

Node& CellEventLavaController::platform() const {
    return _view.platform->node();
}

void CellEventLavaController::setGravesValue(int count) {
    _view.gravesCount->setText(std::to_string(count));
}

bool CellEventLavaController::underLava() const {
    return _view.grave->activeSelf();
}

void CellEventLavaController::setUnderLava(bool under) {
    _view.grave->SetActive(under);
    _view.platform->setColor(under ? Color::Black() : GameSettings::purpleColor());
}

} // namespace quillrun
