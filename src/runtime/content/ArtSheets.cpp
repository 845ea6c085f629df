/*
 * Holds parsed SVG sheets and cuts single shapes out of them as self-contained markup. `Add`
 * parses a sheet, indexes its elements by id and lists the shapes it offers. `Extract` copies one
 * element, follows its links through the sheets added so far, and puts what they point to into a
 * shared `defs`. A sheet that is linked to must therefore be added before the extraction, though
 * not before the sheet that links to it.
 */
#include "runtime/content/ArtSheets.h"

#include <filesystem>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "runtime/display/Clip.h"

namespace rt {
namespace {

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool IsOutline(pugi::xml_node node) {
    return IsOneOf(node.name(), {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"});
}

/// An `opacity` costs the rasteriser a whole temporary surface; on a single outline it is as good as free.
void FoldOpacity(pugi::xml_node node) {
    const pugi::xml_attribute opacity = node.attribute("opacity");
    // An element with its own fill or stroke opacity is left alone, since the values would have to
    // be multiplied.
    if (!opacity || !IsOutline(node) || node.attribute("fill-opacity") || node.attribute("stroke-opacity")) return;
    node.append_attribute("fill-opacity") = opacity.value();
    node.append_attribute("stroke-opacity") = opacity.value();
    node.remove_attribute(opacity);
}

}  // namespace

struct ArtSheets::Sheet {
    std::string Where(std::ptrdiff_t offset) const {
        return file + ":" + std::to_string(std::ranges::upper_bound(lineEnds, offset - 1) - lineEnds.begin() + 1);
    }
    std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }

    void Index(pugi::xml_node parent) {
        for (const pugi::xml_node node : parent.children()) {
            FoldOpacity(node);
            // Nested elements are indexed too, because links may point at them even where they are
            // not shapes of their own.
            if (const pugi::xml_attribute id = node.attribute("id"); id && !elements.emplace(id.value(), node).second) {
                throw ContentError(Where(node), "the id \"" + std::string(id.value()) + "\" is there twice");
            }
            Index(node);
        }
    }

    std::string file;
    // Offsets of the newlines in rising order, as the binary search in `Where` needs.
    std::vector<std::ptrdiff_t> lineEnds;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> elements;
};

/// Copies an element and all it refers to into one document, under new ids, so that those of two sheets never clash.
class ArtSheets::Extraction {
public:
    explicit Extraction(const ArtSheets& sheets) : m_sheets(sheets) {}

    std::string Run(const Sheet& sheet, const std::string& id, const std::string& color) {
        m_defs = m_document.append_child("defs");
        pugi::xml_node shape = m_document.append_child("g");
        shape.append_attribute("id") = "shape";
        if (!color.empty()) shape.append_attribute("color") = color.c_str();
        // The copy leaves its root behind, so the styles it would inherit from there move to the
        // group around it. A colour given by the caller wins over the root's.
        for (const pugi::xml_attribute style : sheet.document.document_element().attributes()) {
            const std::string_view name = style.name();
            if (name.starts_with("stroke") || name.starts_with("fill") || name.starts_with("font") ||
                (name == "color" && color.empty())) {
                shape.append_copy(style);
            }
        }
        Copy(sheet, sheet.elements.at(id), shape);

        std::ostringstream text;
        m_document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return std::move(text).str();
    }

private:
    pugi::xml_node Copy(const Sheet& sheet, pugi::xml_node original, pugi::xml_node parent) {
        // Marks the element as being copied, so that `Import` can tell a link back into it. The
        // mark goes afterwards, as using an element twice side by side is fine.
        m_open.insert(original);
        pugi::xml_node copy = parent.append_copy(original);
        // Directly in the root, a transform only arranges the sheet for the eye.
        if (original.parent() == sheet.document.document_element()) copy.remove_attribute("transform");
        Relink(sheet, original, copy);
        m_open.erase(original);
        return copy;
    }

