/*
 * Reads the parameters of content lines into descriptors for bodies, joints, pulleys and
 * combiners. Each Configure first runs that of its base, which remembers where the line stands,
 * then reads its own keys and rejects values that can't work. Bodies and joints also get a
 * picture. Nothing physical is built here: other code consumes the descriptors later.
 */
#include "game/world/Descriptors.h"

#include "game/helpers/HelperMath.h"
#include "runtime/content/Library.h"

namespace game {
namespace {

std::pair<std::string, std::string> TakeTargets(rt::Params& params) {
    std::vector<std::string> names = params.List("bodies");
    if (names.size() > 2) params.Fail("this joint takes two bodies");
    // Missing names become empty strings, so a single body "a" gives "a" and "".
    names.resize(2);
    return {names[0], names[1]};
}

}  // namespace

void RegisterPhysicsDescriptors(rt::Library& library) {
    library.Register<DPhysicObject>("body");
    library.Register<DIngameJoint>("pivot");
    library.Register<DLineeJoint>("slider");
    library.Register<DAngleJoint>("hinge");
    library.Register<DPulleyJoint>("pulley");
    library.Register<DBodiesCombiner>("combine");
}

// The words of the line are left empty; MakeFromHere fills them in.
void Descriptor::Configure(rt::Params& params) { m_line = {.where = params.Where(), .folders = params.GetFolders()}; }

void Descriptor::Reject(const std::string& what) const {
    m_line.Fail((Name().empty() ? SymbolName() : Name()) + ": " + what);
}

ClipRef Descriptor::MakeFromHere(const std::string& symbol) const {
    // Works on a copy, so the stored line stays free of words. The symbol may carry parameters:
    // "crate 40x40" becomes two words.
    rt::Line line = m_line;
    line.words = rt::Split(symbol, ' ');
    return rt::Runtime::Get().GetLibrary().Make(line);
}

void DPhysicObject::Configure(rt::Params& params) {
    Descriptor::Configure(params);
    // The member's present value is the fallback, so a default set in the type survives when the
    // key is absent.
    m_userDataString = params.Text("picture", m_userDataString);
    m_addImageOnSprite = params.Text("layer", m_addImageOnSprite);
    m_isSensor = params.Flag("sensor");
    m_isBullet = params.Flag("bullet");
    m_density = params.Number("density", m_density);
    m_friction = params.Number("friction", m_friction);
    m_fixedRotation = params.Flag("fixed");
    m_userDataName = params.Text("role", m_userDataName);
    m_roleIsName = params.Flag("role");
    m_addMyParrentPos = params.Flag("inParent");
    if (params.Flag("static")) _physBodyType = "Static";
    // Read after "static", so a line with both flags gives a kinematic body.
    if (params.Flag("kinematic")) _physBodyType = "Kinematic";
    if (params.Flag("circle")) _ShapeType = "Circle";
    m_material = params.Text("material", m_material);
    m_canDrag = params.Flag("drag");
    m_group = static_cast<int>(params.Number("group", 0));
    m_mask = static_cast<int>(params.Number("ignores", 0));
    // The presence of the key makes the body water; its number sets only the density.
    m_isWater = params.Has("water");
    w_waterDensity = params.Number("water", w_waterDensity);
    const Vec2 impulse = params.Pair("impulse").value_or(Vec2{}), offset = params.Pair("offset").value_or(Vec2{});
    m_impulseX = impulse.x;
    m_impulseY = impulse.y;
    m_angularImpulse = params.Number("angularImpulse", 0);
    m_offsetX = offset.x;
    m_offsetY = offset.y;
    m_angularVelocity = params.Number("spin", 0);

    std::optional<Vec2> size = params.Size();
    // Both points are needed, and together they override a plain size. They mark one long edge of
    // the body, not its middle line: from 0, 0 to 200, 0 gives a size of 200x60 with the centre at
    // x 100, shifted 30 to one side. The edge's angle becomes the rotation.
    if (const auto from = params.Pair("from"), to = params.Pair("to"); from && to) {
        const Vec2 edge = *to - *from;
        size = {edge.Length(), params.Number("thick", 60)};
        SetPosition((*from + *to + edge.Normalized().Perpendicular() * size->y) / 2);
        SetRotation(HelperMath::RadiansToDegrees(edge.Angle()));
    }
    // This also catches from and to at the same point, where the length is 0.
    if (!size || size->x <= 0 || size->y <= 0) params.Fail("a body needs a size such as 60x40, or from= and to=");

    // The order decides: a sensor that is also water gets the sensor colour. The body type must be
    // settled by now.
    const rt::Color color = rt::Color::Rgb(m_isSensor                   ? 0xe8c400
                                           : m_isWater                  ? 0x00b7ff
                                           : _physBodyType == "Dynamic" ? 0xff2020
                                                                        : 0x1040ff,
                                           0.4);
    // The size is kept in no field here; it goes on only as the extent of this sketch.
    const auto sketch = std::make_shared<rt::Drawing>();
    _ShapeType == "Circle" ? sketch->AddEllipse(rt::Rect::Centred(*size), color)
                           : sketch->AddRect(rt::Rect::Centred(*size), color);
    SetPicture(sketch);
}

void IDJoint::Configure(rt::Params& params) {
    Descriptor::Configure(params);
    // The flags name the exceptions, so a joint without any of them has all three members true.
    m_isActive = !params.Flag("inactive");
    m_isStiff = !params.Flag("soft");
    m_isIgnore = !params.Flag("collide");
    SetPicture(rt::Drawing::OfRect(rt::Rect::Centred({6, 6}), rt::Color::Rgb(0x00c040)));
}

void DIngameJoint::Configure(rt::Params& params) {
    IDJoint::Configure(params);
    m_addMyParrentPos = params.Flag("inParent");
    std::tie(m_target1Name, m_target2Name) = TakeTargets(params);
}

void DLineeJoint::Configure(rt::Params& params) {
    IDJoint::Configure(params);
    m_jointMin = params.Number("min", m_jointMin);
    m_jointMax = params.Number("max", m_jointMax);
    const Vec2 axis = params.Pair("axis").value_or(Vec2{});
    m_directionX = axis.x;
    m_directionY = axis.y;
    m_addMyParrentPos = params.Flag("inParent");
    m_frequency = params.Number("frequency", m_frequency);
    m_damping = params.Number("damping", m_damping);
    m_bodies = params.List("bodies");
    // A missing axis was read as zero above, so it fails here like an explicit zero one. More than
    // two bodies are accepted.
    if (m_bodies.size() < 2 || axis == Vec2{}) params.Fail("a slider needs two bodies and an axis");
}

void DAngleJoint::Configure(rt::Params& params) {
    IDJoint::Configure(params);
    std::tie(m_target1Name, m_target2Name) = TakeTargets(params);
    m_joinMin = params.Number("min", m_joinMin);
    m_joinMax = params.Number("max", m_joinMax);
    m_ratio = params.Number("ratio", m_ratio);
}

void DPulleyJoint::Configure(rt::Params& params) {
    // Calls the plain base, not IDJoint, so "inactive", "soft" and "collide" are not read for a
    // pulley.
    Descriptor::Configure(params);
    m_jointMin = params.Number("min", m_jointMin);
    m_jointMax = params.Number("max", m_jointMax);
    m_ratio = params.Number("ratio", m_ratio);
    m_bodies = params.List("bodies");
    m_anchorsOffset = params.List("anchors");
    if (m_bodies.size() < 4 || m_anchorsOffset.size() < 4) params.Fail("a pulley needs four bodies and four anchors");
    SetVisible(false);
}

void DBodiesCombiner::Configure(rt::Params& params) {
    Descriptor::Configure(params);
    // Nothing is checked here: a missing name stays empty until BodyCombiner looks up the target.
    m_target1Name = params.Text("into", "");
    m_target2Name = params.List("bodies");
}

}  // namespace game
