#pragma once

#include <functional>
#include <map>

#include "shell/Context.h"
#include "shell/resources/ResLoader.h"

namespace shell {

/// Makes a resource of some kind from its path.
using ResFactory = std::function<ResRef(const std::string& path)>;

template <class Kind>
ResRef kindOf(const std::string& path) {
    return std::make_shared<Kind>(path);
}

class IProgressClient {
public:
    virtual ~IProgressClient() = default;
    virtual void listen(ResLoader& loader) = 0;
};

struct ResOptions {
    std::string loaderName = ResLoaderNames::Double;
    ResFactory resFactory;  ///< Empty: by the path's extension.
    int numThreads = 2;
    /// Hears that the resource has failed for good.
    std::function<void(const std::string& reason)> onError;
};

/// Loads files and web addresses by path, and keeps what has arrived.
class ResManager : public PerRun<ResManager> {
public:
    ResManager();

    /// A cached resource is handed over before this returns, and one that fails never is.
    void getResAsync(const std::string& path, std::function<void(Res&)> onComplete, ResOptions options = {});

    /// Whether the path begins with a scheme or a drive.
    static bool isAbsolute(std::string_view path);
    std::string getAbsoluteURL(const std::string& path) const { return isAbsolute(path) ? path : rootPath + path; }

    void mapResource(std::string_view extension, ResFactory clazz);
    /// Empty for an extension without a kind of its own.
    ResFactory getResourceType(std::string_view path) const;
    void addProgressClient(std::shared_ptr<IProgressClient> client,
                           const std::string& targetLoaderName = ResLoaderNames::Double);

    // The cache.

    void addRes(const ResRef& res);
    ResRef getRes(const std::string& path);
    void removeRes(const std::string& path);
    void mark() { m_mark = m_markList.size(); }
    void removeToLastMark();

    // Virtual files, which stand in for real ones. A directory's name ends in "/".

    /// No content makes a directory. A file's directory must exist.
    void addFile(const std::string& filename, std::string content);
    std::vector<std::string> list(const std::string& filename) const;
    bool isDirectory(const std::string& filename) const { return m_directories.contains(filename); }

    std::string rootPath;

private:
    std::string keyOf(const std::string& path) const;
    ResRef make(const std::string& path, const ResFactory& factory) const;
    void addToDirectory(const std::string& directory, const std::string& child);

    std::map<std::string, ResRef> m_resList;
    std::vector<std::string> m_markList;
    std::size_t m_mark = 0;
    std::map<std::string, std::string> m_fileList;
    std::map<std::string, std::vector<std::string>> m_directories;
    std::vector<ResRef> m_virtualLoads;
    std::map<std::string, ResFactory> m_factoryDic;
    std::map<std::string, std::shared_ptr<IProgressClient>> m_progressClients;
};

}  // namespace shell
