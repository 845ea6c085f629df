/*
 * Paints a symbol's clip tree into a new pixel buffer, each parent before its children, so that
 * the children lie on top.
 */
#include "shell/resources/Rasterize.h"

#include "runtime/Runtime.h"

namespace shell {
namespace {
void paint(const rt::Clip& clip, rt::Pixels& pixels) {
    // Returning here skips the children too, so a hidden clip hides everything below it.
    if (!clip.Visible()) return;
    if (clip.GetPicture()) clip.GetPicture()->Paint(pixels, clip.StageMatrix());
    for (const rt::ClipRef& child : clip.Children()) paint(*child, pixels);
}
}  // namespace

rt::Pixels rasterize(std::string_view symbol) {
    const rt::ClipRef art = rt::MakeClip(symbol);
    const rt::Rect bounds = art->Bounds();
    // Sizes are rounded up to keep a partly covered edge: a right edge at 10.2 gives 11 columns.
    rt::Pixels pixels(static_cast<int>(std::ceil(bounds.Right())), static_cast<int>(std::ceil(bounds.Bottom())));
    paint(*art, pixels);
    return pixels;
}

}  // namespace shell
