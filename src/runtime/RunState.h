#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace rt {

/// The class-wide fields of a class that last one run of the app, as a thread_local value lasts one thread. A class
/// joins right below the fields:
///
///     static inline int m_count = 0;
///     static inline std::vector<ClipRef> m_clips;
///     static inline const rt::RunState s_runState{m_count, m_clips};
///
/// and every run then begins with the values that the fields had when it joined, which are the declared ones. The app
/// calls `ResetAll` as it starts and as it ends, so that no run sees what an earlier one left, and nothing is left.
///
/// A field that only tells whether an instance lives, set by that instance's constructor and cleared by its
/// destructor, needs none of this.
class RunState {
public:
    template <class... Fields>
    explicit RunState(Fields&... fields) : m_resets{ResetOf(fields)...} {
        All().push_back(this);
    }
    ~RunState() { std::erase(All(), this); }
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    /// Gives every field of every class that joined the value that it began with, and lets go of the one it had.
    static void ResetAll();

private:
    /// Made by the first class that joins, so it outlasts them all.
    static std::vector<RunState*>& All();

    template <class T>
    static std::function<void()> ResetOf(T& field) {
        if constexpr (std::is_copy_assignable_v<T>) {
            return [&field, first = field] { field = first; };
        } else if constexpr (std::is_move_assignable_v<T>) {
            return [&field] { field = T(); };
        } else {
            return [&field] {
                std::destroy_at(&field);
                std::construct_at(&field);
            };
        }
    }

    std::vector<std::function<void()>> m_resets;
};

}  // namespace rt
