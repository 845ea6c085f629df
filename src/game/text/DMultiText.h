#pragma once

#include "runtime/display/TextField.h"

namespace game {

/// Describes a localised caption, centred on the descriptor's place. Content writes it as `caption`.
class DMultiText final : public rt::Clip {
public:
    void Configure(rt::Params& params) override;

    rt::TextFormat Format() const;
    /// In the order in which they apply.
    std::vector<rt::Filter> Filters() const;

    std::string m_text;  ///< An id of the text table.
    rt::Vec2 m_size;
    double m_fontSize = 0;
    rt::Color m_color;
    std::string m_fontAlign;
    bool m_isDancing = false;
    std::optional<rt::Filter> m_shadowFilter;
    std::optional<rt::Filter> m_glowFilter;
    std::string m_filterPriority;
};

}  // namespace game
