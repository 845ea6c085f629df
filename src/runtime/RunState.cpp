/*
 * Keeps the list of joined classes and runs their resets in the order of joining.
 */
#include "runtime/RunState.h"

namespace rt {

std::vector<RunState*>& RunState::All() {
    static std::vector<RunState*> all;
    return all;
}

void RunState::ResetAll() {
    for (const RunState* state : All()) {
        for (const auto& reset : state->m_resets) reset();
    }
}

}  // namespace rt
