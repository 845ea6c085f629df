/*
 * Finds or makes the resource for a path, gets its bytes from a virtual file or through a named
 * queue, and caches what arrives. A request looks in the cache first. Otherwise it makes a
 * resource by factory or extension and attaches the caller's callbacks before any loading starts.
 * Cache and virtual files are looked up by the key that keyOf picks. The mark list keeps the order
 * of arrival, so that everything cached after a mark can be removed again.
 */
#include "shell/resources/ResManager.h"

#include "shell/debug/Trace.h"
#include "shell/resources/LibRes.h"
#include "shell/text/StringUtil.h"

namespace shell {

ResManager::ResManager() {
    for (const char* extension : {"movie", "library"}) mapResource(extension, kindOf<LibRes>);
    for (const char* extension : {"png", "jpg", "gif"}) mapResource(extension, kindOf<ImageRes>);
}

void ResManager::getResAsync(const std::string& path, std::function<void(Res&)> onComplete, ResOptions options) {
    if (const ResRef cached = getRes(path)) return onComplete(*cached);

    const std::string key = keyOf(path);
    ResLoader& loader = ResLoader::getInstance(options.loaderName);
    // The client is attached before the queue starts, so it can hear the first events. It is asked
    // again on each request that the cache cannot answer.
    if (m_progressClients.contains(loader.name)) m_progressClients[loader.name]->listen(loader);

    const ResRef made = make(key, options.resFactory);
    Res& res = *made;
    // The constructor put the root path in front of the key once more: with a root of "res/",
    // "res/a.png" became "res/res/a.png".
    res.url = key;  // It has the root path already.
    const bool isVirtual = m_fileList.contains(key);
    // The resource is captured by reference, because a shared pointer held by its own listener
    // would keep it alive for ever.
    res.scope().On(res, ResEvent::COMPLETE, [this, &res, isVirtual, onComplete = std::move(onComplete)] {
        // A virtual file passes through no queue, so it is cached here. For other resources the
        // queue does this when the attempt completes.
        if (isVirtual) addRes(res.shared_from_this());
        onComplete(res);
    });
    for (const auto type : {ResEvent::IO_ERROR, ResEvent::SECURITY_ERROR}) {
        res.scope().On(res, type, [&res, onError = options.onError](rt::Event& event) {
            // A failed attempt that will be repeated leaves the state Idle and is not passed on,
            // so the caller hears of the last failure only.
            if (onError && res.state == ResState::Error) onError(event.text);
        });
    }

    if (isVirtual) {
        // This list is what keeps a virtual load alive until its bytes arrive on a later tick.
        // Those that have ended are let go of before the next is added.
        std::erase_if(m_virtualLoads, [](const ResRef& one) { return one->state != ResState::LoadInProgress; });
        m_virtualLoads.emplace_back(made)->complete(m_fileList[key]);
        return;
    }
    debug("url request: " + key);
    loader.addRes(made);
    loader.start(options.numThreads);
}

// A name that is cached or virtual as it stands wins over the one below the root. With a root of
// "res/", "a.png" otherwise becomes "res/a.png".
std::string ResManager::keyOf(const std::string& path) const {
    return m_resList.contains(path) || m_fileList.contains(path) ? path : getAbsoluteURL(path);
}

// If the caller's factory throws, the error goes to the trace and the extension decides instead. A
// path whose extension has no kind becomes a plain Res.
ResRef ResManager::make(const std::string& path, const ResFactory& factory) const {
    try {
        if (factory) return factory(path);
    } catch (const std::exception& error) {
        debug(path + ":", error.what());
    }
    const ResFactory byExtension = getResourceType(path);
    return byExtension ? byExtension(path) : kindOf<Res>(path);
}

bool ResManager::isAbsolute(std::string_view path) {
    const std::size_t colon = toLower(path).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-");
    if (colon == 0 || colon == path.npos || path[colon] != ':') return false;
    const std::size_t slashes = path.substr(colon + 1).find_first_not_of('/');
    return slashes >= 1 && slashes <= 3;
}

void ResManager::mapResource(std::string_view extension, ResFactory clazz) {
    m_factoryDic[toLower(extension)] = std::move(clazz);
}

ResFactory ResManager::getResourceType(std::string_view path) const {
    const std::size_t dot = path.rfind('.');
    // What follows the last dot is compared in lower case, so "a.PNG" finds the kind for "png".
    const auto found = dot == path.npos ? m_factoryDic.end() : m_factoryDic.find(toLower(path.substr(dot + 1)));
    return found == m_factoryDic.end() ? nullptr : found->second;
}

void ResManager::addProgressClient(std::shared_ptr<IProgressClient> client, const std::string& targetLoaderName) {
    m_progressClients[targetLoaderName] = std::move(client);
}

void ResManager::addRes(const ResRef& res) {
    m_resList[res->path] = res;
    m_markList.push_back(res->path);
}

ResRef ResManager::getRes(const std::string& path) {
    const auto found = m_resList.find(keyOf(path));
    if (found == m_resList.end()) return nullptr;
    found->second->markAsVisited();
    return found->second;
}

void ResManager::removeRes(const std::string& path) {
    const std::string key = keyOf(path);
    if (m_resList.contains(key) && m_resList[key]->dispose()) m_resList.erase(key);
}

void ResManager::removeToLastMark() {
    // Goes from the newest back to the mark: with a mark of 3 and five entries, the last two go. A
    // path may be listed twice; its second removal finds nothing and does no harm.
    for (; m_markList.size() > m_mark; m_markList.pop_back()) removeRes(m_markList.back());
}

void ResManager::addFile(const std::string& filename, std::string content) {
    m_directories.try_emplace("/");
    if (filename.ends_with('/')) {
        std::string parent = "/";
        // Each level is entered in its parent and then becomes the parent. "/a/b/" adds "/a/" to
        // "/", and then "/a/b/" to "/a/", so missing levels are made on the way.
        for (std::size_t slash = filename.find('/', 1); slash != filename.npos; slash = filename.find('/', slash + 1)) {
            const std::string directory = filename.substr(0, slash + 1);
            addToDirectory(parent, directory);
            m_directories.try_emplace(parent = directory);
        }
        return;
    }
    const std::size_t slash = filename.rfind('/');
    // "c.txt" belongs to "/" and "/a/c.txt" to "/a/". If that directory is missing, this throws
    // before any content is stored.
    addToDirectory(slash == filename.npos ? "/" : filename.substr(0, slash + 1), filename);
    if (content.empty()) {
        m_directories.try_emplace(filename);
    } else {
        m_fileList[filename] = std::move(content);
    }
}

void ResManager::addToDirectory(const std::string& directory, const std::string& child) {
    if (!isDirectory(directory)) throw std::invalid_argument("There is no directory " + directory);
    std::vector<std::string>& children = m_directories[directory];
    // Adding a file again replaces its content below but does not list it twice.
    if (std::ranges::count(children, child) == 0) children.push_back(child);
}

std::vector<std::string> ResManager::list(const std::string& filename) const {
    return isDirectory(filename) ? m_directories.at(filename) : std::vector<std::string>();
}

}  // namespace shell
