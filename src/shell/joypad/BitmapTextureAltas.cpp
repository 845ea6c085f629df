/*
 * Reads the XML into a table from names to rectangles, and cuts a rectangle out of the picture
 * only when a clip of it is first asked for. The cut stays in a second table, so later clips of
 * that name are made from it without another copy.
 */
#include "shell/joypad/BitmapTextureAltas.h"

#include <pugixml.hpp>

namespace shell {

BitmapTextureAltas::BitmapTextureAltas(rt::Pixels source, std::string_view description) : m_source(std::move(source)) {
    pugi::xml_document document;
    document.load_buffer(description.data(), description.size());
    for (const pugi::xml_node node : document.document_element().children("SubTexture")) {
        const auto upTo = [&](const char* name, int most) {
            // A missing or unreadable attribute counts as 0. In a picture 512 wide, a width of 600
            // becomes 512 and an x of -5 becomes 0.
            return std::clamp(node.attribute(name).as_int(), 0, most);
        };
        m_rects[node.attribute("name").as_string()] = {upTo("x", m_source.width), upTo("y", m_source.height),
                                                       upTo("width", m_source.width), upTo("height", m_source.height)};
    }
}

rt::ClipRef BitmapTextureAltas::getBitmap(const std::string& name) {
    if (!m_cut.contains(name)) {
        // This throws for an unknown name before anything is stored, so `m_cut` never gets an
        // empty picture for it.
        const rt::PixelRect rect = getRect(name);
        rt::Pixels pixels(rect.width, rect.height);
        pixels.CopyFrom(m_source, rect, 0, 0);
        m_cut[name] = std::make_shared<rt::Bitmap>(std::move(pixels));
    }
    return rt::Clip::Create(m_cut[name]);
}

rt::PixelRect BitmapTextureAltas::getRect(const std::string& name) const {
    if (!m_rects.contains(name)) throw rt::ContentError("atlas", "has no rectangle \"" + name + "\"");
    return m_rects.at(name);
}

}  // namespace shell
