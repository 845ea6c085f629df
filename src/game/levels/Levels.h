#pragma once

#include <memory>

namespace game {

class BaseLevel;

/// A new object of the class with that level number.
std::shared_ptr<BaseLevel> MakeLevel(int number);

}  // namespace game
