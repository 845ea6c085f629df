#pragma once

#include "game/Types.h"
#include "runtime/RunState.h"

namespace game {

/// The names of the camera's layers, bottom to top.
struct GameCameraEnum {
    GameCameraEnum() = delete;

    static constexpr std::string_view SPRITE_MASK = "SpriteMask";
    static constexpr std::string_view BACKOBJECTS_CLIP = "BackObjectsClip";    ///< Does not move with the camera.
    static constexpr std::string_view BACKOBJECTS_CLIP2 = "BackObjectsClip2";  ///< A level's `back`.
    static constexpr std::string_view GAMEPLAY_CLIP = "GameplayClip";          ///< The hero.
    static constexpr std::string_view GAMEPLAY_CLIP2 = "GameplayClip2";        ///< A level's `front`.
    static constexpr std::string_view LIGHTS_CLIP = "LightsClip";
    static constexpr std::string_view OVERLAY_CLIP = "OverlayClip";
    static constexpr std::string_view TOP_CLIP = "TopClip";
    static constexpr std::string_view DEBUG_DRAW_CLIP = "DebugDrawClip";
    static constexpr std::string_view GUI_CLIP = "GUIClip";  ///< Never moves.
};

/// The stack of layers that everything is shown on. Moving the camera moves the world's layers.
class GameCamera {
public:
    explicit GameCamera(Clip& gameClip);
    ~GameCamera();
    GameCamera(const GameCamera&) = delete;
    GameCamera& operator=(const GameCamera&) = delete;

    /// Null for a name that is no layer's. The other operations throw for one.
    static ClipRef GetGameCamera(std::string_view layer);
    static void AddToGameCamera(std::string_view layer, const ClipRef& object);
    static void AddToGameCameraAt(std::string_view layer, const ClipRef& object, std::size_t index);
    static void RemoveFromGameCamera(std::string_view layer, const ClipRef& object);
    /// The clip that holds the layers.
    static Clip& GetStage() { return *m_stage; }

    /// The offset of the world: a negative x shows what lies to the right.
    static void SetCameraPos(double x, double y);
    static Vec2 GetCameraPos() { return m_arrGameCameraClips.front()->Position(); }
    static Vec2 GetCameraOffset() { return GetCameraPos(); }
    static void ResetCameraPosition();
    static void RemoveAllChilds();

    /// The camera neither follows nor shakes: levels place it themselves.
    void Update() {}

private:
    static Clip& Layer(std::string_view name);

    static inline std::vector<ClipRef> m_arrGameCameraClips;
    static inline Clip* m_stage = nullptr;
    static inline const rt::RunState s_runState{m_arrGameCameraClips, m_stage};
};

}  // namespace game
