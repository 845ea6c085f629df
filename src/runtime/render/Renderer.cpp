#include "runtime/render/Renderer.h"

#include <algorithm>
#include <span>

#include "runtime/render/Coverage.h"
#include "runtime/render/Damage.h"
#include "runtime/render/TextureCache.h"

namespace rt {
namespace {

SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}
SDL_BlendMode BlendOver() { return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }
SDL_BlendMode BlendKeepUnder() { return Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA); }

SDL_Color Premultiplied(Color color, double alpha) {
    const auto byte = [](double value) { return static_cast<Uint8>(std::clamp(value, 0.0, 1.0) * 255 + 0.5); };
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(alpha)};
}

SDL_Rect ToPixelGrid(const Rect& rect) {
    const int left = static_cast<int>(std::lround(rect.x)), top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.Right())) - left,
            static_cast<int>(std::lround(rect.Bottom())) - top};
}

Rect ToRect(const PixelRect& pixels) { return Rect(pixels.x, pixels.y, pixels.width, pixels.height); }

/// The rectangle's corners on the screen, if the mask is nothing but a rectangle, upright or turned.
std::optional<Outline> AsRectangle(const Clip& mask, const Matrix& toScreen) {
    if (!mask.GetPicture() && mask.Children().size() == 1) {
        return AsRectangle(*mask.Children().front(), toScreen * mask.Children().front()->LocalMatrix());
    }
    if (!mask.Children().empty() || !mask.GetPicture() || !mask.GetPicture()->FlatColor()) return std::nullopt;
    const Rect r = mask.GetPicture()->Bounds();
    return Outline{toScreen.Apply(Vec2{r.x, r.y}), toScreen.Apply(Vec2{r.Right(), r.y}),
                   toScreen.Apply(Vec2{r.Right(), r.Bottom()}), toScreen.Apply(Vec2{r.x, r.Bottom()})};
}

Rect BoundsOf(const Outline& outline) {
    Vec2 low = outline.front(), high = outline.front();
    for (const Vec2 corner : outline) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return Rect::Spanning(low, high);
}

/// Whether every edge runs along an axis, so that the outline is its own bounds.
bool IsUpright(const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        if (std::abs(edge.x) > 1e-6 && std::abs(edge.y) > 1e-6) return false;
    }
    return true;
}

/// Whether upright rectangles stay upright, if maybe turned by a quarter.
bool KeepsEdgesUpright(const Matrix& m) { return m.IsAxisAligned() || (std::abs(m.a) < 1e-9 && std::abs(m.d) < 1e-9); }

/// A corner on the screen, and the point of the texture that lies there.
struct Corner {
    Vec2 at, texture;
};

/// The part of a convex polygon on the inner side of each edge of a convex outline.
std::vector<Corner> CutTo(std::vector<Corner> polygon, const Outline& outline) {
    double turn = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) turn += Cross(outline[i], outline[(i + 1) % outline.size()]);
    // A flattened outline has no inside.
    if (std::abs(turn) < 1e-9) return {};
    for (std::size_t i = 0; i < outline.size() && !polygon.empty(); ++i) {
        const Vec2 from = outline[i], edge = outline[(i + 1) % outline.size()] - from;
        const auto inside = [&](const Corner& c) { return Cross(edge, c.at - from) * turn; };
        std::vector<Corner> kept;
        for (std::size_t j = 0; j < polygon.size(); ++j) {
            const Corner& p = polygon[j];
            const Corner& q = polygon[(j + 1) % polygon.size()];
            const double u = inside(p), v = inside(q);
            if (u >= 0) kept.push_back(p);
            if ((u < 0) != (v < 0)) {
                const double t = u / (u - v);
                kept.push_back({p.at + (q.at - p.at) * t, p.texture + (q.texture - p.texture) * t});
            }
        }
        polygon = std::move(kept);
    }
    return polygon;
}

}  // namespace

