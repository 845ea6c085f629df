#pragma once

namespace game {

/// Something that a level updates every frame.
class ActiveObject {
public:
    virtual ~ActiveObject() = default;
    virtual void Update(double dt) = 0;
    virtual void Destroy() = 0;
};

}  // namespace game
