/*
 * Runs a cinema scene in which a scripted couple, and then the player, work one ticket window.
 * Update drives both: it counts the script on and moves the film strip one frame per call towards
 * filmAnimation, which ChangeMovie sets for couple and player alike. When the script ends, the
 * girl's car rolls on, and checkpoint 1 hands the window's buttons to the player. Driving off
 * takes both the tickets and the quest wheel, got in either order, so BuyTickets and
 * AdditionalActionQuestWheelDown each allow for the other having come first.
 */
#include "game/levels/Level1.h"

#include "game/helpers/Driving.h"

namespace game {
namespace {

// The carousel is a ring of three films; its first and last frames show the same one.
constexpr int kFramesPerFilm = 10;
constexpr int kFirstFrame = 1;
constexpr int kLastFrame = 31;
// Two films to the right of frame 1, or one to the left by way of frame 31.
constexpr int kFavouriteFilm = 21;

}  // namespace

// StopCar acts on 1, 3 and 5 and ignores other numbers. For car3Body the number comes from the
// contact's digit; for car1Body at stopCar4 the row passes 5 itself.
ContactRows Level1::MakeContactRows() {
    return {.sensor = {
                {"car3Body", Role::Containing("stopCar"), [this](const Contact& contact) { StopCar(contact.Digit()); }},
                {"car1Body", "stopCar4", [this] { StopCar(5); }},
            }};
}

void Level1::Create(ClipRef levelClip) {
    BaseLevel::Create(levelClip);

    m_ticketWindow = Art("back.ticketWindow");
    m_movie = m_ticketWindow->Child("movie");
    for (const char* control : {"left", "right", "buy"}) ShowControl(control, "outDark");
    InitQuestWheel(Art("back.questWheel"));
    InitLittleRumbly(Art("back.littleQuestRumbly"));

    // Girl() looks inside m_car3, so the cars must be fetched before the first call to it below.
    m_car1 = Object("car1Body");
    m_car2 = Object("car2Body");
    m_car3 = Object("car3Body");
    Girl()->Child("glasses")->SetVisible(false);
    m_car3->GetBody()->SetVelocity({75, 0});
    m_rumbly->SetIgnoreClick(true);
    m_rumbly->SetState(true);
    m_car1->GetBody()->SetAllowMovement(false);
    m_car2->GetBody()->SetAllowMovement(false);
    updateTicketsWindows = true;
    Girl()->Child("eye")->GotoAndPlay("normal");

    PictureOf("sensorFlag")->SetVisible(false);
    const ClipRef curtain = Art("back.door.curtain");
    if (IsQuestWheelFound()) curtain->GotoAndPlay(curtain->TotalFrames() - 1);
    InitClicableElements(PictureOf("dragPicture"));

    // The cars vanish into the hall's doorway.
    const ClipRef cars = GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP);
    cars->SetMask(AddClip(cars, "lvl1_mask"));
    GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP2)->SetMouseHandling(false);
    PlaySound("s_lvl1_ambient", {.volume = 0.1, .loops = 999});
}

void Level1::Update(double dt) {
    BaseLevel::Update(dt);
    if (updateTicketsWindows) UpdateTicketsWindows();
    // This comes after the script, so a press starts moving the strip in the same update. At one
    // frame per call, a change of film lasts ten updates.
    if (m_movie->CurrentFrame() > filmAnimation) {
        m_movie->PrevFrame();
    } else if (m_movie->CurrentFrame() < filmAnimation) {
        m_movie->NextFrame();
    }
}

void Level1::Destroy() {
    BaseLevel::Destroy();
    // The camera's clip is not this level's own, so the mask that Create put on it has to be taken
    // off by hand.
    GameCamera::GetGameCamera(GameCameraEnum::GAMEPLAY_CLIP)->SetMask(nullptr);
}

