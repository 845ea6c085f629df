#pragma once

#include <stdexcept>
#include <utility>

namespace game {

/// A base for a manager of which only one may exist at a time.
template <class Manager>
class SingleInstance {
public:
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    SingleInstance() {
        if (std::exchange(s_exists, true)) throw std::logic_error("Хватит и одного экземпляра этого класса:)");
    }
    ~SingleInstance() { s_exists = false; }

private:
    static inline bool s_exists = false;
};

}  // namespace game
