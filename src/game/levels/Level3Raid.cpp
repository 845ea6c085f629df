// What follows the victory in the tournament, and the secret under the mage's hat.

#include "game/levels/Level3.h"
#include "game/world/MouseDrag.h"

namespace game {

void Level3::SoundTrumpet(const char* signal) {
    Art("back.clown.trumpet")->GotoAndPlay(signal);
    Art("back.clown.eye")->GotoAndPlay("signal");
}

void Level3::RumblyWinBattle() {
    PlaySound("s_lvl3_winTournament");
    SoundTrumpet("signal_win");
    const ClipRef trumpet = Art("back.clown.trumpet");
    // Every way of winning arrives here, and the raid waits until the fanfare has nearly played
    // out.
    OnFrame(trumpet, trumpet->TotalFrames() - 1, [this] { EnemyCome(); });
}

void Level3::EnemyCome() {
    // Any value above 0 starts the count in UpdateMagEvent and bars StartDragHat. It never returns
    // to 0.
    enemyMagStep = 1;
    // Static since Create, he would not react to the impulse in BlowMageAway.
    m_mag->SetType(BodyType::Dynamic);
}

// The dragon's own timeline keeps pace with these steps: its frame is the step less 21.
void Level3::UpdateMagEvent() {
    if (enemyMagStep == 0) return;
    // The step rises by exactly one per update, whatever dt is, so no case is skipped and none
    // runs twice.
    switch (enemyMagStep) {
        case 20:
            for (const char* car : {"back.warden1", "back.warden2", "back.clown"}) Art(car)->GotoAndPlay("shock");
            PlaySound("s_lvl3_crowdSurpriced");
            break;
        case 22:
            Art("front.dragon")->Play();
            Art("front.dragon")->SetVisible(true);
            break;
        case 40:
            StartPanic();
            break;
        case 50:
            // Null unless the little car has been brought out by dragging the hat.
            if (m_littleRumbly) m_littleRumbly->SetVisible(false);
            m_rumbly->SetRumblyEyes(Rumbly::AFRAID);
            CollapseTent();
            break;
        case 98:
            // Turns the staff back towards zero, faster the further it leans: a rotation of 0.6
            // gives -0.05.
            m_staff->GetBody()->SetAngularVelocity(-m_staff->GetBody()->Rotation() / 12);
            break;
        case 115:
            ShowMage(false);  // His stand against the dragon's rider is part of the dragon's clip.
            break;
        case 155:
            PlaySound("s_lvl3_magicExplosion");
            break;
        case 161:
            BlowMageAway();
            break;
        case 208:
            PlaySound("s_lvl3_princess", {.volume = 0.5});
            break;
        case 227:
            CarryGirlOff();
            break;
        default:
            break;
    }
    if (enemyMagStep >= 41 && enemyMagStep <= 89) MoveCrowd();
    ++enemyMagStep;
}

void Level3::StartPanic() {
    Art("back.girl")->GotoAndPlay("fear_start");
    Art("back.girl.eye")->GotoAndStop(76);

    for (const char* wheel : {"kingWheel1", "kingWheel2"}) Object(wheel)->SetType(BodyType::Dynamic);
    BodyOf("kingBody").SetForce({-50, 0});
    PictureOf("kingBody")->GotoAndPlay("fear_start");
    PictureOf("kingBody")->Child("eye")->GotoAndPlay("fear_start");

    WakeMage();
    // A drag begun before the raid may still be going on. StartDragHat refuses new ones, but only
    // this call ends the old one.
    StopDragHat();
    DisableClicableElements(m_magHat->GetUserData()->Child("hat"));
}

// Runs for steps 41 to 89, 49 times in all, so each car travels 196 units and its wheels turn 294
// degrees. The wheels take the sign of the direction, to roll the way the car goes.
void Level3::MoveCrowd() {
    const auto roll = [](const ClipRef& car, int direction) {
        car->SetX(car->X() + 4 * direction);
        for (const ClipRef& wheel : {car->Child("wheel1"), car->Child("wheel2")})
            wheel->SetRotation(wheel->Rotation() + 6 * direction);
    };
    roll(Art("back.warden1"), -1);
    roll(Art("back.clown"), 1);
    roll(Art("back.warden2"), 1);
}

void Level3::CollapseTent() {
    // The joints go first, so that the roofs and columns can come apart when they are pushed.
    DestroyJoints({"tentJoin1", "tentJoin4"});
    for (const char* roof : {"roof1", "roof2"}) Object(roof)->SetType(BodyType::Dynamic);
    BodyOf("roof2").ApplyImpulse({-220, 100});
    for (const char* column : {"column1", "column4"}) BodyOf(column).ApplyImpulse({-140, 100});
}

// Touches the pictures only. The bodies stay in the world unseen, which is why BlowMageAway can
// show them again and throw them.
void Level3::ShowMage(bool visible) {
    for (const char* part : {"mageBody", "hat", "staff", "mageWheel1", "mageWheel2"})
        PictureOf(part)->SetVisible(visible);
}

void Level3::BlowMageAway() {
    // With an empty collision mask the floor no longer holds the mage up.
    Object("observFloor")->SetCollisionMask(0);
    // The staff has to be free of its joints before it is set down at a place of its own.
    DestroyJoints({"staffJoin", "staffAngleJoin"});
    ShowMage(true);
    m_staff->GetBody()->SetPosition({296, 217});
    m_staff->GetBody()->SetRotation(HelperMath::DegreesToRadians(45));
    m_mag->GetBody()->ApplyImpulse({-1800, -200});
    m_mag->GetBody()->SetAngularVelocity(-3);
}

void Level3::CarryGirlOff() {
    Game::GetLevelManager()->ShowLevelResult(true, false, 50);
    Art("back.girl")->Stop();
    // The dragon's clip has its own picture of the girl, so the one in the stands must vanish as
    // that one starts.
    Art("back.girl")->SetVisible(false);
    Art("front.dragon.girl")->GotoAndPlay("fear_cycle");
}

void Level3::StartDragHat() {
    if (enemyMagStep > 0) return;
    m_magHat->SetCanDrag(true);
    // Lifting the hat brings out the little car, unless it has been found already.
    if (!IsLittleRumblyFound()) {
        const ClipRef littleCar = m_mag->GetUserData()->Child("body.littleQuestRumbly");
        littleCar->SetVisible(true);
        InitLittleRumbly(littleCar);
    }
    MouseDrag::StartDragObject(m_magHat->GetBody());
    m_hatRelease = OnNextRelease([this] { StopDragHat(); });
}

// Called on release of the mouse and also by StartPanic, whether or not a drag is going on.
void Level3::StopDragHat() {
    MouseDrag::BreakDrag();
    m_magHat->SetCanDrag(false);
    m_hatRelease.Remove();
}

}  // namespace game
