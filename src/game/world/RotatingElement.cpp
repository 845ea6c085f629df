/*
 * Turns a clip by the pointer's movement around it: starting to follow fixes the centre, and each
 * update adds the angle gained since the last one, within limits if set.
 */
#include "game/world/RotatingElement.h"

#include "game/frame/Input.h"
#include "game/helpers/HelperMath.h"
#include "game/helpers/HelperMovieClip.h"

namespace game {

void RotatingElement::updateElement(bool follow) {
    _updateElement = follow && _sprite;
    if (_updateElement) _centrePoint = _sprite->LocalToStage();
}

void RotatingElement::Update(double) {
    if (!_updateElement) return;
    double change = _oldAngle - HelperMath::RadiansToDegrees((Input::Mouse() - _centrePoint).Angle());
    // Takes the short way round: from 170 to a pointer at -170 the change is 340, which becomes
    // -20, and the angle goes on to 190.
    if (std::abs(change) > 180) change -= std::copysign(360, change);
    _currentAngle -= change;
    if (limitedAngles) _currentAngle = std::clamp(_currentAngle, _minAngle, _maxAngle);
    _oldAngle = _currentAngle;
    _sprite->SetRotation(_currentAngle);
    _lastAngleChange = change;
}

void RotatingElement::SetMinMaxAngle(double min, double max) {
    limitedAngles = true;
    _minAngle = min;
    _maxAngle = max;
}

void RotatingElement::Destroy() {
    HelperMovieClip::StopAndRemoveMovieClip(_sprite, true);
    _updateElement = false;
    _sprite.reset();
}

}  // namespace game
