#pragma once

#include "runtime/content/Library.h"

namespace rt {

/// Turns the lines of a clip into its symbol. The language is told in docs/content.md.
std::shared_ptr<const Symbol> CompileSymbol(Library& library, const std::string& name, const std::string& where,
                                            const std::vector<Line>& lines);

}  // namespace rt
