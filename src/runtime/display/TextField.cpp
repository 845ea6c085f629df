/*
 * Lays text out with Pango, keeps the letters as a cairo path and paints that path with outline
 * and filters. TextField's setters store their value and call Refresh, which builds a whole new
 * TextPicture, fits the field's box to it if asked, and installs it. Fonts come from one shared
 * Pango context, made at the first layout and dropped when SetTextFaces changes the families.
 * Painting needs only the finished path, never the context.
 */
#include "runtime/display/TextField.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <utility>

#include "runtime/content/Params.h"
#include "runtime/display/Canvas.h"

namespace rt {
namespace {

/// The gap between a field's box and its text.
constexpr double kGutter = 2;

template <class T>
using GObjectPtr = std::unique_ptr<T, decltype(&g_object_unref)>;

// Takes over a string that GLib allocated, copies it and frees it. It must not be null.
std::string TakeString(char* owned) {
    std::string text = owned;
    g_free(owned);
    return text;
}

// Replaces malformed bytes, as Pango and the GLib character functions expect valid UTF-8. Empty
// input returns early because its data pointer may be null.
std::string Valid(std::string_view utf8) {
    return utf8.empty() ? "" : TakeString(g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size())));
}

/// The faces that every text is set in, and the font map that holds them.
struct Faces {
    std::vector<std::string> families;
    std::string familyList;  ///< Appended to the family that a text asks for.
    // Null until the first text is laid out, and again after the families change.
    PangoContext* context = nullptr;
};

Faces& TheFaces() {
    static Faces faces;
    return faces;
}

/// The files of a family among the system's fonts, in all its styles.
std::vector<std::string> FilesOf(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    // The null config means the current system one, so families are looked up among all installed
    // fonts.
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    std::vector<std::string> files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        // The file name belongs to the font set, so it is copied before the set is destroyed.
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.emplace_back(reinterpret_cast<const char*>(file));
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

/// A font map that knows the given families' fonts and no others, or the system's whole when one of them is missing.
PangoFontMap* FontMapOf(const std::vector<std::string>& families) {
    // The default map is not ours, so a reference is added: the caller releases the result in
    // either case.
    if (families.empty()) return PANGO_FONT_MAP(g_object_ref(pango_cairo_font_map_get_default()));
    // The system's rules, such as synthetic bold, still apply; its fonts are not read.
    FcConfig* own = FcInitLoadConfig();
    for (const std::string& family : families) {
        const std::vector<std::string> files = FilesOf(family);
        // One family without files gives up the private set altogether; the call with an empty
        // list returns the default map at once.
        if (files.empty()) {
            FcConfigDestroy(own);
            return FontMapOf({});
        }
        for (const std::string& file : files)
            FcConfigAppFontAddFile(own, reinterpret_cast<const FcChar8*>(file.c_str()));
    }
    // The FreeType kind is asked for by name because the cast below holds only for
    // fontconfig-based maps.
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), own);
    // The map keeps its own reference to the configuration.
    FcConfigDestroy(own);
    return map;
}

/// Unhinted, so that a text measures the same at every scale.
PangoContext* SharedContext() {
    Faces& faces = TheFaces();
    if (faces.context) return faces.context;
    PangoFontMap* map = FontMapOf(faces.families);
    faces.context = pango_font_map_create_context(map);
    // The context holds the map from here on.
    g_object_unref(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(faces.context, options);
    cairo_font_options_destroy(options);
    // Rounded positions would shift letters by up to half a unit, which shows once the text is
    // scaled up.
    pango_context_set_round_glyph_positions(faces.context, false);
    return faces.context;
}

using PathPtr = std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)>;

/// The letters' outlines, taken at this many times their size so that they keep their shape however large they are
/// painted.
constexpr double kOutlineScale = 8;

/// A layout's letters as a path, with the layout's corner at the origin. Fonts are no business of the threads that
/// paint. The surface has no edges, as cairo leaves out the letters that lie well beyond a surface's edges.
PathPtr Outlines(PangoLayout* layout) {
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference, so the surface lives until the context is destroyed.
    cairo_surface_destroy(surface);
    cairo_scale(context, kOutlineScale, kOutlineScale);
    pango_cairo_layout_path(context, layout);
    // Cairo hands the path back in user space, which undoes the scale: the coordinates are in
    // layout units again, but were rounded to cairo's fixed-point grid at eight times the size, so
    // the error is an eighth.
    PathPtr path(cairo_copy_path(context), cairo_path_destroy);
    cairo_destroy(context);
    return path;
}

// The share of the spare width that goes left of the text: of 40 spare units, 0, 20 or 40.
double ShareBefore(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1; }

