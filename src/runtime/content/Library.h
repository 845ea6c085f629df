#pragma once

#include <filesystem>
#include <mutex>
#include <set>

#include "runtime/content/ArtSheets.h"
#include "runtime/content/Params.h"
#include "runtime/display/Clip.h"
#include "runtime/system/Background.h"

namespace rt {

class VectorShape;

/// All symbols that can be made by name: the shapes of the `.svg` files, the clips of the `.clips` files, and the
/// classes that code has registered. Files are read when added; a symbol is compiled when first made, and kept until
/// ForgetUnused finds it unused.
///
/// A name is looked up in the folder of whoever uses it, then under `common/`, and then anywhere, where it must be
/// the only one. "folder/name" names one exactly.
class Library {
public:
    /// How to make a child, worked out once.
    struct Recipe {
        std::function<ClipRef()> make;
        std::shared_ptr<const Symbol> symbol;  ///< Null for a shape or a class.
        /// The symbol or the picture that its clips show, which `make` holds too; null for a class.
        std::shared_ptr<const void> product;
    };

    Library();

    /// Adds every `.svg` and `.clips` file below the folder.
    void AddFolder(const std::filesystem::path& folder);
    /// `file` is the name in messages; its folder part is the symbols' folder.
    void AddArt(const std::string& file, std::string text);
    void AddClips(const std::string& file, std::string_view text);

    /// Lets content place objects of a class derived from Clip. `Configure` reads the rest of the line.
    template <class T>
    void Register(const std::string& name) {
        m_classes[name] = [] { return std::make_shared<T>(); };
    }

    ClipRef Make(std::string_view name);
    /// Makes what the words would make on a line of content: a symbol's name, then its parameters.
    ClipRef Make(const Line& line);
    /// Works the symbol out now, so that its first clip is made without delay, and keeps it from ForgetUnused.
    void Keep(std::string_view name);
    /// Lets go of every worked-out symbol and shape that no clip, and nothing kept, still uses. What is asked for
    /// again is worked out again.
    void ForgetUnused();
    bool Has(const std::string& name) const { return m_definitions.contains(name) || m_classes.contains(name); }
    /// "folder/name" of every shape, and of every clip that can be made without parameters.
    std::vector<std::string> Names() const;

    // For the compiler.
    Recipe Resolve(const std::string& name, Params& params);
    static Recipe RecipeOf(std::shared_ptr<const Symbol> symbol);

private:
    struct Definition {
        std::string name;
        std::string file;
        std::string folder;
        std::string where;
        std::optional<Line> clip;  ///< Empty for a shape.
    };

    void Define(Definition definition);
    const Definition& Find(const std::string& name, const Params& user) const;
    Recipe ResolveShape(const Definition& shape, Params& params);
    Recipe ResolveClip(const Definition& clip, Params& params);
    std::vector<Line> LinesOf(const Definition& clip, Params& params, std::string& key, int depth = 0) const;
    const Recipe& Known(std::string_view name);
    void MeasureNewShapes();

    ArtSheets m_sheets;
    std::multimap<std::string, Definition> m_definitions;
    std::map<std::string, std::function<ClipRef()>> m_classes;
    std::map<std::string, Recipe> m_recipes;                   ///< By definition and arguments.
    std::map<std::string, Recipe, std::less<>> m_askedByCode;  ///< By the name that code gave.
    std::set<std::string, std::less<>> m_kept;                 ///< Names given to Keep.
    std::set<std::string> m_compiling;
    std::vector<std::shared_ptr<VectorShape>> m_unmeasured;
    std::mutex m_holdingShape;     ///< Held while the ink's learner holds a shape.
    BackgroundWork m_inkLearning;  ///< Last, so that it stops before anything else goes.
};

}  // namespace rt
