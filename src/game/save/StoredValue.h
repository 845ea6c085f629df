#pragma once

#include <algorithm>
#include <limits>

#include "runtime/content/Source.h"
#include "runtime/system/Store.h"

namespace game {

/// Whatever a store holds under the key, as an integer: 0 when it is missing or no number.
inline int StoredInteger(const nlohmann::json& data, const char* key) {
    const nlohmann::json value = data.value(key, nlohmann::json());
    const double number = value.is_number()   ? value.get<double>()
                          : value.is_string() ? rt::ParseNumber(value.get<std::string>()).value_or(0)
                                              : 0;
    constexpr double kLimit = std::numeric_limits<int>::max() - 1;
    return static_cast<int>(std::clamp(number, -kLimit, kLimit));
}

}  // namespace game
