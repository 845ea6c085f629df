/*
 * Turns downloaded or stored bytes into premultiplied pixels or UTF-8 text. A picture's leading
 * bytes pick the decoder, a GIF is first cut down to one image, and the size is checked both
 * before the decoder allocates and on the finished picture. Failures come back as an empty
 * optional for pictures and as the unchanged bytes for text.
 */
#include "runtime/system/Decoding.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <memory>

#include "runtime/system/Gif.h"

namespace rt {
namespace {

/// The decoder is chosen here, because the library would also take drawings and a dozen rarer formats.
const char* FormatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return "png";
    if (bytes.starts_with("\xff\xd8\xff")) return "jpeg";
    return bytes.starts_with("GIF8") ? "gif" : nullptr;
}

/// A size of nothing makes the decoder give up before it allocates.
void RefuseIfTooLarge(GdkPixbufLoader* loader, int width, int height, gpointer) {
    if (IsTooLargeAPicture(width, height)) gdk_pixbuf_loader_set_size(loader, 0, 0);
}

Pixels ToPixels(const GdkPixbuf* picture) {
    Pixels pixels(gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture));
    const int channels = gdk_pixbuf_get_n_channels(picture);
    for (int y = 0; y < pixels.height; ++y) {
        // Rows may be padded, so each one starts at a multiple of the row stride, not of width
        // times channels.
        const guint8* from = gdk_pixbuf_read_pixels(picture) + std::ptrdiff_t{y} * gdk_pixbuf_get_rowstride(picture);
        for (int x = 0; x < pixels.width; ++x, from += channels) {
            const unsigned alpha = channels == 4 ? from[3] : 255;
            // Adding 127 rounds to the nearest value: a channel of 200 at alpha 128 gives (25600 +
            // 127) / 255 = 100.
            const auto premultiplied = [&](int channel) { return (from[channel] * alpha + 127) / 255; };
            // Packed as alpha, red, green, blue from the top byte down, so opaque red is
            // 0xFFFF0000.
            pixels.At(x, y) = alpha << 24 | premultiplied(0) << 16 | premultiplied(1) << 8 | premultiplied(2);
        }
    }
    return pixels;
}

}  // namespace

std::optional<Pixels> DecodePicture(std::string_view bytes) {
    std::optional<std::string> still;
    if (bytes.starts_with("GIF")) {
        // An animation may hold thousands of images, which the decoder would all read.
        if (!(still = FirstImageOfGif(bytes))) return std::nullopt;
        // The view now points into `still`, which is declared outside this block so that it
        // outlives the decoding.
        bytes = *still;
    }
    const char* format = FormatOf(bytes);
    const std::unique_ptr<GdkPixbufLoader, decltype(&g_object_unref)> loader(
        format ? gdk_pixbuf_loader_new_with_type(format, nullptr) : nullptr, g_object_unref);
    if (!loader) return std::nullopt;
    // Connected before the first write, because the loader announces the size while it is being
    // fed.
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(RefuseIfTooLarge), nullptr);

    // A failed write closes the loader by itself.
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    if (!gdk_pixbuf_loader_write(loader.get(), data, bytes.size(), nullptr)) return std::nullopt;
    if (!gdk_pixbuf_loader_close(loader.get(), nullptr)) return std::nullopt;
    // The loader owns this picture, so the pixels are copied out before the loader is released on
    // return.
    const GdkPixbuf* picture = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (!picture || IsTooLargeAPicture(gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture)))
        return std::nullopt;
    return ToPixels(picture);
}

std::string DecodeText(std::string_view bytes, const std::string& encoding) {
    if (bytes.empty() || g_ascii_strcasecmp(encoding.c_str(), "utf-8") == 0) return std::string(bytes);
    gsize length = 0;
    const std::unique_ptr<char, decltype(&g_free)> text(g_convert(bytes.data(), static_cast<gssize>(bytes.size()),
                                                                  "UTF-8", encoding.c_str(), nullptr, &length, nullptr),
                                                        g_free);
    // The explicit length keeps any zero bytes inside the converted text.
    return text ? std::string(text.get(), length) : std::string(bytes);
}

}  // namespace rt
