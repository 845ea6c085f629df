/*
 * Builds the camera's ten layers as children of one clip and passes every addition, removal and
 * camera move on to them by name. The layers sit in a static list that the constructor fills and
 * the destructor empties, so the static functions work only while a GameCamera exists.
 */
#include "game/frame/GameCamera.h"

#include "game/helpers/HelperMovieClip.h"

namespace game {
namespace {
using Names = GameCameraEnum;
}

GameCamera::GameCamera(Clip& gameClip) {
    m_stage = &gameClip;
    // The header reads the camera's position from the first layer, so the first name must be a
    // layer that SetCameraPos moves.
    for (const std::string_view name :
         {Names::SPRITE_MASK, Names::BACKOBJECTS_CLIP, Names::BACKOBJECTS_CLIP2, Names::GAMEPLAY_CLIP,
          Names::GAMEPLAY_CLIP2, Names::LIGHTS_CLIP, Names::OVERLAY_CLIP, Names::TOP_CLIP, Names::DEBUG_DRAW_CLIP,
          Names::GUI_CLIP}) {
        const ClipRef& layer = m_arrGameCameraClips.emplace_back(Clip::Create());
        layer->SetName(std::string(name));
        gameClip.AddChild(layer);
    }
    Layer(Names::DEBUG_DRAW_CLIP).SetMouseHandling(false);
}

GameCamera::~GameCamera() {
    m_arrGameCameraClips.clear();
    m_stage = nullptr;
}

ClipRef GameCamera::GetGameCamera(std::string_view layer) {
    const auto found = std::ranges::find(m_arrGameCameraClips, layer, &Clip::Name);
    return found == m_arrGameCameraClips.end() ? nullptr : *found;
}

Clip& GameCamera::Layer(std::string_view name) {
    const ClipRef layer = GetGameCamera(name);
    if (!layer) throw std::invalid_argument("There is no camera layer \"" + std::string(name) + "\"");
    // The list holds the layer too, so the reference stays good after the local pointer goes.
    return *layer;
}

void GameCamera::AddToGameCamera(std::string_view layer, const ClipRef& object) { Layer(layer).AddChild(object); }

void GameCamera::AddToGameCameraAt(std::string_view layer, const ClipRef& object, std::size_t index) {
    Layer(layer).AddChildAt(object, index);
}

void GameCamera::RemoveFromGameCamera(std::string_view layer, const ClipRef& object) {
    Layer(layer).RemoveChild(object);
}

void GameCamera::SetCameraPos(double x, double y) {
    for (const ClipRef& layer : m_arrGameCameraClips) {
        if (layer->Name() != Names::BACKOBJECTS_CLIP && layer->Name() != Names::GUI_CLIP) layer->SetPosition({x, y});
    }
}

void GameCamera::ResetCameraPosition() {
    SetCameraPos(0, 0);
    // SetCameraPos skips this layer, so it needs its own reset.
    Layer(Names::BACKOBJECTS_CLIP).SetPosition({});
}

void GameCamera::RemoveAllChilds() {
    for (const ClipRef& layer : m_arrGameCameraClips) HelperMovieClip::StopAndRemoveMovieClip(layer);
    // Emptying a layer turns its mouse handling back on, so the debug layer must be made deaf to
    // the mouse again.
    Layer(Names::DEBUG_DRAW_CLIP).SetMouseHandling(false);
}

}  // namespace game
