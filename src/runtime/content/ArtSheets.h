#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

/// The SVG files of a library. Each element with an id that lies directly in the root or in `<defs>` is a shape.
class ArtSheets {
public:
    struct ShapeInfo {
        std::string id;
        std::string where;
    };

    ArtSheets();
    ~ArtSheets();

    /// Returns the file's shapes.
    std::vector<ShapeInfo> Add(const std::string& file, std::string text);

    /// SVG elements for only that shape, as the group "shape", and for what it refers to in any sheet.
    /// `color` is what `currentColor` stands for.
    std::string Extract(const std::string& file, const std::string& id, const std::string& color) const;

private:
    struct Sheet;
    class Extraction;

    std::map<std::string, std::unique_ptr<Sheet>> m_sheets;
};

}  // namespace rt
