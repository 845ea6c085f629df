#include <gmock/gmock.h>

#include <memory>

#include "runtime/RunState.h"

namespace rt {
namespace {

/// A value that can be neither copied nor moved, as a scope of listeners.
struct Pinned {
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
    ~Pinned() { ++s_gone; }

    static inline int s_gone = 0;
    int value = 0;
};

struct Fields {
    static inline int count = 3;
    static inline std::vector<std::string> names{"first"};
    static inline std::unique_ptr<int> owned;
    static inline Pinned pinned;
    static inline const RunState s_runState{count, names, owned, pinned};
};

TEST(RunState, EveryRunBeginsWithTheDeclaredValuesAndLetsGoOfTheLastOnes) {
    Fields::count = 7;
    Fields::names.emplace_back("second");
    Fields::owned = std::make_unique<int>(1);
    Fields::pinned.value = 5;
    const int gone = Pinned::s_gone;

    RunState::ResetAll();
    EXPECT_EQ(Fields::count, 3);
    EXPECT_THAT(Fields::names, testing::ElementsAre("first"));
    EXPECT_EQ(Fields::owned, nullptr);
    EXPECT_EQ(Fields::pinned.value, 0);
    EXPECT_EQ(Pinned::s_gone, gone + 1);

    Fields::count = 8;
    RunState::ResetAll();
    EXPECT_EQ(Fields::count, 3);
}

TEST(RunState, OneThatHasGoneResetsNothing) {
    {
        int local = 1;
        const RunState state{local};
        local = 2;
        RunState::ResetAll();
        EXPECT_EQ(local, 1);
    }
    // The address sanitizer would see a write to the field that has gone.
    RunState::ResetAll();
    EXPECT_EQ(Fields::count, 3);
}

}  // namespace
}  // namespace rt
