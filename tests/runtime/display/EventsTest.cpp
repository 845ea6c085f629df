/*
 * Sends pointer, touch and key input to a stage and checks who hears it, in what order and with
 * which target. Listeners belong to a scope, or to the Listener handle they were assigned to, and
 * end with it. Note writes a word per call into log, so one string shows both the order and the
 * number of calls. Rectangles are centred on their position, which the coordinates in the tests
 * rely on.
 */
#include "runtime/RuntimeFixture.h"

namespace rt {
namespace {

class Events : public RuntimeTest {
protected:
    void ClickAt(Vec2 point) {
        stage.PointerMove(point);
        stage.PointerDown();
        stage.PointerUp();
    }
};

TEST_F(Events, CaptureThenTargetThenBubbleByPriority) {
    const ClipRef clip = Show("clip main\n  hit = rect 20x20");
    scope.On(stage, event::kMouseDown, Note("stage"));
    scope.On(clip, event::kMouseDown, Note("low"), {.priority = -1});
    // Added after "low" but heard before it, because its default priority of 0 is above -1.
    scope.On(clip, event::kMouseDown, Note("parent"));
    scope.On(clip->Child("hit"), event::kMouseDown, Note("target"));
    scope.On(stage, event::kMouseDown, Note("capture"), {.capture = true});
    ClickAt({});
    EXPECT_EQ(log, "capture target parent low stage");

    log.clear();
    // Priority 1 puts this ahead of the other capture listener on the same object, so stopping
    // here silences that one too.
    scope.On(stage, event::kMouseDown, [](Event& event) { event.StopImmediatePropagation(); },
             {.capture = true, .priority = 1});
    ClickAt({});
    EXPECT_EQ(log, "");
}

TEST_F(Events, TheHitTestGoesByDrawnShapeTopmostFirst) {
    runtime.GetLibrary().AddArt("test.svg",
                                R"(<svg><circle id="ring" r="40" fill="none" stroke="red" stroke-width="10"/></svg>)");
    Show(R"(clip main
  floor = rect 1000x1000
  ring = group 100,100
    ring
  clear = rect 20x20 200,0 a=0
  hidden = rect 20x20 300,0 hide
  ghost = rect 20x20 400,0 nomouse
  window = rect 10x10 0,200
  masked = rect 100x100 0,200 mask=window)");
    // The ring has no fill, so its centre falls through to the floor, while 40 to the right lies
    // on the stroke. Zero alpha still takes the pointer; hidden and nomouse clips do not. The
    // masked rectangle counts only within the 10x10 window, so 30 to the side is floor. The floor
    // ends at x=500, so 900 finds the stage, whose name is empty.
    const std::pair<Vec2, const char*> cases[] = {{{140, 100}, "ring"}, {{100, 100}, "floor"}, {{200, 0}, "clear"},
                                                  {{300, 0}, "floor"},  {{400, 0}, "floor"},   {{0, 200}, "masked"},
                                                  {{30, 200}, "floor"}, {{900, 0}, ""}};
    for (const auto& [point, name] : cases) EXPECT_EQ(stage.HitTest(point)->Name(), name) << point.x << "," << point.y;
}

TEST_F(Events, OverAndOutFollowThingsThatMoveUnderARestingPointer) {
    const ClipRef hit = Show("clip main\n  hit = rect 20x20\n  @ 11 stop\n    hit: end x=200 linear")->Child("hit");
    hit->Parent()->SetHandCursor(true);
    scope.On(hit, event::kMouseOver, Note("over"));
    scope.On(hit, event::kMouseOut, Note("out"));
    // The rectangle moves 20 a frame, from 0 to 200. After five ticks it is centred on the resting
    // pointer at 100, and after five more it has left.
    stage.PointerMove({100, 0});
    Run(5);
    EXPECT_TRUE(stage.ShowsHandCursor());
    Run(5);
    EXPECT_EQ(log, "over out");
    EXPECT_FALSE(stage.ShowsHandCursor());
}

TEST_F(Events, AClickIsAPressAndAReleaseOnOneObject) {
    // Two places in one line make two clips, the second of which is called hit2.
    const ClipRef clip = Show("clip main\n  hit = rect 20x20 0,0 50,0");
    scope.On(clip, event::kClick, [&](Event& event) { log += event.target->Name(); });
    // Pressed on the first and released on the second, which must not count as a click on either.
    stage.PointerDown();
    stage.PointerMove({50, 0});
    stage.PointerUp();
    ClickAt({50, 0});
    EXPECT_EQ(log, "hit2");
}

TEST_F(Events, OnlyTheFirstFingerIsThePointerAndItMovesBeforeItPresses) {
    for (const auto type : {event::kTouchBegin, event::kMouseMove, event::kMouseDown, event::kMouseUp})
        scope.On(stage, type, Note(std::string(type)));
    stage.Touch(TouchPhase::Begin, 1, {10, 10});
    stage.Touch(TouchPhase::Begin, 2, {90, 90});
    stage.Touch(TouchPhase::End, 2, {90, 90});
    // The first finger gives touchBegin and then the move before the press. The second gives its
    // touchBegin and nothing more, and its release raises no mouseUp.
    EXPECT_EQ(log, "touchBegin mouseMove mouseDown touchBegin");
    EXPECT_EQ(stage.Pointer(), (Vec2{10, 10}));
}

TEST_F(Events, AHandlerMayDestroyItsOwnClipAndScope) {
    struct Screen {
        ClipRef clip;
        Scope scope;
    };
    auto screen = std::make_unique<Screen>();
    screen->clip = Show("clip main\n  hit = rect 20x20");
    const std::weak_ptr<Clip> clip = screen->clip;
    screen->scope.On(screen->clip->Child("hit"), event::kMouseDown,
                     [&, kept = screen->clip, word = std::string(64, 'x')] {
                         screen->clip->RemoveFromParent();
                         screen.reset();
                         log = word.substr(0, 1);
                     });
    // Its scope is gone by the time the event bubbles up to this clip, so it must stay silent,
    // while the stage still hears the event.
    screen->scope.On(screen->clip, event::kMouseDown, Note("dead"));
    scope.On(stage, event::kMouseDown, Note("stage"));
    ClickAt({});
    EXPECT_EQ(log, "x stage");
    // Once the event is over nothing may still hold the clip, not even the callback that captured
    // it.
    EXPECT_TRUE(clip.expired());
}

TEST_F(Events, ListenersEndWhenReplacedOrUsedUp) {
    Listener listener = scope.On(stage, event::kKeyDown, Note("old"));
    // Assigning to the handle ends the listener it held before.
    listener = scope.On(stage, event::kKeyDown, Note("new"));
    scope.Once(stage, event::kKeyDown, Note("once"));
    stage.Key('R', true);
    stage.Key('R', true);
    EXPECT_EQ(log, "new once new");
}

TEST_F(Events, EachClipHearsOnceThatItHasReachedTheStage) {
    const ClipRef outer = Clip::Create(), inner = Clip::Create(), late = Clip::Create();
    outer->AddChild(inner);
    // Adds a child while the news is still being passed on. The new child hears it at once, before
    // inner, and must not hear it again when the round reaches the children.
    scope.On(outer, event::kAddedToStage, [&] { outer->AddChild(late); });
    scope.On(inner, event::kAddedToStage, Note("inner"));
    scope.On(late, event::kAddedToStage, Note("late"));
    stage.AddChild(outer);
    EXPECT_EQ(log, "late inner");
}

TEST_F(Events, ADragKeepsItsOffsetAndItsBounds) {
    const ClipRef knob = Show("clip main\n  holder = group s=2\n    knob = rect 20x20 10,10")->Child("holder.knob");
    // The knob stands at 20,20 on the stage because of the scale of 2. Taken at 24, it keeps an
    // offset of 4 on the stage, or 2 in its parent.
    stage.PointerMove({24, 20});
    stage.StartDrag(knob, Rect{0, 10, 50, 0});
    stage.PointerMove({64, 90});
    // 64 / 2 - 2 = 30, and y stays at 10 because the bounds have no height. The next move would
    // give 248 and is held at 50.
    EXPECT_EQ(knob->Position(), (Vec2{30, 10}));
    stage.PointerMove({500, 0});
    stage.StopDrag();
    stage.PointerMove({0, 0});
    EXPECT_EQ(knob->Position(), (Vec2{50, 10}));
}

TEST_F(Events, ScaleModesFitTheStageToTheScreen) {
    stage.SetScreenSize({1600, 900});
    const std::tuple<ScaleMode, StageAlign, Rect> cases[] = {
        {ScaleMode::ExactFit, StageAlign::TopLeft, {0, 0, 1600, 900}},
        {ScaleMode::ShowAll, StageAlign::Top, {200, 0, 1200, 900}},
        {ScaleMode::NoBorder, StageAlign::Centre, {0, -150, 1600, 1200}},
        {ScaleMode::NoScale, StageAlign::TopLeft, {0, 0, 800, 600}}};
    // The screen is 2 times as wide and 1.5 times as high as the 800x600 stage. ShowAll takes the
    // smaller scale and leaves (1600 - 1200) / 2 = 200 at the side; NoBorder takes the larger one
    // and runs over by (900 - 1200) / 2 = -150 at the top.
    for (const auto& [mode, align, covered] : cases) {
        stage.SetScaleMode(mode);
        stage.SetAlign(align);
        EXPECT_EQ(stage.ScreenMatrix().Apply(Rect{0, 0, 800, 600}), covered);
    }
}

}  // namespace
}  // namespace rt
