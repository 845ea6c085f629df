#pragma once

#include "runtime/physics/Engine.h"

namespace rt {

class Space;

/// What happens where two shapes meet: filters, sensors, fluids, friction and bounce.
struct ContactRules {
    static void Install(Space& space);

private:
    static cpBool BeforeSolving(cpArbiter* arbiter, cpSpace* engine, cpDataPointer space);
    static void AfterSolving(cpArbiter* arbiter, cpSpace* engine, cpDataPointer space);
};

}  // namespace rt
