#pragma once

#include "game/helpers/SingleInstance.h"
#include "game/world/Descriptors.h"

namespace game {

/// Makes each listed body one more shape of the target, and removes it. All the work is done on construction.
class BodyCombiner {
public:
    explicit BodyCombiner(const DBodiesCombiner& descriptor) : m_descriptor(descriptor) { Create(); }

private:
    void Create();

    const DBodiesCombiner& m_descriptor;
};

class BodyCombinerManger : SingleInstance<BodyCombinerManger> {
public:
    static void AddBodyCombiner(const std::shared_ptr<DBodiesCombiner>& descriptor) {
        const BodyCombiner combiner(*descriptor);
    }
    /// Carries out the combiner descriptors among the clip's children. Their bodies must exist.
    static void InitCombinerInMovieClip(const ClipRef& clip);
};

}  // namespace game