    void Relink(const Sheet& sheet, pugi::xml_node original, pugi::xml_node copy) {
        // The old id could clash with one from another sheet; `Import` gives linked copies a new
        // one.
        copy.remove_attribute("id");
        for (pugi::xml_attribute attribute : copy.attributes()) {
            std::string value = attribute.value();
            if (IsOneOf(attribute.name(), {"href", "xlink:href"})) {
                // Plain `href` spares the result a declaration of the xlink namespace.
                attribute.set_name("href");
                attribute = Import(sheet, original, value).c_str();
                continue;
            }
            // One value may hold several links. After a replacement the search goes on from the
            // new link, so it is not imported again.
            for (std::size_t at = value.find("url("); at != value.npos; at = value.find("url(", at)) {
                at += 4;
                const std::size_t length = value.find(')', at) - at;
                value.replace(at, length, Import(sheet, original, value.substr(at, length)));
                attribute = value.c_str();
            }
        }
        // Both trees are walked in step, which works because relinking changes attributes and not
        // children. The original is needed for the position in error messages.
        for (auto from = original.first_child(), to = copy.first_child(); from;
             from = from.next_sibling(), to = to.next_sibling()) {
            Relink(sheet, from, to);
        }
    }

    /// Takes "#id" or "other.svg#id" and gives the link to its copy.
    std::string Import(const Sheet& from, pugi::xml_node user, const std::string& link) {
        const std::size_t hash = link.find('#');
        // Paths are relative to the linking sheet: "../b.svg#x" in "art/hero/a.svg" leads to
        // "art/b.svg". The result must equal the name under which that sheet was added.
        const std::string file =
            hash == 0
                ? from.file
                : (std::filesystem::path(from.file).parent_path() / link.substr(0, hash)).lexically_normal().string();
        const auto sheet = m_sheets.m_sheets.find(file);
        if (hash == link.npos || sheet == m_sheets.m_sheets.end() ||
            !sheet->second->elements.contains(link.substr(hash + 1))) {
            throw ContentError(from.Where(user), "unknown element \"" + link + "\"");
        }
        const pugi::xml_node element = sheet->second->elements.at(link.substr(hash + 1));
        if (m_open.contains(element)) throw ContentError(from.Where(user), "\"" + link + "\" contains itself");
        // The id is entered before copying, so links inside the element get later numbers: it is
        // "e0" and what it refers to "e1". A second link to the same element finds the entry and
        // makes no new copy.
        const auto [known, isNew] = m_ids.emplace(element, "e" + std::to_string(m_ids.size()));
        // The id is set after `Copy`, which strips the one from the sheet.
        if (isNew) Copy(*sheet->second, element, m_defs).append_attribute("id") = known->second.c_str();
        return "#" + known->second;
    }

    const ArtSheets& m_sheets;
    pugi::xml_document m_document;
    pugi::xml_node m_defs;
    // Keyed by the original node, so elements of the same id in two sheets stay apart.
    std::map<pugi::xml_node, std::string> m_ids;
    std::set<pugi::xml_node> m_open;
};

ArtSheets::ArtSheets() = default;
ArtSheets::~ArtSheets() = default;

std::vector<ArtSheets::ShapeInfo> ArtSheets::Add(const std::string& file, std::string text) {
    auto sheet = std::make_unique<Sheet>();
    sheet->file = file;
    // Collected before parsing, since a parse error already needs them to name its line.
    for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1))
        sheet->lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    if (const auto result = sheet->document.load_buffer(text.data(), text.size()); !result) {
        throw ContentError(sheet->Where(result.offset), result.description());
    }
    const pugi::xml_node root = sheet->document.document_element();
    sheet->Index(root);

    std::vector<ShapeInfo> shapes;
    for (const auto& [id, node] : sheet->elements) {
        const bool inDefs = node.parent().parent() == root && IsOneOf(node.parent().name(), {"defs"});
        // A bare <use> in <defs> is only a short name for a shape of another sheet.
        const bool drawn = IsOutline(node) || IsOneOf(node.name(), {"g"}) || (IsOneOf(node.name(), {"use"}) && !inDefs);
        // Only elements directly in the root or in a `defs` of the root count. In a root group "a"
        // with a path "b" inside, "a" is a shape and "b" can only be linked to.
        if (drawn && (inDefs || node.parent() == root)) shapes.push_back({id, sheet->Where(node)});
    }
    // Stored after parsing and indexing have succeeded, so a bad text does not replace an earlier
    // sheet of that name.
    m_sheets[file] = std::move(sheet);
    return shapes;
}

std::string ArtSheets::Extract(const std::string& file, const std::string& id, const std::string& color) const {
    // Each call starts a new extraction, so its ids begin at "e0" again. An unknown file or id
    // makes `at` throw.
    return Extraction(*this).Run(*m_sheets.at(file), id, color);
}

}  // namespace rt
