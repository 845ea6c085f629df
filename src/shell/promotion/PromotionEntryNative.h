#pragma once

#include "runtime/display/Scope.h"

namespace shell {

/// One promoted game: its cell of the merged picture, which opens its link when clicked.
class PromotionEntryNative final : public rt::Clip {
public:
    /// Entries take the picture's cells in the order in which they are made, a few on each frame from the next on.
    static std::shared_ptr<PromotionEntryNative> create(const std::string& pictureURL, std::string link);
    /// Calls back once every entry made so far shows its cell: at once if they all do.
    static void whenCut(std::function<void()> call);
    explicit PromotionEntryNative(std::string itsLink);

    /// Shows the entry's cell of the merged picture, at its position in the order of making.
    void showCell(const rt::Pixels& merged, int position);

    const std::string link;

private:
    rt::Scope m_scope;
};

}  // namespace shell
