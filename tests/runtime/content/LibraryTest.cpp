/*
 * Checks how the library turns lines of clips and sheets of art into clips: which definition a
 * name finds, where a shape ends up, how long a picture is held, and which message a mistake
 * gives. Clips and art are added as text under a file name, and the folder in that name decides
 * which definitions are nearest.
 */
#include "runtime/RuntimeFixture.h"

namespace rt {
namespace {

using Content = RuntimeTest;

TEST(ContentErrors, NameTheFileTheLineAndTheThing) {
    // The columns are the clip text, the file and line that the message must start with, and a
    // word it must contain.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"clip main\n  ghost", "a.clips:2", "ghost"},
        {"clip main\n  empty r=ten", "a.clips:2", "ten"},
        {"clip main\n  rect 4x4 colour=red", "a.clips:2", "colour=red"},
        {"clip main\n  @ 5\n    arm: 3 r=9", "a.clips:3", "arm"},
        {"clip main\n  arm = empty\n  @ 5\n    arm: 6 r=9", "a.clips:4", "6"},
        {"clip main\n  @ 5 goto nowhere", "a.clips:2", "nowhere"},
        {"clip main\n  @ 5\n  @ 4-9", "a.clips:3", "4-9"},
        {"clip main\n  other play=jump\nclip other", "a.clips:2", "jump"},
        {"clip main\n  other\nclip other\n  main", "a.clips:4", "contains itself"},
        {"clip main : main", "a.clips:1", "itself"},
        {"clip main\n  other\nclip other icon", "a.clips:2", "icon"},
        {"clip main\nclip main", "a.clips:2", "a.clips:1"},
        {"clip main\n    empty\n  empty", "a.clips:3", "indentation"},
        {"clip main\n  @ goto 2\n  @ goto 1", "a.clips:1", "without end"},
        {"clip main\n  broken", "a.svg:2", "#lost"},
    };
    for (const auto& [text, where, thing] : cases) {
        const auto load = [clips = text] {
            // A new library for each case keeps the many definitions of main apart.
            Library library;
            // This sheet is present in all the cases but is reported only when a clip uses the
            // broken shape, so art is resolved on use and not when it is added.
            library.AddArt("a.svg", "<svg>\n<g id='broken'><use href='#lost'/></g></svg>");
            library.AddClips("a.clips", clips);
            library.Make("main");
        };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(
                              testing::AllOf(testing::StartsWith(where), testing::HasSubstr(thing))))
            << text;
    }
}

TEST_F(Content, NamesAreFoundNearestFirstAndArgumentsWhereTheyWereGiven) {
    Library& library = runtime.GetLibrary();
    // Here own is resolved beside its own definition and finds the 1x1 mark, while $icon is
    // whatever the user of sign passes in.
    library.AddClips("common/a.clips", "clip mark\n  rect 1x1\nclip sign icon\n  own = mark\n  given = $icon");
    // The argument mark is looked up where it was written, in this folder, so both given and extra
    // are 2 wide.
    library.AddClips("one/a.clips", "clip mark\n  rect 2x2\nclip twin\nclip first : sign icon=mark\n  extra = mark");
    // A child of the same name replaces the inherited one and keeps its place as the first child.
    // With this file twin exists in two folders, and a request that comes from neither cannot
    // choose between them.
    library.AddClips("two/a.clips", "clip twin\nclip second : sign icon=one/mark\n  own = rect 5x5");
    const ClipRef first = MakeClip("first"), second = MakeClip("second");
    EXPECT_EQ(first->Child("own")->Width(), 1);
    EXPECT_EQ(first->Child("given")->Width(), 2);
    EXPECT_EQ(first->Child("extra")->Width(), 2);
    EXPECT_EQ(second->Children().front()->Width(), 5);
    EXPECT_THROW(MakeClip("twin"), ContentError);
}

TEST_F(Content, ShapesBorrowFromOtherSheetsAndIgnoreTheirPlaceOnTheirOwn) {
    runtime.GetLibrary().AddArt(
        "common/a.svg", R"svg(<svg><rect id="bit" transform="translate(500 0)" width="10" height="20"/></svg>)svg");
    runtime.GetLibrary().AddArt("one/a.svg", R"svg(<svg><defs><rect id="bit" width="1" height="1"/></defs>
        <g id="both" transform="translate(90 90)"><use href="#bit"/><use href="../common/a.svg#bit" x="30"/></g></svg>)svg");
    // The shifts by 500 and 90 do not count. The sheet's own 1x1 bit is at the origin, and the
    // borrowed 10x20 one is moved to x=30, so the bounds reach 30 + 10 = 40 and 20.
    EXPECT_EQ(MakeClip("both")->Bounds(), (Rect{0, 0, 40, 20}));
}

TEST_F(Content, WhatNothingUsesIsForgottenAndWhatIsUsedOrKeptStays) {
    Library& library = runtime.GetLibrary();
    library.AddArt("a.svg", R"svg(<svg><rect id="dot" width="2" height="2"/><rect id="bar" width="9" height="1"/>
        <rect id="sign" width="4" height="4"/></svg>)svg");
    library.AddClips("a.clips", "clip scene\n  spot = group\n    dot\nclip other\n  bar\nclip menu\n  sign");
    // Goes down through the first children until a clip has a picture, so there must be one on
    // that way. The weak pointer lets the test watch the picture without keeping it in use.
    const auto pictureOf = [](const ClipRef& clip) {
        const ClipRef* found = &clip;
        while (!(*found)->GetPicture()) found = &(*found)->Children().front();
        return std::weak_ptr<const Picture>((*found)->GetPicture());
    };
    ClipRef scene = MakeClip("scene");
    // The clip of other is a temporary, so its picture is unused straight after this line, while
    // scene goes on holding its own.
    const auto dot = pictureOf(scene), bar = pictureOf(MakeClip("other"));
    library.Keep("menu");
    const auto sign = pictureOf(MakeClip("menu"));

    library.ForgetUnused();
    EXPECT_FALSE(dot.expired()) << "a clip still shows it";
    EXPECT_TRUE(bar.expired());
    EXPECT_FALSE(sign.expired()) << "it is kept";
    EXPECT_EQ(pictureOf(MakeClip("scene")).lock(), dot.lock()) << "a second clip shares the first one's";

    // Dropping the clip makes its picture unused; the kept one does not need a clip to stay.
    scene.reset();
    library.ForgetUnused();
    EXPECT_TRUE(dot.expired());
    EXPECT_FALSE(sign.expired());
    EXPECT_EQ(MakeClip("other")->Width(), 9) << "what was forgotten is worked out again";
}

}  // namespace
}  // namespace rt