// The constructor does all the font work and keeps only the path and its measures. The layout is
// released at its end, so a change of text or format needs a new picture; only the box may be
// changed afterwards, which moves the letters but does not wrap or shrink them anew.
class TextPicture final : public Picture {
public:
    TextPicture(const std::string& text, const TextFormat& format, std::vector<Filter> filters, Vec2 box)
        : m_format(format), m_filters(std::move(filters)), m_box(box), m_letters(nullptr, cairo_path_destroy) {
        const GObjectPtr<PangoLayout> layout(pango_layout_new(SharedContext()), g_object_unref);
        PangoFontDescription* font = pango_font_description_new();
        // The list starts with a comma, so font "A" with families B and C gives "A,B,C", which
        // Pango tries in that order.
        pango_font_description_set_family(font, (format.font + TheFaces().familyList).c_str());
        pango_font_description_set_weight(font, format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        // An absolute size is in layout units, not points, so the result does not depend on a
        // resolution.
        pango_font_description_set_absolute_size(font, format.size * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);
        pango_layout_set_alignment(layout.get(), format.align == TextAlign::Left     ? PANGO_ALIGN_LEFT
                                                 : format.align == TextAlign::Center ? PANGO_ALIGN_CENTER
                                                                                     : PANGO_ALIGN_RIGHT);
        // A box 100 wide wraps at 96. Without a width, lines break only where the text itself has
        // breaks.
        if (format.wordWrap) pango_layout_set_width(layout.get(), pango_units_from_double(box.x - 2 * kGutter));
        pango_layout_set_text(layout.get(), Valid(text).c_str(), -1);

        PangoRectangle extents;
        pango_layout_get_extents(layout.get(), nullptr, &extents);
        // The left offset is kept because centred or right-aligned lines in a wrapped layout start
        // away from 0; PaintLetters takes it out again.
        m_extents = {pango_units_to_double(extents.x), 0, pango_units_to_double(extents.width),
                     pango_units_to_double(extents.height)};
        if (format.shrinkToFit && !m_extents.Empty()) {
            // Text of 200x25 in a box of 104x20 gets min(100 / 200, 20 / 25) = 0.5. The limits
            // keep text from growing to fill its box or shrinking below a tenth.
            m_scale = std::clamp(std::min((box.x - 2 * kGutter) / m_extents.width, box.y / m_extents.height), 0.1, 1.0);
        }
        m_letters = Outlines(layout.get());
    }

    Vec2 TextSize() const { return Vec2{m_extents.width, m_extents.height} * m_scale; }
    void SetBox(Vec2 box) { m_box = box; }

    Rect Bounds() const override {
        double reach = m_format.outlineWidth;
        // Reaches add up because each filter works on the result of the one before, so a glow
        // after a shadow also spreads from the shadow.
        for (const Filter& filter : m_filters) reach += filter.Reach();
        return Rect{0, 0, m_box.x, m_box.y}.Grown(reach);
    }
    bool Covers(Vec2 point) const override { return Rect{0, 0, m_box.x, m_box.y}.Contains(point); }
    /// Only the letters' outlines are painted, and those are the picture's own.
    bool PaintsAnywhere() const override { return true; }

    void Paint(Pixels& pixels, const Matrix& toPixels) const override {
        PaintLetters(Canvas(pixels, toPixels));
        // Filter lengths are in the picture's units, so the matrix's scales go along to turn them
        // into pixels.
        for (const Filter& filter : m_filters) filter.Apply(pixels, {toPixels.a, toPixels.d});
    }

private:
    void PaintLetters(const Canvas& canvas) const {
        // A box of 104 with 60 of text has 40 spare, so centred text starts at 2 + 20. Text wider
        // than its box makes this negative, and centred text then sticks out equally on both
        // sides.
        const double spare = m_box.x - 2 * kGutter - TextSize().x;
        cairo_translate(canvas, kGutter + spare * ShareBefore(m_format.align),
                        kGutter + (m_extents.height - TextSize().y) / 2 * !m_format.wordWrap);
        cairo_scale(canvas, m_scale, m_scale);
        // Cairo applies the latest transform to points first, so this offset is in unscaled layout
        // units, as the extents are.
        cairo_translate(canvas, -m_extents.x, 0);
        cairo_append_path(canvas, m_letters.get());
        if (m_format.outlineWidth > 0) {
            canvas.SetColor(m_format.outlineColor);
            // A stroke is centred on the edge and the fill then covers its inner half, so a width
            // of 3 needs a stroke of 6. The path is preserved for that fill.
            cairo_set_line_width(canvas, 2 * m_format.outlineWidth);
            cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(canvas);
        }
        canvas.SetColor(m_format.color);
        cairo_fill(canvas);
    }

    TextFormat m_format;
    std::vector<Filter> m_filters;
    Vec2 m_box;
    Rect m_extents;
    PathPtr m_letters;
    double m_scale = 1;
};

}  // namespace

