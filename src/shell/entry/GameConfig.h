#pragma once

#include "shell/resources/Res.h"

namespace shell {

/// The paths in a preload list: lines end at carriage returns, "#" begins a comment line, commas part the entries.
std::vector<std::string> parsePreloadList(std::string_view text);

/// A preload list. It completes when its entries have been loaded one after another; one that fails is skipped.
class GameConfig final : public Res {
public:
    using Res::Res;

    int errorCode = 0;

private:
    void completeHandler() override;
    void loadEntry(std::size_t index);

    std::vector<std::string> m_entries;
};

}  // namespace shell
