#pragma once

#include "game/Types.h"

namespace game {

/// One layer of a scrolling background: a picture that wraps around at the edges of its tile.
class PictureBitmapData {
public:
    using BitmapRef = std::shared_ptr<const rt::Bitmap>;

    /// A bitmap, and the name of the symbol that it shows.
    struct Source {
        /// Paints the shape's part between its origin and that size.
        static Source OfShape(const std::string& symbol, int width, int height);

        BitmapRef bitmap;
        std::string symbol;
    };

    /// Without a name it goes by the picture's symbol; without a tile it shows the whole picture.
    explicit PictureBitmapData(const Source& source, const std::string& layerName = {}, Vec2 offset = {},
                               std::optional<rt::Rect> tile = std::nullopt, Vec2 speed = {});

    /// A part of the tile, and where in the target its corner goes.
    struct Block {
        rt::PixelRect from;
        int toX = 0, toY = 0;
    };

    void UpdatePosition(double factor = 1);
    /// What shows of the tile at its position: the whole tile, or the four parts that it wraps into.
    std::vector<Block> Blocks() const;
    void DrawPicture(rt::Bitmap& target) const;
    /// Only recorded.
    void StopDrawOnPosition(Vec2 point) { stopPosition = point; }

    std::string name;
    BitmapRef picture;
    std::string symbol;        ///< What the picture shows; the parts on the stage go by it.
    double x, y;               ///< Where it is drawn in the target.
    rt::Rect cameraRectangle;  ///< The tile. To wrap properly it must start at the picture's corner.
    double width, height;
    Vec2 position;                    ///< The point of the tile that shows at (x, y).
    std::optional<Vec2> scrollSpeed;  ///< None stops the layer.
    std::optional<Vec2> stopPosition;
};

/// A background that stays where it is while its layers scroll through it. Each part of a layer that shows is a
/// child that shows the layer's picture cut to that part, so scrolling moves pictures and copies no pixels.
class MovingFon final : public Clip {
public:
    using Layer = std::shared_ptr<PictureBitmapData>;

    MovingFon(double width, double height);

    /// Later layers are drawn over earlier ones.
    void AddFon(Layer layer);
    /// The first of that name, or null.
    Layer GetFon(std::string_view name) const;
    void RemoveFon(const Layer& layer);
    void RemoveFonByName(std::string_view name) { RemoveFon(GetFon(name)); }
    /// Scrolls the layers, and places their parts anew if that has changed anything.
    void Update();
    /// There is nothing to let go of: it leaves the screen with its parent.
    void Destroy() {}

    rt::Rect cameraRectangle;
    double scrollSpeed = 1;  ///< Multiplies every layer's speed.

private:
    /// What decides the pixels that a layer draws.
    struct Placing {
        Layer layer;
        Vec2 at, position;
        friend bool operator==(const Placing&, const Placing&) = default;
    };

    std::vector<Layer> m_fons;
    std::vector<Placing> m_drawn;
};

}  // namespace game
