#pragma once

#include "game/Types.h"
#include "game/world/ActiveObject.h"

namespace game {

/// A crank or a lever: while it follows, the clip turns so that its x axis points at the pointer. Angles are degrees.
class RotatingElement final : public ActiveObject {
public:
    explicit RotatingElement(ClipRef sprite)
        : _sprite(std::move(sprite)), _currentAngle(_sprite->Rotation()), _oldAngle(_currentAngle) {}

    bool updateElement() const { return _updateElement; }
    /// Starts or stops following. The centre is where the clip's origin is when it starts.
    void updateElement(bool follow);

    void Update(double dt) override;
    /// Of the last update; positive when the pointer went anticlockwise.
    double GetAngleChange() const { return _lastAngleChange; }
    void SetMinMaxAngle(double min, double max);
    void SetAngle(double angle) { _currentAngle = angle; }
    double GetAngle() const { return _currentAngle; }
    void Destroy() override;

    bool limitedAngles = false;

private:
    bool _updateElement = false;
    ClipRef _sprite;
    double _lastAngleChange = 0;
    double _currentAngle;
    Vec2 _centrePoint;
    double _oldAngle;
    double _minAngle = 0;
    double _maxAngle = 0;
};

}  // namespace game
