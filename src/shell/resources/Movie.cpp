/*
 * Turns a movie's text into a root clip. Parsing separates the class names from the clip text.
 * Loading then checks the names, adds the clips to the library on the first load and makes a root.
 * The movie's classes count as provided only once that root has been made without an error.
 */
#include "shell/resources/Movie.h"

#include "runtime/content/Library.h"
#include "runtime/content/Source.h"

namespace shell {

Movie Movie::parse(std::string_view bytes, const std::string& file) {
    Movie movie;
    for (const rt::Line& line : rt::ParseLines(bytes, file)) {
        const bool isClass = line.words[0] == "class";
        if (line.words.size() < 2 || (!isClass && line.words[0] != "clip"))
            line.Fail("expected \"class NAME\" or \"clip NAME\"");
        if (isClass) movie.classes.push_back(line.words[1]);
        if (!isClass && movie.root.empty()) movie.root = line.words[1];
    }
    if (movie.root.empty()) throw rt::ContentError(file, "a movie needs a clip");
    // The other lines keep their numbers.
    for (const std::string& row : rt::Split(bytes, '\n')) movie.clips += (row.starts_with("class ") ? "" : row) + "\n";
    return movie;
}

rt::ClipRef CodeDomain::load(const Movie& movie, const std::string& file) {
    // All names are checked before anything is added, so an unknown class leaves the library and
    // the provided classes as they were.
    for (const std::string& name : movie.classes) {
        if (!m_compiled.contains(name)) throw rt::ContentError(file, "unknown class \"" + name + "\"");
    }
    // Each movie is a folder of its own, so that its names clash with no other's.
    rt::Library& library = rt::Runtime::Get().GetLibrary();
    // The path loses its leading slash and its dots: "/x/./a.movie" becomes "x/a.movie", and a
    // root "main" is then named "x/a.movie/main".
    const std::string folder = std::filesystem::path(file).lexically_normal().relative_path();
    const std::string rootName = folder + "/" + movie.root;
    // A second load of the same file finds the root's name in the library, skips the adding and
    // only makes another root.
    if (std::ranges::count(library.Names(), rootName) == 0) library.AddClips(folder + "/clips", movie.clips);
    rt::ClipRef root = library.Make(rootName);
    m_provided.insert(movie.classes.begin(), movie.classes.end());
    return root;
}

}  // namespace shell
