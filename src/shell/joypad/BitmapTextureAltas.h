#pragma once

#include "runtime/display/Clip.h"

namespace shell {

/// Named rectangles of one picture.
class BitmapTextureAltas {
public:
    /// The description is XML whose root holds `SubTexture` elements with a name, x, y, width and height.
    BitmapTextureAltas(rt::Pixels source, std::string_view description);

    /// A new clip that shows the rectangle. An unknown name is a ContentError.
    rt::ClipRef getBitmap(const std::string& name);
    rt::PixelRect getRect(const std::string& name) const;

private:
    rt::Pixels m_source;
    std::map<std::string, rt::PixelRect> m_rects;
    std::map<std::string, rt::PictureRef> m_cut;
};

}  // namespace shell
