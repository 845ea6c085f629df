/*
 * Collects definitions from art and clip files and turns a name with parameters into a recipe that
 * makes clips. Resolve finds a definition, builds its picture or compiles its symbol, and caches
 * the recipe under a key of folder, name and arguments. The symbol compiler is given the library
 * itself, so compiling one clip can resolve others. New shapes queue up in m_unmeasured, and both
 * forms of Make have them measured before the clip is made. ForgetUnused compares owner counts to
 * thin out the caches.
 */
#include "runtime/content/Library.h"

#include <unordered_map>
#include <utility>

#include "runtime/content/SymbolCompiler.h"
#include "runtime/content/VectorShape.h"
#include "runtime/display/TextField.h"
#include "runtime/system/Files.h"
#include "runtime/system/Parallel.h"

namespace fs = std::filesystem;

namespace rt {
namespace {

constexpr std::size_t kMaxNesting = 40;

Library::Recipe RecipeOfPicture(PictureRef picture, const std::string& name) {
    return {.make =
                [picture, name] {
                    ClipRef clip = Clip::Create(picture);
                    clip->SetSymbolName(name);
                    return clip;
                },
            .product = picture};
}

/// `rect` and `disc`. Without a fill they are unseen, but still take the pointer.
PictureRef MakePlainShape(const std::string& name, Params& params) {
    const auto size = params.Size();
    if (!size) params.Fail("\"" + name + "\" needs a size such as 60x40");
    const auto drawing = std::make_shared<Drawing>();
    if (!params.Has("fill")) drawing->MakeUnseen();
    const Color fill = params.ColorOf("fill", {});
    name == "rect" ? drawing->AddRect(Rect::Centred(*size), fill) : drawing->AddEllipse(Rect::Centred(*size), fill);
    return drawing;
}

/// The words of `clip NAME [PARAMETERS] [: BASE [ARGUMENTS]]`, split at the colon.
struct Header {
    explicit Header(const Line& line) {
        const auto colon = std::ranges::find(line.words, ":");
        // Skips "clip" and the name, so the line must have at least two words, which AddClips
        // checks. "clip door w=4 : panel h=9" gives the parameter "w=4" and the base "panel h=9".
        parameters = {line.words.begin() + 2, colon};
        if (colon != line.words.end()) base = {colon + 1, line.words.end()};
    }
    std::vector<std::string> parameters;
    std::vector<std::string> base;
};

}  // namespace

Library::Library() {
    Register<Clip>("empty");
    Register<TextField>("text");
}

void Library::AddFolder(const fs::path& folder) {
    const auto read = [](const fs::path& file) {
        auto text = ReadFile(file);
        if (!text) throw ContentError(file.string(), "cannot be read");
        return std::move(*text);
    };
    for (const fs::path& file : FindFiles(folder, ".svg")) AddArt(file.lexically_relative(folder), read(file));
    for (const fs::path& file : FindFiles(folder, ".clips")) AddClips(file.lexically_relative(folder), read(file));
}

void Library::AddArt(const std::string& file, std::string text) {
    for (const auto& shape : m_sheets.Add(file, std::move(text)))
        Define({.name = shape.id, .file = file, .where = shape.where});
}

void Library::AddClips(const std::string& file, std::string_view text) {
    for (Line& line : ParseLines(text, file)) {
        if (line.words[0] != "clip" || line.words.size() < 2 || line.words[1] == ":")
            line.Fail("expected \"clip NAME\", not \"" + line.words[0] + "\"");
        // The initialisers run in order, so the name and the place are copied before the line is
        // moved away.
        Define({.name = line.words[1], .file = file, .where = line.where, .clip = std::move(line)});
    }
}

// Shapes and clips share one set of names: a name may come up again in another folder, but not
// twice in the same one.
void Library::Define(Definition definition) {
    definition.folder = fs::path(definition.file).parent_path();
    for (auto [other, end] = m_definitions.equal_range(definition.name); other != end; ++other) {
        if (other->second.folder == definition.folder) {
            throw ContentError(definition.where,
                               "\"" + definition.name + "\" is also defined at " + other->second.where);
        }
    }
    m_definitions.emplace(definition.name, std::move(definition));
}

// Narrows the definitions of that name step by step: the folder in the name, the user's folders in
// their order, clips over shapes for code, then the common ones. What is still ambiguous fails
// with two of the places.
const Library::Definition& Library::Find(const std::string& name, const Params& user) const {
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole name is looked up.
    // "ui/door" looks up "door" and keeps only the one in "ui".
    const std::size_t slash = name.rfind('/');
    std::vector<const Definition*> found;
    for (auto [entry, end] = m_definitions.equal_range(name.substr(slash + 1)); entry != end; ++entry) {
        if (slash == name.npos || entry->second.folder == name.substr(0, slash)) found.push_back(&entry->second);
    }
    if (found.empty()) user.Fail("unknown symbol \"" + name + "\"");

    for (const std::string& folder : user.GetFolders()) {
        if (const auto own = std::ranges::find(found, folder, &Definition::folder); own != found.end()) return **own;
    }
    const auto prefer = [&](auto isWanted) {
        if (std::ranges::any_of(found, isWanted)) std::erase_if(found, std::not_fn(isWanted));
    };
    // Code asks for clips; a shape that some folder keeps for itself is not in their way.
    if (user.GetFolders().empty()) prefer([](const Definition* one) { return one->clip.has_value(); });
    prefer([](const Definition* one) { return one->folder.starts_with("common"); });
    if (found.size() > 1)
        user.Fail("\"" + name + "\" could be the one at " + found[0]->where + " or at " + found[1]->where);
    return *found.front();
}

// Registered classes come first, then "rect" and "disc", then the files' definitions, so an
// earlier kind hides a later one of the same name.
Library::Recipe Library::Resolve(const std::string& name, Params& params) {
    if (const auto native = m_classes.find(name); native != m_classes.end()) {
        // Each clip configures itself from a fresh copy, since reading takes the words. Bad
        // parameters of a class are therefore reported only when a clip is made.
        return {[create = native->second, params, name] {
            ClipRef clip = create();
            clip->SetSymbolName(name);
            Params own = params;
            clip->Configure(own);
            own.Finish();
            return clip;
        }};
    }
    Recipe recipe;
    if (name == "rect" || name == "disc") {
        recipe = RecipeOfPicture(MakePlainShape(name, params), name);
    } else {
        const Definition& definition = Find(name, params);
        recipe = definition.clip ? ResolveClip(definition, params) : ResolveShape(definition, params);
    }
    // By now the known words are taken; what is left is an error, even when the recipe came from
    // the cache.
    params.Finish();
    return recipe;
}

Library::Recipe Library::ResolveShape(const Definition& shape, Params& params) {
    const std::string color = params.Text("color", "");
    if (!color.empty() && !ParseColor(color)) params.Fail("bad colour \"" + color + "\"");
    // The colour is part of the key because it goes into the extracted SVG: "ui/star #f00" and
    // "ui/star #00f" are two pictures.
    const std::string key = shape.folder + "/" + shape.name + " " + color;
    if (!m_recipes.contains(key)) {
        m_unmeasured.push_back(
            std::make_shared<VectorShape>(m_sheets.Extract(shape.file, shape.name, color), shape.where));
        m_recipes[key] = RecipeOfPicture(m_unmeasured.back(), shape.name);
    }
    return m_recipes[key];
}

Library::Recipe Library::ResolveClip(const Definition& clip, Params& params) {
    std::string key = clip.folder + "/" + clip.name;
    // Comes before the cache is asked, as it completes the key and takes the clip's words from the
    // params.
    const std::vector<Line> lines = LinesOf(clip, params, key);
    if (m_recipes.contains(key)) return m_recipes[key];
    // A clip that meets its own key again would never end; one that passes itself new arguments
    // each time gets new keys and is stopped by the count instead.
    if (m_compiling.contains(key) || m_compiling.size() > kMaxNesting)
        params.Fail("\"" + clip.name + "\" contains itself");
    m_compiling.insert(key);
    try {
        // The right side is evaluated first, so a failed compile leaves no empty recipe behind.
        m_recipes[key] = RecipeOf(CompileSymbol(*this, clip.name, clip.where, lines));
    } catch (...) {
        // Otherwise the next try would be taken for a clip within itself.
        m_compiling.erase(key);
        throw;
    }
    m_compiling.erase(key);
    return m_recipes[key];
}

// Fills in the parameters and returns the clip's lines after those of its bases, extending the key
// with the arguments given at each level.
std::vector<Line> Library::LinesOf(const Definition& clip, Params& params, std::string& key, int depth) const {
    if (std::cmp_greater(depth, kMaxNesting)) params.Fail("\"" + clip.name + "\" is derived from itself");
    Arguments arguments;
    bool given = false;
    for (const std::string& parameter : Header(*clip.clip).parameters) {
        const std::size_t equals = parameter.find('=');
        const std::string name = parameter.substr(0, equals);
        const auto value = params.Text(name);
        if (!value && equals == parameter.npos) params.Fail("\"" + clip.name + "\" needs " + name + "=");
        arguments[name] = value ? *value : parameter.substr(equals + 1);
        // Only given values enter the key, in the order of declaration: "clip door w=4 h=9" used
        // with "h=7" adds " h=7", however the user ordered the words.
        if (value) key += " " + name + "=" + *value;
        given |= value.has_value();
    }
    const Folders caller = given ? params.GetFolders() : Folders{};
    // The same argument can name different symbols for different callers, so their folders count
    // too. Without arguments all callers share one recipe.
    for (const std::string& folder : caller) key += " in " + folder;

    Line whole = std::move(Substitute({*clip.clip}, arguments, caller).front());
    const std::vector<std::string> base = Header(whole).base;
    if (base.empty()) return std::move(whole.children);
    Params baseParams(whole, std::span(base).subspan(1));
    const Definition& parent = Find(base[0], baseParams);
    if (!parent.clip) whole.Fail("\"" + base[0] + "\" is a shape; only a clip can be derived from");
    std::vector<Line> lines = LinesOf(parent, baseParams, key, depth + 1);
    baseParams.Finish();
    std::ranges::move(whole.children, std::back_inserter(lines));
    return lines;
}

// The recipe holds the symbol three times, which ForgetUnused relies on when it counts owners.
Library::Recipe Library::RecipeOf(std::shared_ptr<const Symbol> symbol) {
    return {[symbol] { return Clip::Instantiate(symbol); }, symbol, symbol};
}

const Library::Recipe& Library::Known(std::string_view name) {
    auto known = m_askedByCode.find(name);
    if (known == m_askedByCode.end()) {
        Params none(Line{.where = "content"}, {});
        known = m_askedByCode.emplace(name, Resolve(std::string(name), none)).first;
        MeasureNewShapes();
    }
    return known->second;
}

ClipRef Library::Make(std::string_view name) {
    const Recipe& recipe = Known(name);
    // Held while it makes, so that nothing that its scripts set off can let it go meanwhile.
    const std::shared_ptr<const void> product = recipe.product;
    return recipe.make();
}

void Library::Keep(std::string_view name) {
    Known(name);
    m_kept.emplace(name);
}

void Library::ForgetUnused() {
    // What is used is told by who holds it, so the shape whose ink is being learnt must not be held meanwhile.
    const std::lock_guard lock(m_holdingShape);
    // Each copy of a recipe holds its product in its maker, as its product, and once more as its symbol.
    const auto ownersIn = [](const Recipe& recipe) { return 2 + (recipe.symbol ? 1 : 0); };
    // A kept entry is left out of the tally, so its product has more owners than are tallied and
    // stays in m_recipes as well.
    const auto mayForget = [&](const auto& entry) { return entry.second.product && !m_kept.contains(entry.first); };
    // A symbol let go frees the makers of its layers, and with them perhaps what only they still used: so again.
    for (bool forgot = true; forgot;) {
        std::unordered_map<const void*, long> owners;
        const auto count = [&](const auto& recipes) {
            for (const auto& entry : recipes) {
                if (mayForget(entry)) owners[entry.second.product.get()] += ownersIn(entry.second);
            }
        };
        count(m_recipes);
        count(m_askedByCode);
        const auto unused = [&](const auto& entry) {
            // One symbol with an entry in both maps is tallied as 6; a further holder makes its
            // use count 7, and it stays. The count may also be lower than the tally, since
            // dropping the first entry leaves 3 while the tally still says 6.
            return mayForget(entry) && entry.second.product.use_count() <= owners[entry.second.product.get()];
        };
        // Added rather than joined with a logical or, so that both maps are swept in each round.
        forgot = std::erase_if(m_recipes, unused) + std::erase_if(m_askedByCode, unused) > 0;
    }
}

ClipRef Library::Make(const Line& line) {
    Params params(line, std::span(line.words).subspan(1));
    const Recipe recipe = Resolve(line.words.front(), params);
    MeasureNewShapes();
    return recipe.make();
}

// A new scene waits for its shapes' bounds, but not for where their ink lies: that is worked out meanwhile, on one
// thread so as not to slow the painting of the scene's first pictures, and a hit test that comes first works out what
// it needs itself.
void Library::MeasureNewShapes() {
    const auto shapes = std::exchange(m_unmeasured, {});
    ParallelFor(shapes.size(), [&](std::size_t i) { shapes[i]->Measure(); });
    if (shapes.empty()) return;
    // Weak pointers, so that waiting for ink does not count as use.
    m_inkLearning.Add([this, waiting = std::vector<std::weak_ptr<const VectorShape>>(shapes.begin(), shapes.end())] {
        for (const auto& shape : waiting) {
            // Locked for each shape anew, so that ForgetUnused can come in between two shapes;
            // "alive" is let go before the lock is.
            const std::lock_guard lock(m_holdingShape);
            if (const auto alive = shape.lock()) alive->LearnInk();
        }
    });
}

std::vector<std::string> Library::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : m_definitions) {
        const auto isRequired = [](const std::string& parameter) { return parameter.find('=') == parameter.npos; };
        if (!definition.clip || std::ranges::none_of(Header(*definition.clip).parameters, isRequired))
            names.push_back(definition.folder + "/" + name);
    }
    return names;
}

}  // namespace rt