// The couple browses right, right and left, and buys.
void Level1::UpdateTicketsWindows() {
    const auto pressArrow = [this](const char* arrow, int direction) {
        PlaySound("s_lvl1_clickArrow");
        ShowControl(arrow, "downDark");
        ChangeMovie(direction);
    };
    // Steps count updates from 1. ChangeMovie ignores a press while the strip still moves, so
    // presses need at least ten steps between them; these come at 20, 60 and 110 and take the
    // strip from 1 to 11, 21 and back to 11.
    switch (++stepChange) {
        case 5:
        case 45:
            return ShowControl("right", "overDark");
        case 20:
        case 60:
            return pressArrow("right", 1);
        case 30:
        case 70:
            return ShowControl("right", "outDark");
        case 95:
            PlaySound("s_lvl1_dialog");
            return ShowControl("left", "overDark");
        case 110:
            return pressArrow("left", -1);
        case 120:
            return ShowControl("left", "outDark");
        case 130:
            return ShowControl("buy", "overDark");
        case 140:
            HandOutToCouple();
            PlaySound("s_lvl1_buy");
            return ShowControl("buy", "downDark");
        case 150:
            return ShowControl("buy", "outDark");
        case 165:
            RumblyMoveToTickets();
            PlaySound("s_lvl1_carsEngins");
            m_car1->GetBody()->SetAllowMovement(true);
            m_car1->GetBody()->SetForce({1000, 0});
            Drive(m_car2, 40, 800);
            // Ends the count for good, so the script can't touch m_car1 and m_car2 after
            // StopCar(5) has cleared them.
            updateTicketsWindows = false;
            return;
        default:
            return;
    }
}

void Level1::HandOutToCouple() {
    AddClip(m_car1->GetUserData(), "tickets_mc");
    AddClip(m_car2->GetUserData(), "tickets_mc", {-10, 0});
    AddClip(m_car2->GetUserData(), "glassesAnim_mc", {8, 0});
    AddClip(m_car1->GetUserData(), "glassesAnim_mc", {20, 0});
}

void Level1::RumblyMoveToTickets() {
    m_rumbly->SetState(true);
    m_rumbly->SetIgnoreClick(false);
    m_car3->GetBody()->SetVelocity({65, 0});
}

void Level1::StopCar(int n) {
    if (n == 1) {
        const ClipRef popcorn = AddClip(Girl()->Child("body"), "popcorn_mc", {75, 45});
        popcorn->SetScale(1.3);
        popcorn->SetRotation(8);
        Park(m_car3);
        Girl()->GotoAndPlay("wiggle");
        m_rumbly->SetState(false);
    } else if (n == 3) {
        Girl()->Child("eye")->GotoAndPlay("lookAround");
        Park(m_car3);
    } else if (n == 5) {
        DestroyJoints({"car1Join1", "car1Join2", "car2Join1", "car2Join2"});
        RemoveObjects({"car1Body", "car2Body", "car1Wheel1", "car1Wheel2", "car2Wheel1", "car2Wheel2"});
        m_car1 = m_car2 = nullptr;
    }
}

void Level1::RumblyCheckPoint(int n) {
    RemoveCheckpoint(n);
    if (n != 1) return;
    Object("leftwall")->SetCollisionMask(0);
    HaltRumbly();
    InitClicableElements(m_ticketWindow->Child("left"), m_ticketWindow->Child("right"), m_ticketWindow->Child("buy"));
    OnPress(m_ticketWindow->Child("left.hit"), [this] { ClickTicketsWindow("left"); });
    OnPress(m_ticketWindow->Child("right.hit"), [this] { ClickTicketsWindow("right"); });
    // Kept, unlike the arrows' listeners, because BuyTickets has to end it; the arrows stay live
    // after the sale.
    m_buyRelease = m_scope.On(m_ticketWindow->Child("buy.hit"), event::kMouseUp, [this] { ClickTicketsWindow("buy"); });
    rumblySelectMovie = true;
    Art("front.helpArrow1")->SetVisible(true);
}

void Level1::ShowControl(const std::string& control, const char* label) const {
    m_ticketWindow->Child(control + ".body")->GotoAndStop(label);
}