/// A frame takes two passes: the tree becomes a list of commands, so that all missing textures can be painted
/// side by side and all that is hidden left out, and then the list is played.
class Renderer::Implementation {
public:
    Implementation(SDL_Renderer* device, WindowBuffer window)
        : m_device(device), m_windowKept(window == WindowBuffer::Kept), m_cache(device) {
        if (SDL_SetRenderDrawBlendMode(device, BlendOver()) != 0)
            throw std::runtime_error("The graphics driver cannot blend pictures");
    }

    /// Returns whether it drew: not if it was only to draw what the window shows, and nothing that it draws changed.
    bool Draw(const Clip& root, const Matrix& toScreen, Vec2 size, Quality quality, Color background, bool patient,
              bool unlessShown = false) {
        if (size != m_size) {
            m_layers.clear();
            m_canvas.reset();
            ForgetShown();
        }
        m_size = size;
        m_quality = quality;
        m_stageToScreen = toScreen * root.StageMatrix().Inverse();
        m_cache.BeginFrame(size, quality, patient);
        m_looksAhead = !patient && ++m_frameNumber % TextureCache::kLeaseFrames == 0;
        m_frame.commands.clear();
        m_frame.outlines.clear();
        CollectContent(root, {.toScreen = toScreen, .scissor = {0, 0, size.x, size.y}});
        m_cache.PaintNeeded();
        FindVisiblePatches();
        FindReaches();

        m_screen = SDL_GetRenderTarget(m_device);
        const bool forWindow = m_screen == nullptr;
        bool drew = true;
        if (!forWindow || !unlessShown) {
            PlayWhole(background);
            m_canvasHoldsShown = m_canvasHoldsShown && !forWindow;
            if (forWindow) m_shown.DamageAll(m_size);
        } else {
            drew = DrawChanges(background, quality);
        }
        if (forWindow && drew) m_shown.Keep(m_frame, {m_size, quality, background});
        m_cache.EndFrame();
        return drew;
    }

    /// The window's picture may have been lost, and so may the canvas.
    void ForgetShown() {
        m_shown.Forget();
        m_canvasHoldsShown = false;
    }

    TexturePtr MakeTarget(Vec2 size) const {
        TexturePtr target(SDL_CreateTexture(m_device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            static_cast<int>(size.x), static_cast<int>(size.y)),
                          SDL_DestroyTexture);
        if (!target) throw std::runtime_error(SDL_GetError());
        return target;
    }

    SDL_Renderer* Device() const { return m_device; }
    std::span<const SDL_Rect> ChangedParts() const { return m_shown.Damage(); }
    const TextureCache& Cache() const { return m_cache; }

private:
    void Collect(const Clip& clip, Inherited state) {
        if (clip.IsMask() || (!clip.Visible() && !m_looksAhead)) return;
        state.tint = {state.tint.r * clip.Drawn(Property::Red), state.tint.g * clip.Drawn(Property::Green),
                      state.tint.b * clip.Drawn(Property::Blue),
                      state.tint.a * std::clamp(clip.Drawn(Property::Alpha), 0.0, 1.0)};
        state.light += clip.Drawn(Property::Light);
        state.toScreen = state.toScreen * clip.LocalMatrix();
        if (!state.toScreen.IsInvertible()) return;
        if (!clip.Visible() || state.tint.a < 0.004) {
            state.scissor = {};
            if (m_looksAhead) CollectContent(clip, state);
            return;
        }
        if (clip.ClipRect()) state.scissor = state.scissor.Intersected(state.toScreen.Apply(*clip.ClipRect()));
        if (!clip.Mask()) return CollectContent(clip, state);

        const Clip& mask = *clip.Mask();
        const Matrix maskToScreen = m_stageToScreen * mask.StageMatrix();
        // A rectangle cuts what is drawn without a layer of its own, which would cost a wait for the driver.
        if (auto rectangle = AsRectangle(mask, maskToScreen)) {
            state.scissor = state.scissor.Intersected(BoundsOf(*rectangle));
            if (state.scissor.Empty()) return;
            if (IsUpright(*rectangle)) return CollectContent(clip, state);
            if (state.outline) rectangle = CutOutline(*rectangle, *state.outline);
            if (rectangle->size() < 3) return;
            state.outline = &m_frame.outlines.emplace_back(std::move(*rectangle));
            return CollectContent(clip, state);
        }
        state.scissor = state.scissor.Intersected(mask.Bounds(maskToScreen).Grown(1));
        if (state.scissor.Empty()) return;
        m_frame.commands.push_back({Command::Kind::BeginLayer, state});
        CollectContent(clip, state);
        m_frame.commands.push_back({Command::Kind::BeginLayer, state});
        ++m_insideMasks;
        CollectContent(mask, {.toScreen = maskToScreen, .scissor = state.scissor});
        --m_insideMasks;
        m_frame.commands.push_back({Command::Kind::ApplyMask, state});
    }

