/*
 * Reads a caption's description from content parameters and turns it into a text format and a list
 * of filters. Configure must run first, since Format and Filters only translate the fields it has
 * filled. The size is required; the other parameters have defaults or may be left out.
 */
#include "game/text/DMultiText.h"

#include "runtime/content/Params.h"

namespace game {
namespace {

/// The filter whose parameters all begin with `kind`. Its colour switches it on.
std::optional<rt::Filter> ReadFilter(rt::Params& params, const std::string& kind) {
    // Without the colour there is no filter, and its other parameters are not read.
    if (!params.Has(kind)) return std::nullopt;
    rt::Filter filter{.color = params.ColorOf(kind, {})};
    filter.blur = params.Pair(kind + "Blur").value_or(filter.blur);
    // Content gives the strength in percent: 250 becomes 2.5, and a missing value becomes 1.
    filter.strength = params.Number(kind + "Strength", 100) / 100;
    const std::string quality = params.Text(kind + "Quality", "LOW");
    // Any word other than HIGH or MEDIUM gives a single pass.
    filter.passes = quality == "HIGH" ? 3 : quality == "MEDIUM" ? 2 : 1;
    filter.inner = params.Flag(kind + "Inner");
    filter.knockout = params.Flag(kind + "Knockout");
    return filter;
}

}  // namespace

void DMultiText::Configure(rt::Params& params) {
    const auto size = params.Size();
    if (!size) params.Fail("a caption needs a size");
    m_size = *size;
    m_text = params.Text("text", "");
    m_fontSize = params.Number("size", 20);
    m_color = params.ColorOf("color", {});
    m_fontAlign = params.Text("align", "Center");
    m_isDancing = params.Flag("dancing");
    m_shadowFilter = ReadFilter(params, "shadow");
    // Distance and angle are read only for a shadow that exists; the glow has neither.
    if (m_shadowFilter) {
        m_shadowFilter->distance = params.Number("shadowDistance", 2);
        m_shadowFilter->angle = params.Number("shadowAngle", 70);
    }
    m_glowFilter = ReadFilter(params, "glow");
    m_filterPriority = params.Text("priority", "");
}

rt::TextFormat DMultiText::Format() const {
    // A missing alignment was already set to "Center" by Configure, so left is reached only by
    // some other word, a misspelt one included.
    return {.size = m_fontSize,
            .color = m_color,
            .bold = true,
            .align = m_fontAlign == "Center"  ? rt::TextAlign::Center
                     : m_fontAlign == "Right" ? rt::TextAlign::Right
                                              : rt::TextAlign::Left,
            .shrinkToFit = true};
}

std::vector<rt::Filter> DMultiText::Filters() const {
    std::vector<rt::Filter> filters;
    if (m_shadowFilter) filters.push_back(*m_shadowFilter);
    if (m_glowFilter) filters.push_back(*m_glowFilter);
    // The shadow comes first unless the priority is "Glow". The reversal changes something only
    // when both filters are present.
    if (m_filterPriority == "Glow") std::ranges::reverse(filters);
    return filters;
}

}  // namespace game
