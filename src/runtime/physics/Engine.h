#pragma once

// The physics library, for this folder's source files only. The layer reaches into its structures where the library
// has no call for the job: motion locks, and joints of our own.

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include "runtime/Geometry.h"

extern "C" void cpConstraintInit(cpConstraint* constraint, const cpConstraintClass* kind, cpBody* a, cpBody* b);

namespace rt {

inline cpVect ToEngine(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromEngine(cpVect v) { return {v.x, v.y}; }

}  // namespace rt