    void PlayWhole(Color background) {
        SDL_RenderSetClipRect(m_device, nullptr);
        const SDL_Color clear = Premultiplied(background, background.a);
        SDL_SetRenderDrawColor(m_device, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(m_device);
        for (const Command& command : m_frame.commands) Play(command, nullptr);
        SDL_RenderSetClipRect(m_device, nullptr);
    }

    /// Draws into the window what changed since the frame that it shows, and returns false if nothing did; the
    /// damage then holds the parts that it drew. Where the window's buffer keeps what was drawn into it, that is
    /// drawn straight into it. Otherwise it is drawn into a canvas of the renderer's own, which is then copied whole.
    bool DrawChanges(Color background, Quality quality) {
        const std::vector<SDL_Rect>& damage = m_shown.FindDamage(m_frame, {m_size, quality, background});
        long damaged = 0;
        for (const SDL_Rect& part : damage) damaged += Area(part);
        if (damage.empty()) return false;
        const bool large = static_cast<double>(damaged) > kMostRedrawnInParts * static_cast<double>(Area(Whole()));
        if (m_windowKept) {
            if (large) m_shown.DamageAll(m_size);
            m_shown.KeepSlightChanges(m_frame);
            DrawDamage(background);
            return true;
        }
        // Where large changes come often, as while the camera moves or in a scene that moves all over, drawing in
        // parts and copying the canvas costs more than it saves: such frames are drawn straight into the window.
        m_largeShare += ((large ? 1.0 : 0.0) - m_largeShare) / kLargeShareFrames;
        if (m_largeShare > kMostLargeShare || (large && !m_canvasHoldsShown)) {
            m_shown.DamageAll(m_size);
            m_canvasHoldsShown = false;
            PlayWhole(background);
            return true;
        }
        if (large || !m_canvasHoldsShown) m_shown.DamageAll(m_size);
        m_shown.KeepSlightChanges(m_frame);
        if (!m_canvas) m_canvas = MakeTarget(m_size);
        SDL_SetRenderTarget(m_device, m_canvas.get());
        m_screen = m_canvas.get();
        DrawDamage(background);
        m_screen = nullptr;
        SDL_SetRenderTarget(m_device, nullptr);
        SDL_SetTextureBlendMode(m_canvas.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(m_canvas.get(), SDL_ScaleModeNearest);
        SDL_RenderCopy(m_device, m_canvas.get(), nullptr, nullptr);
        m_canvasHoldsShown = true;
        return true;
    }

    SDL_Rect Whole() const { return {0, 0, static_cast<int>(m_size.x), static_cast<int>(m_size.y)}; }

    /// Draws each part of the damage anew, over what the target holds.
    void DrawDamage(Color background) {
        const SDL_Color clear = Premultiplied(background, background.a);
        const SDL_Rect whole = Whole();
        for (const SDL_Rect& part : m_shown.Damage()) {
            SDL_RenderSetClipRect(m_device, nullptr);
            SDL_SetRenderDrawBlendMode(m_device, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_device, clear.r, clear.g, clear.b, clear.a);
            // The driver clears a whole target far more quickly than it fills a rectangle.
            if (SDL_RectEquals(&part, &whole)) {
                SDL_RenderClear(m_device);
            } else {
                SDL_RenderFillRect(m_device, &part);
            }
            for (const Command& command : m_frame.commands) {
                if (SDL_HasIntersection(&command.reach, &part)) Play(command, &part);
            }
        }
        SDL_RenderSetClipRect(m_device, nullptr);
    }

    /// Each command's reach, once its patches are known.
    void FindReaches() {
        for (Command& command : m_frame.commands) {
            const Inherited& state = command.state;
            Rect area = state.scissor;
            if (command.kind == Command::Kind::Fill) area = state.toScreen.Apply(Rect(0, 0, 1, 1));
            if (command.tile) {
                area = {};
                for (const Patch& patch : m_frame.PatchesOf(command))
                    area = area.United(state.toScreen.Apply(ToRect(patch.pixels)));
            }
            command.reach = Touched(area.Intersected(state.scissor));
        }
    }

    void CollectContent(const Clip& clip, const Inherited& state) {
        if (const PictureRef& picture = clip.GetPicture(); picture && !picture->Bounds().Empty())
            CollectPicture(picture, state);
        for (const ClipRef& child : clip.Children()) Collect(*child, state);
    }

    void CollectPicture(const PictureRef& picture, Inherited state) {
        if (picture->IsUnseen() && m_insideMasks == 0) return;
        const Rect bounds = picture->Bounds();
        const bool inSight = !state.toScreen.Apply(bounds).Grown(1).Intersected(state.scissor).Empty();
        if (const auto flat = picture->FlatColor(); flat && state.toScreen.IsAxisAligned()) {
            state.toScreen = state.toScreen * Matrix{bounds.width, 0, 0, bounds.height, bounds.x, bounds.y};
            state.tint = {state.tint.r * flat->r, state.tint.g * flat->g, state.tint.b * flat->b,
                          state.tint.a * flat->a};
            if (inSight) m_frame.commands.push_back({Command::Kind::Fill, state});
            return;
        }
        // What is out of sight is asked for all the same, so that it is ready when it comes into view.
        if (!inSight && !picture->PaintsAnywhere()) return;
        const Matrix toScreen = state.toScreen;
        for (Tile& tile : m_cache.Request(picture, toScreen)) {
            state.toScreen = toScreen * tile.toPixels.Inverse();
            if (state.toScreen.Apply(Rect(0, 0, tile.width, tile.height)).Intersected(state.scissor).Empty()) continue;
            m_cache.Need(tile);
            m_frame.commands.push_back({Command::Kind::Picture, state, &tile});
        }
    }

    /// From the top down. Without a graphics card, every pixel not drawn is time saved; but every rectangle drawn
    /// costs the driver more than the clear pixels of a larger one, so the cells that show are joined into as few
    /// rectangles as their rows allow.
    void FindVisiblePatches() {
        m_coverage.Reset(m_size);
        m_frame.patches.clear();
        int layers = 0;
        for (auto command = m_frame.commands.rbegin(); command != m_frame.commands.rend(); ++command) {
            if (command->kind == Command::Kind::ApplyMask) layers += 2;
            if (command->kind == Command::Kind::BeginLayer) --layers;
            if (!command->tile) continue;

            command->upload = command->tile->upload;
            const Inherited& state = command->state;
            const auto onScreen = [&](const Patch& patch) {
                return state.toScreen.Apply(ToRect(patch.pixels)).Intersected(state.scissor);
            };
            command->firstPatch = m_frame.patches.size();
            m_opaqueCells.clear();
            for (const Patch& patch : command->tile->patches) {
                const Rect cell = onScreen(patch);
                if (m_coverage.Hides(cell)) continue;
                if (patch.opaque) m_opaqueCells.push_back(cell);
                Patch* run = m_frame.patches.size() > command->firstPatch ? &m_frame.patches.back() : nullptr;
                if (run && run->pixels.y == patch.pixels.y && run->pixels.x + run->pixels.width == patch.pixels.x) {
                    run->pixels.width += patch.pixels.width;
                    run->opaque = run->opaque && patch.opaque;
                } else {
                    m_frame.patches.push_back(patch);
                }
            }
            if (KeepsEdgesUpright(state.toScreen)) {
                JoinRows(*command);
            } else {
                JoinAll(*command);
            }
            if (layers > 0 || state.tint.a < 1 || !state.toScreen.IsAxisAligned() || state.outline) continue;
            // What is hidden stays hidden while a slight change of what hides it is not drawn.
            for (const Rect& cell : m_opaqueCells) m_coverage.Add(cell.Grown(-ShownFrame::kSlightShift - 0.05));
        }
    }

    /// Extends each rectangle of the command's patches down over a run in the next row that spans the same columns.
    void JoinRows(Command& command) {
        std::size_t kept = command.firstPatch;
        int rowTop = 0;
        m_rowAbove.clear();
        m_row.clear();
        for (std::size_t i = command.firstPatch; i < m_frame.patches.size(); ++i) {
            const Patch run = m_frame.patches[i];
            if (i == command.firstPatch || run.pixels.y != rowTop) {
                std::swap(m_rowAbove, m_row);
                m_row.clear();
                rowTop = run.pixels.y;
            }
            const auto above = std::ranges::find_if(m_rowAbove, [&](std::size_t index) {
                const PixelRect& rect = m_frame.patches[index].pixels;
                return rect.x == run.pixels.x && rect.width == run.pixels.width && rect.y + rect.height == rowTop;
            });
            if (above == m_rowAbove.end()) {
                m_frame.patches[kept] = run;
                m_row.push_back(kept++);
                continue;
            }
            Patch& rectangle = m_frame.patches[*above];
            rectangle.pixels.height += run.pixels.height;
            rectangle.opaque = rectangle.opaque && run.opaque;
            m_row.push_back(*above);
        }
        m_frame.patches.resize(kept);
        command.endPatch = kept;
    }

    /// Turned at a slant, rectangles that meet along part of an edge can leave a pixel between them uncovered, so
    /// such a picture is drawn as one rectangle around all of its patches that show.
    void JoinAll(Command& command) {
        if (m_frame.patches.size() - command.firstPatch > 1) {
            const auto runs = std::span(m_frame.patches).subspan(command.firstPatch);
            int left = runs.front().pixels.x, right = left, top = runs.front().pixels.y, bottom = top;
            for (const Patch& run : runs) {
                left = std::min(left, run.pixels.x);
                right = std::max(right, run.pixels.x + run.pixels.width);
                bottom = std::max(bottom, run.pixels.y + run.pixels.height);
            }
            m_frame.patches.resize(command.firstPatch);
            m_frame.patches.push_back({{left, top, right - left, bottom - top}, false});
        }
        command.endPatch = m_frame.patches.size();
    }

    /// Draws only within `part`, if there is one.
    void Play(const Command& command, const SDL_Rect* part) {
        const Inherited& state = command.state;
        SDL_Rect scissor = ToPixelGrid(state.scissor);
        if (part && !SDL_IntersectRect(&scissor, part, &scissor)) scissor = {};
        if (command.kind == Command::Kind::BeginLayer) return BeginLayer(scissor);
        if (command.kind == Command::Kind::ApplyMask) {
            EndLayer(scissor, BlendKeepUnder());
            return EndLayer(scissor, BlendOver());
        }
        if (SDL_RectEmpty(&scissor)) return;
        SDL_RenderSetClipRect(m_device, &scissor);
        if (command.tile) return DrawTile(*command.tile, m_frame.PatchesOf(command), state, scissor);
        AddQuad(state.toScreen, {0, 0, 1, 1}, {1, 1}, Premultiplied(state.tint, state.tint.a), state.outline);
        Flush(nullptr, BlendOver());
    }

    /// Leaves out the patches that lie outside the scissor.
    void DrawTile(const Tile& tile, std::span<const Patch> patches, const Inherited& state, const SDL_Rect& scissor) {
        if (!tile.texture || patches.empty()) return;
        const Matrix& m = state.toScreen;
        const auto isWhole = [](double value) { return std::abs(value - std::round(value)) < 0.01; };
        const bool pixelForPixel = m.IsAxisAligned() && std::abs(std::abs(m.a * m.d) - 1) < 1e-5 && isWhole(m.a) &&
                                   isWhole(m.tx) && isWhole(m.ty);
        SDL_SetTextureScaleMode(tile.texture.get(), pixelForPixel || m_quality == Quality::Low ? SDL_ScaleModeNearest
                                                                                               : SDL_ScaleModeLinear);

        const auto draw = [&](SDL_Color color, SDL_BlendMode blend, auto isWanted) {
            for (const Patch& patch : patches) {
                const SDL_Rect reach = Touched(m.Apply(ToRect(patch.pixels)));
                if (isWanted(patch) && SDL_HasIntersection(&reach, &scissor))
                    AddQuad(m, ToRect(patch.pixels), Vec2(tile.width, tile.height), color, state.outline);
            }
            Flush(tile.texture.get(), blend);
        };
        const SDL_Color color = Premultiplied(state.tint, state.tint.a);
        const auto hides = [&](const Patch& patch) { return patch.opaque && color.a == 255; };
        draw(color, SDL_BLENDMODE_NONE, hides);
        draw(color, BlendOver(), std::not_fn(hides));
        // With no alpha of its own, a second copy only adds its colours.
        if (state.light > 0.004)
            draw(Premultiplied({1, 1, 1, state.light * state.tint.a}, 0), BlendOver(),
                 [](const auto&) { return true; });
    }

    void AddQuad(const Matrix& toScreen, const Rect& part, Vec2 whole, SDL_Color color, const Outline* outline) {
        const Vec2 a{part.x, part.y}, b{part.Right(), part.y}, c{part.Right(), part.Bottom()}, d{part.x, part.Bottom()};
        const auto add = [&](const Corner& corner) {
            m_vertices.push_back({{static_cast<float>(corner.at.x), static_cast<float>(corner.at.y)},
                                  color,
                                  {static_cast<float>(corner.texture.x), static_cast<float>(corner.texture.y)}});
        };
        const auto corner = [&](Vec2 p) { return Corner{toScreen.Apply(p), {p.x / whole.x, p.y / whole.y}}; };
        if (!outline) {
            for (const Vec2 p : {a, b, c, a, c, d}) add(corner(p));
            return;
        }
        const std::vector<Corner> cut = CutTo({corner(a), corner(b), corner(c), corner(d)}, *outline);
        for (std::size_t i = 2; i < cut.size(); ++i) {
            add(cut[0]);
            add(cut[i - 1]);
            add(cut[i]);
        }
    }

    /// Where two convex outlines overlap.
    static Outline CutOutline(const Outline& outline, const Outline& by) {
        std::vector<Corner> corners;
        for (const Vec2 corner : outline) corners.push_back({corner, {}});
        Outline cut;
        for (const Corner& corner : CutTo(corners, by)) cut.push_back(corner.at);
        return cut;
    }

    void Flush(SDL_Texture* texture, SDL_BlendMode blend) {
        if (m_vertices.empty()) return;
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(m_device, blend);
        }
        SDL_RenderGeometry(m_device, texture, m_vertices.data(), static_cast<int>(m_vertices.size()), nullptr, 0);
        m_vertices.clear();
    }

    void BeginLayer(const SDL_Rect& area) {
        if (m_depth == m_layers.size()) m_layers.push_back(MakeTarget(m_size));
        SDL_SetRenderTarget(m_device, m_layers[m_depth++].get());
        SDL_SetRenderDrawBlendMode(m_device, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_device, 0, 0, 0, 0);
        SDL_RenderFillRect(m_device, &area);
    }

    void EndLayer(const SDL_Rect& area, SDL_BlendMode blend) {
        SDL_Texture* layer = m_layers[--m_depth].get();
        SDL_SetRenderTarget(m_device, m_depth == 0 ? m_screen : m_layers[m_depth - 1].get());
        SDL_RenderSetClipRect(m_device, nullptr);
        SDL_SetTextureBlendMode(layer, blend);
        SDL_RenderCopy(m_device, layer, &area, &area);
    }

    SDL_Renderer* m_device;
    bool m_windowKept;  ///< The window's buffer keeps what was drawn into it, and is shown in parts.
    TextureCache m_cache;
    Vec2 m_size;
    Quality m_quality = Quality::High;
    Matrix m_stageToScreen;
    long m_frameNumber = 0;
    bool m_looksAhead = false;  ///< Now and then, hidden clips are gone through too, to have their pictures ready.
    int m_insideMasks = 0;
    Frame m_frame;
    Coverage m_coverage;
    std::vector<Rect> m_opaqueCells;             ///< Those of the command in hand that are not hidden.
    std::vector<std::size_t> m_rowAbove, m_row;  ///< Where the rectangles that reach a row are in `m_frame.patches`.
    std::vector<SDL_Vertex> m_vertices;
    SDL_Texture* m_screen = nullptr;  ///< Where the frame is drawn, under its layers.
    /// A frame that would draw more than this share of the screen in parts draws it whole, straight into the window.
    static constexpr double kMostRedrawnInParts = 0.5;
    /// The share of recent frames with large changes beyond which every changed frame is drawn whole.
    static constexpr double kMostLargeShare = 0.1;
    static constexpr double kLargeShareFrames = 30;
    double m_largeShare = 0;
    TexturePtr m_canvas{nullptr, SDL_DestroyTexture};
    bool m_canvasHoldsShown = false;  ///< The canvas holds the frame that the window shows.
    ShownFrame m_shown;
    std::vector<TexturePtr> m_layers;  ///< Scratch targets for masks, by depth.
    std::size_t m_depth = 0;
};

Renderer::Renderer(SDL_Renderer* device, WindowBuffer window)
    : m_implementation(std::make_unique<Implementation>(device, window)) {}
Renderer::~Renderer() = default;

void Renderer::Draw(const Stage& stage) {
    m_implementation->Draw(stage, stage.ScreenMatrix(), stage.ScreenSize(), stage.GetQuality(), {}, false);
}

bool Renderer::DrawChanged(const Stage& stage) {
    return m_implementation->Draw(stage, stage.ScreenMatrix(), stage.ScreenSize(), stage.GetQuality(), {}, false,
                                  /*unlessShown=*/true);
}

std::span<const SDL_Rect> Renderer::ChangedParts() const { return m_implementation->ChangedParts(); }

void Renderer::ForgetShown() { m_implementation->ForgetShown(); }

Pixels Renderer::Snapshot(const Clip& root, const Matrix& toPixels, int width, int height, Color background) {
    SDL_Renderer* device = m_implementation->Device();
    const TexturePtr target = m_implementation->MakeTarget(Vec2(width, height));
    SDL_SetRenderTarget(device, target.get());
    // Twice: only a scale seen in two frames running counts as having come to rest.
    for (int pass = 0; pass < 2; ++pass)
        m_implementation->Draw(root, toPixels, Vec2(width, height), Quality::High, background, true);
    Pixels pixels(width, height);
    SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(), width * 4);
    SDL_SetRenderTarget(device, nullptr);
    return pixels;
}

Pixels Renderer::Snapshot(const Stage& stage) {
    return Snapshot(stage, stage.ScreenMatrix(), static_cast<int>(stage.ScreenSize().x),
                    static_cast<int>(stage.ScreenSize().y));
}

void Renderer::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(m_implementation->Device(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

std::size_t Renderer::CachedBytes() const { return m_implementation->Cache().Bytes(); }

}  // namespace rt
