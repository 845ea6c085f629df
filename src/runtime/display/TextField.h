#pragma once

#include "runtime/display/Clip.h"
#include "runtime/display/Filter.h"

namespace rt {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::string font = "Calibri";  ///< A device font; the nearest one stands in.
    double size = 12;
    Color color;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    bool wordWrap = false;
    bool shrinkToFit = false;  ///< A text too large for the field is drawn smaller.
    double outlineWidth = 0;
    Color outlineColor;
};

/// A text in a box whose upper left corner is the clip's origin.
class TextField : public Clip {
public:
    static std::shared_ptr<TextField> Create() { return std::make_shared<TextField>(); }

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    const TextFormat& Format() const { return m_format; }
    void SetFormat(TextFormat format);
    const std::vector<Filter>& Filters() const { return m_filters; }
    /// Applied in list order.
    void SetFilters(std::vector<Filter> filters);

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);
    /// From now on the box takes the size of its text, keeping this side (or its middle) in place.
    void SetAutoSize(TextAlign anchor);

    double TextWidth() const { return m_textSize.x; }
    double TextHeight() const { return m_textSize.y; }

    void Configure(Params& params) override;

private:
    void Refresh();

    std::string m_text;
    TextFormat m_format;
    std::vector<Filter> m_filters;
    Vec2 m_size{100, 100};
    Vec2 m_textSize;
    std::optional<TextAlign> m_autoSize;
};

/// Sets the texts laid out from now on in these families' fonts and no others, whatever a text asks for and whatever
/// else the system has: each letter in the first family that has it. The fonts are found among the system's by family
/// name; while one is missing, or with none given, the system's fonts all serve.
void SetTextFaces(std::vector<std::string> families);

/// Capitals by Unicode's rules, whatever the locale.
std::string ToUpperCase(std::string_view utf8);
/// One string for each character.
std::vector<std::string> SplitCharacters(std::string_view utf8);

}  // namespace rt
