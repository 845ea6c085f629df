/*
 * Scrolls wrapping picture layers behind a fixed window. On each Update a layer moves its
 * position, which wraps at the tile's size, and Blocks turns that position into one rectangle or
 * four. If any layer has moved, come or gone, all children are thrown away and built anew from
 * those rectangles. DrawPicture uses the same rectangles to copy pixels into a bitmap instead.
 */
#include "game/levels/level8/MovingFon.h"

#include <utility>

namespace game {
namespace {

/// However wide a picture is, it costs no more than the view.
constexpr int kMaxCopiedWidth = 800;

int Whole(double value) { return static_cast<int>(value); }

// Corrects by one size at most, so a single step must be shorter than the tile. For a size of 100,
// 103 becomes 3 and -4 becomes 96, while exactly 100 stays 100.
double Wrapped(double offset, double size) {
    if (offset > size) offset -= size;
    return offset < 0 ? offset + size : offset;
}

}  // namespace

PictureBitmapData::Source PictureBitmapData::Source::OfShape(const std::string& symbol, int width, int height) {
    rt::Pixels pixels(width, height);
    MakeClip(symbol)->GetPicture()->Paint(pixels, {});
    return {std::make_shared<rt::Bitmap>(std::move(pixels)), symbol};
}

// The members are initialised in the order of their declaration, and the tile reads `picture`, so
// `picture` must stay declared before it. The bitmap must not be null even when a tile is given,
// since the argument of value_or is evaluated either way.
PictureBitmapData::PictureBitmapData(const Source& source, const std::string& layerName, Vec2 offset,
                                     std::optional<rt::Rect> tile, Vec2 speed)
    : name(layerName.empty() ? source.symbol : layerName),
      picture(source.bitmap),
      symbol(source.symbol),
      x(offset.x),
      y(offset.y),
      cameraRectangle(tile.value_or(picture->Bounds())),
      width(cameraRectangle.width),
      height(cameraRectangle.height),
      scrollSpeed(speed) {}

void PictureBitmapData::UpdatePosition(double factor) {
    if (!scrollSpeed) return;
    const Vec2 moved = position + *scrollSpeed * factor;
    position = {Wrapped(moved.x, cameraRectangle.width), Wrapped(moved.y, cameraRectangle.height)};
}

std::vector<PictureBitmapData::Block> PictureBitmapData::Blocks() const {
    const rt::Rect& tile = cameraRectangle;
    const int toX = Whole(x), toY = Whole(y);
    if (position == Vec2{}) return {{{Whole(tile.x), Whole(tile.y), Whole(tile.width), Whole(tile.height)}, toX, toY}};

    // These count from the picture's corner, without tile.x and tile.y.
    const int px = Whole(position.x), py = Whole(position.y);
    const int w = std::min(Whole(tile.width) - px, kMaxCopiedWidth), h = Whole(tile.height) - py;
    // With a tile of 1000 by 400 at position (300, 0), the first part is 700 wide and the second
    // shows columns 0 to 300 at toX + 700. The lower two have no height.
    return {{{px, py, w, h}, toX, toY},
            {{0, py, px, h}, toX + w, toY},
            {{px, 0, w, py}, toX, toY + h},
            {{0, 0, px, py}, toX + w, toY + h}};
}

void PictureBitmapData::DrawPicture(rt::Bitmap& target) const {
    for (const auto& [from, toX, toY] : Blocks()) target.CopyPixels(*picture, from, toX, toY);
}

MovingFon::MovingFon(double width, double height) : cameraRectangle{0, 0, width, height} {
    SetPicture(rt::Drawing::OfRect(cameraRectangle, rt::Color::Rgb(0x000000)));
    SetClipRect(cameraRectangle);
}

void MovingFon::AddFon(Layer layer) { m_fons.push_back(std::move(layer)); }

MovingFon::Layer MovingFon::GetFon(std::string_view name) const {
    const auto found = std::ranges::find(m_fons, name, &PictureBitmapData::name);
    return found == m_fons.end() ? nullptr : *found;
}

// Null, which GetFon returns for an unknown name, leaves the list as it is.
void MovingFon::RemoveFon(const Layer& layer) {
    if (const auto found = std::ranges::find(m_fons, layer); found != m_fons.end()) m_fons.erase(found);
}

void MovingFon::Update() {
    // Needed for a layer removed from the end: the ones that remain would all compare equal.
    bool changed = m_drawn.size() != m_fons.size();
    m_drawn.resize(m_fons.size());
    for (std::size_t i = 0; i < m_fons.size(); ++i) {
        const Layer& layer = m_fons[i];
        layer->UpdatePosition(scrollSpeed);
        const Placing placing{layer, {layer->x, layer->y}, layer->position};
        // The exchange has to run for each layer, even once a change is known, or m_drawn would
        // keep old placings.
        changed |= std::exchange(m_drawn[i], placing) != placing;
    }
    if (!changed) return;
    // This takes away every child, so nothing else can be kept on this clip across a change.
    RemoveAllChildren();
    for (const Layer& layer : m_fons) {
        for (const auto& [from, toX, toY] : layer->Blocks()) {
            if (from.width <= 0 || from.height <= 0) continue;
            const rt::ClipRef part = rt::Clip::Create(layer->picture);
            part->SetSymbolName(layer->symbol);
            part->SetMouseHandling(false);
            part->SetClipRect(rt::Rect(from.x, from.y, from.width, from.height));
            part->SetPosition({static_cast<double>(toX), static_cast<double>(toY)});
            AddChild(part);
        }
    }
}

}  // namespace game
