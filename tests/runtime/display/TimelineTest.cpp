/*
 * Builds small clips from text, moves them by ticks or jumps, and checks the frames, children and
 * script order that result. Show yields a clip that Run then plays, so a check made before the
 * next Run sees only what a call did at once. Frame blocks follow one another, and a block without
 * a number lasts one frame. A new clip stands on frame 1, and its first tick takes it to frame 2.
 */
#include "runtime/RuntimeFixture.h"

namespace rt {
namespace {

using Timeline = RuntimeTest;

TEST_F(Timeline, PlaysLoopsAndClamps) {
    // Frames 1 and 2 are "first", 3 and 4 "second": three ticks lead to 4, and a fourth wraps to
    // 1.
    const ClipRef clip = Show("clip main\n  @first 2\n  @second 2");
    Run(3);
    EXPECT_EQ(clip->CurrentFrame(), 4);
    EXPECT_EQ(clip->CurrentLabel(), "second");
    Run(1);
    EXPECT_EQ(clip->CurrentFrame(), 1);

    clip->PrevFrame();
    EXPECT_EQ(clip->CurrentFrame(), 1);
    // 99 is cut to the last frame, 4; the clip is stopped there, so neither the step nor the ticks
    // wrap it.
    clip->GotoAndStop(99);
    clip->NextFrame();
    Run(2);
    EXPECT_EQ(clip->CurrentFrame(), 4);
    EXPECT_THROW(clip->GotoAndPlay("third"), ContentError);
}

TEST_F(Timeline, FirstFrameActsAtOnceSoThatTheCallerHasTheLastWord) {
    const ClipRef clip = Show("clip main\n  @ hide stop\n  @ 3");
    EXPECT_FALSE(clip->Visible());
    // The clip has stopped on frame 1, so its hide must not run again and undo this.
    clip->SetVisible(true);
    Run(3);
    EXPECT_TRUE(clip->Visible());
    EXPECT_EQ(clip->CurrentFrame(), 1);
}

TEST_F(Timeline, AJumpBuildsItsFrameAndRunsItsScriptAtOnce) {
    const ClipRef clip =
        Show("clip main\n  low = empty\n  late = empty off\n  high = empty\n  @ stop\n  @there 2\n    late: on");
    scope.OnFrame(clip, 2, Note("replaced"));
    // Children stand in the order they are declared: late appears only on frame 2, yet takes index
    // 1, between low and high.
    scope.OnFrame(clip, 2, [&] { log = clip->Children().at(1)->Name(); });
    clip->GotoAndStop("there");
    EXPECT_EQ(log, "late");
    clip->GotoAndStop(1);
    EXPECT_EQ(clip->Find("late"), nullptr);
}

TEST_F(Timeline, AChildKeepsWhatCodeSetAndIsFoundWhereverItIsMoved) {
    const ClipRef clip = Show("clip main\n  dot = empty\n  @ 11\n    dot: end 100,50 linear");
    const ClipRef dot = clip->Child("dot");
    dot->SetY(7);
    // Frame 6 is halfway to frame 11: x follows the timeline to 50, while y, which would be 25,
    // keeps the 7.
    Run(5);
    EXPECT_EQ(dot->Position(), (Vec2{50, 7}));
    stage.AddChild(dot);
    Run(20);
    EXPECT_EQ(clip->Child("dot"), dot);
    EXPECT_EQ(dot->Parent(), &stage);
}

TEST_F(Timeline, ActsStartFromTheRestPoseUnlessTheyKeep) {
    const ClipRef clip = Show(
        "clip main\n  dot = empty 10,0 s=2\n  @ 5\n    dot: 3-5 dx=30 ds=2\n  @kept keep\n  @fresh 5\n    dot: end "
        "dx=8 wave=1");
    // Frame 4 is halfway through 3-5, so x is 10 + 15. "kept" is frame 6 and holds the 40; "fresh"
    // covers 7 to 11 and starts from 10 again, its wave reaching 10 + 8 a quarter of the way, on
    // frame 8, and returning by 11.
    const std::pair<FrameRef, double> cases[] = {{3, 10},       {4, 25}, {5, 40}, {"kept", 40},
                                                 {"fresh", 10}, {8, 18}, {11, 10}};
    for (const auto& [frame, x] : cases) {
        clip->GotoAndStop(frame);
        EXPECT_NEAR(clip->Child("dot")->X(), x, 1e-4) << clip->CurrentFrame();
    }
    clip->GotoAndStop("kept");
    EXPECT_EQ(clip->Child("dot")->ScaleY(), 4);
}

TEST_F(Timeline, AStillBranchMovesAgainWhenAClipInItPlaysOrAMovingOneJoinsIt) {
    const ClipRef clip = Show("clip spinner\n  @ 3\nclip main\n  box = group\n    wheel = spinner\n  @ stop");
    const ClipRef wheel = clip->Child("box.wheel");
    wheel->Stop();
    // Three ticks with nothing moving let the branch come to rest before the wheel is started; the
    // later pairs of stop and Run do the same.
    Run(3);
    wheel->Play();
    Run(1);
    EXPECT_EQ(wheel->CurrentFrame(), 2);

    wheel->GotoAndStop(1);
    Run(3);
    wheel->GotoAndPlay(2);
    Run(1);
    EXPECT_EQ(wheel->CurrentFrame(), 3);

    wheel->Stop();
    Run(3);
    const ClipRef second = MakeClip("spinner");
    clip->Child("box")->AddChild(second);
    Run(2);
    EXPECT_EQ(second->CurrentFrame(), 3);
}

// A clip that plays on sets only what changes; a jump builds its frame whole. Both must show the same.
TEST_F(Timeline, PlayingOnShowsWhatAJumpToTheSameFrameShows) {
    const ClipRef clip = Show(
        "clip main\n  dot = empty 10,0\n  lid = rect 5x5\n  box = rect 9x9 mask=lid\n  @ 6\n"
        "    dot: 2 dx=30 | 3 off | 4 on | 5 dy=20 r=90\n    lid: 3 off | 5 on");
    const ClipRef jumped = MakeClip("main");
    const auto pose = [](const ClipRef& parent) {
        const ClipRef dot = parent->Find("dot"), box = parent->Find("box");
        return std::tuple(dot ? std::optional(std::tuple(dot->X(), dot->Y(), dot->Rotation())) : std::nullopt,
                          box->Mask() ? box->Mask()->Name() : "");
    };
    // Shows that the dot really moved: (10,0), (40,0) and (40,20). Thirteen ticks cover the six
    // frames twice and the wrap to frame 1.
    std::set<std::pair<double, double>> places;
    for (int tick = 0; tick < 13; ++tick) {
        jumped->GotoAndStop(clip->CurrentFrame());
        EXPECT_EQ(pose(clip), pose(jumped)) << "frame " << clip->CurrentFrame();
        if (const ClipRef dot = clip->Find("dot")) places.insert({dot->X(), dot->Y()});
        Run(1);
    }
    EXPECT_EQ(places.size(), 3);
}

TEST_F(Timeline, RepeatCountsItsPasses) {
    const ClipRef clip = Show("clip main\n  @rest stop\n  @shiver 3 repeat 4 goto rest");
    int passes = 0;
    // Frame 4 is the last of "shiver", so it is met once a pass. Four passes take 12 ticks; the
    // rest of the 30 would reveal a fifth.
    scope.OnFrame(clip, 4, [&] { ++passes; });
    for (const int expected : {4, 8}) {
        clip->GotoAndPlay("shiver");
        Run(30);
        EXPECT_EQ(passes, expected);
    }
}

TEST_F(Timeline, ATickRunsTimersThenScriptsThenTheFrameEvent) {
    scope.EveryFrame(Note("frame"));
    scope.OnFrame(Show("clip main\n  @ 9"), 2, Note("script"));
    scope.After(10, Note("timer"));
    scope.After(20, Note("later"));
    scope.After(1, Note("cancelled")).Remove();
    Run(2);
    EXPECT_EQ(log, "timer script frame later frame");
}

TEST_F(Timeline, AScriptMayRemoveItsOwnClip) {
    const std::weak_ptr<Clip> clip = Show("clip main\n  inner = group\n    @ 2\n  @ 2 stop");
    scope.OnFrame(clip.lock(), 2, [&] { clip.lock()->RemoveFromParent(); });
    Run(2);
    EXPECT_TRUE(clip.expired());
}

TEST_F(Timeline, RotationReadsBackExactlyWithinHalfATurn) {
    const ClipRef clip = Clip::Create();
    // Readings lie above -180 and up to 180: -180 reads as 180, and -185 + 360 as 175.
    for (const auto& [set, read] : {std::pair{-95, -95}, {180, 180}, {-180, 180}, {-185, 175}, {270, -90}, {720, 0}}) {
        clip->SetRotation(set);
        EXPECT_EQ(clip->Rotation(), read);
    }
}

TEST_F(Timeline, SizesAndPointsFollowTheTransforms) {
    const ClipRef clip = Show("clip main\n  arm = group 100,50 r=90 s=2\n    box = rect 40x10 20,0");
    const ClipRef box = clip->Child("arm.box");
    EXPECT_NEAR(clip->Width(), 20, 1e-9);
    EXPECT_NEAR(clip->Height(), 80, 1e-9);
    // (20,0) is doubled to (40,0), turned to (0,40) and moved by (100,50).
    EXPECT_NEAR((box->LocalToStage() - Vec2{100, 90}).Length(), 0, 1e-9);
    EXPECT_NEAR((box->StageToLocal({100, 130}) - Vec2{20, 0}).Length(), 0, 1e-9);
    box->SetWidth(10);
    EXPECT_EQ(box->ScaleX(), 0.25);
}

}  // namespace
}  // namespace rt