// A press counts only once the strip has reached its target. At either end the strip first jumps
// to the twin frame that leaves room to move: left from 1 jumps to 31 and heads for 21, right from
// 31 jumps to 1 and heads for 11. The target thus stays within 1 to 31.
void Level1::ChangeMovie(int direction) {
    if (m_movie->CurrentFrame() != filmAnimation) return;
    if (filmAnimation == kFirstFrame || filmAnimation == kLastFrame) {
        filmAnimation = direction > 0 ? kFirstFrame : kLastFrame;
        m_movie->GotoAndStop(filmAnimation);
    }
    filmAnimation += kFramesPerFilm * direction;
}

void Level1::ClickTicketsWindow(const std::string& control) {
    if (control != "buy") {
        Art("front.helpArrow1")->SetVisible(false);
        PlaySound("s_lvl1_clickArrow");
        return ChangeMovie(control == "left" ? -1 : 1);
    }
    // The sale goes by the frame on show, while ShowOpinion goes by filmAnimation. BuyTickets
    // clears rumblySelectMovie, so after a sale ShowOpinion leaves out the wiggle and does not
    // play the glad sound a second time.
    if (m_movie->CurrentFrame() == kFavouriteFilm) {
        BuyTickets();
    } else {
        if (rumblySelectMovie) PlaySound("s_lvl1_womenRage", {.volume = 5});
        Girl()->Child("eye")->GotoAndPlay("anger");
    }
    ShowOpinion();
}

void Level1::BuyTickets() {
    rumblySelectMovie = false;
    showHelp4 = true;
    Girl()->Child("glasses")->SetVisible(true);
    Girl()->GotoAndPlay("glasses");
    m_glasses = AddClip(m_rumbly->GetUserDataEyes(), "glassesAnim_mc", {-15, 27});
    AddClip(m_rumbly->GetBodyImage()->Child("img"), "tickets_mc", {75, 45});
    // Arrow 4 shows at once if the wheel is found. Otherwise arrow 3 does, and showHelp4 lets
    // AdditionalActionQuestWheelDown bring up arrow 4 later.
    Art(IsQuestWheelFound() ? "front.helpArrow4" : "back.helpArrow3")->SetVisible(true);
    m_heroPress = OnPress(m_rumbly->GetUserData(), [this] { RumblyMoveFinish(); });

    DisableClicableElements(m_ticketWindow->Child("buy"));
    m_buyRelease.Remove();
    ShowControl("buy", "outDark");
    PlaySound("s_lvl1_buy", {.volume = 5});
    PlaySound("s_lvl1_womenGladness");
    m_ticketWindow->Child("moneyAnim")->GotoAndPlay("buy");
}

// The girl judges the film that the carousel is heading for.
void Level1::ShowOpinion() {
    if (filmAnimation == kFavouriteFilm) {
        if (rumblySelectMovie) Girl()->GotoAndPlay("wiggle");
        Art("front.bubble")->GotoAndStop(2);
        Girl()->Child("eye")->GotoAndPlay("niceFilm");
        if (rumblySelectMovie) PlaySound("s_lvl1_womenGladness", {.volume = 0.4});
    } else {
        Art("front.bubble")->GotoAndPlay(3);
        if (rumblySelectMovie) PlaySound("s_lvl1_womenRage");
        Girl()->Child("eye")->GotoAndPlay("anger");
    }
}

void Level1::AdditionalActionQuestWheelDown() {
    Art("back.door.curtain")->GotoAndPlay(2);
    Art("back.helpArrow3")->SetVisible(false);
    if (showHelp4) Art("front.helpArrow4")->SetVisible(true);
}

// A press before the wheel is found does nothing and keeps the listener, so the player can try
// again. The first press that succeeds removes it, so the drive starts once.
void Level1::RumblyMoveFinish() {
    if (!IsQuestWheelFound()) return;
    Art("front.helpArrow4")->SetVisible(false);
    m_rumbly->SetState(true);
    m_rumbly->SetIgnoreClick(false);
    Drive(m_car3, 60, 0);
    m_heroPress.Remove();
}

void Level1::AdditionalActionForFinishLevel() {
    if (m_glasses) m_rumbly->GetUserDataEyes()->AddChild(m_glasses);
}

}  // namespace game