void SetTextFaces(std::vector<std::string> families) {
    Faces& faces = TheFaces();
    // The same families again keep the costly context.
    if (families == faces.families) return;
    // The next layout builds a new context. Pictures already made keep their letters until their
    // field refreshes.
    if (faces.context) g_object_unref(std::exchange(faces.context, nullptr));
    faces.familyList.clear();
    for (const std::string& family : families) faces.familyList += "," + family;
    faces.families = std::move(families);
}

// The picture is checked as well because a new field's text is already empty, and setting it to
// empty must still make a picture.
void TextField::SetText(std::string text) {
    // Laying a text out is dear, and counters set theirs again and again.
    if (text == m_text && GetPicture()) return;
    m_text = std::move(text);
    Refresh();
}

void TextField::SetFormat(TextFormat format) {
    m_format = std::move(format);
    Refresh();
}

void TextField::SetFilters(std::vector<Filter> filters) {
    m_filters = std::move(filters);
    Refresh();
}

void TextField::SetSize(Vec2 size) {
    m_size = size;
    Refresh();
}

void TextField::SetAutoSize(TextAlign anchor) {
    m_autoSize = anchor;
    Refresh();
}

// The layout is made with the old size, as wrapping depends on its width, and only then is the box
// fitted to the measured text. SetBox comes before SetPicture, while nothing else holds the
// picture.
void TextField::Refresh() {
    const auto picture = std::make_shared<TextPicture>(m_text, m_format, m_filters, m_size);
    m_textSize = picture->TextSize();
    if (m_autoSize) {
        const Vec2 size{m_format.wordWrap ? m_size.x : m_textSize.x + 2 * kGutter, m_textSize.y + 2 * kGutter};
        // Keeps the anchored side still: a field at x 10 shrinking from 100 to 60 wide moves to 50
        // for Right, so its right edge stays at 110, or to 30 for Center. An unchanged size moves
        // nothing, so repeated refreshes do not drift.
        if (*m_autoSize != TextAlign::Left) SetX(X() + (m_size.x - size.x) * ShareBefore(*m_autoSize));
        m_size = size;
        picture->SetBox(size);
    }
    SetPicture(picture);
}

// Fills the fields directly and refreshes once at the end, where the setters would lay the text
// out each time. Font, size and colour keep their present value when not given; the flags are all
// set anew.
void TextField::Configure(Params& params) {
    m_text = params.Text("text", "");
    m_size = params.Size().value_or(m_size);
    m_format.font = params.Text("font", m_format.font);
    m_format.size = params.Number("size", m_format.size);
    m_format.color = params.ColorOf("color", m_format.color);
    m_format.bold = params.Flag("bold");
    m_format.wordWrap = params.Flag("wrap");
    m_format.shrinkToFit = params.Flag("fit");
    // Center wins when both flags are given.
    m_format.align = params.Flag("center")  ? TextAlign::Center
                     : params.Flag("right") ? TextAlign::Right
                                            : TextAlign::Left;
    m_format.outlineWidth = params.Number("outline", 0);
    m_format.outlineColor = params.ColorOf("outlineColor", {});
    if (params.Has("shadow")) {
        // The distance follows the font size read above: 28 gives 2 units. The shadow joins any
        // filters already set.
        m_filters.push_back(
            {.color = params.ColorOf("shadow", {}), .blur = {2, 2}, .distance = m_format.size / 14, .angle = 70});
    }
    Refresh();
}

std::string ToUpperCase(std::string_view utf8) {
    std::string upper;
    for (const std::string& character : SplitCharacters(utf8)) {
        // GLib's conversion maps one character to one, so the letter that needs two is handled
        // apart.
        if (character == "ß") {
            upper += "SS";
            continue;
        }
        // Six bytes are the most that g_unichar_to_utf8 writes. It adds no terminator, so its
        // returned length bounds the append.
        char bytes[6];
        upper.append(bytes, g_unichar_to_utf8(g_unichar_toupper(g_utf8_get_char(character.c_str())), bytes));
    }
    return upper;
}

std::vector<std::string> SplitCharacters(std::string_view utf8) {
    // Stepping trusts each lead byte for the character's length, so malformed input must be mended
    // first or a step could run past the end.
    const std::string text = Valid(utf8);
    std::vector<std::string> characters;
    // Splits by code point: "Aß" gives strings of one and two bytes, and a combining accent
    // becomes an entry of its own.
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at))
        characters.emplace_back(at, static_cast<const char*>(g_utf8_next_char(at)));
    return characters;
}

}  // namespace rt
