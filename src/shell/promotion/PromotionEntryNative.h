#pragma once

#include "runtime/display/Scope.h"

namespace shell {

/// One promoted game: its cell of the merged picture, which opens its link when clicked.
class PromotionEntryNative final : public rt::Clip {
public:
    /// Entries take the picture's cells in the order in which they are made, on the next frame.
    static std::shared_ptr<PromotionEntryNative> create(const std::string& pictureURL, std::string link);
    explicit PromotionEntryNative(std::string itsLink);

    const std::string link;

private:
    void showCell(const rt::Pixels& merged, int position);

    rt::Scope m_scope;
};

}  // namespace shell
