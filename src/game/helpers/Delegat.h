#pragma once

#include <functional>

namespace game {

struct Delegat {
    /// A closure that calls `function` with its own arguments and then the bound ones.
    template <class Function, class... Bound>
    static auto Create(Function function, Bound... bound) {
        return [=
        ]<class... Own>(Own && ... own) requires std::is_invocable_v<const Function&, Own..., const Bound&...> {
            std::invoke(function, std::forward<Own>(own)..., bound...);
        };
    }
};

}  // namespace game
