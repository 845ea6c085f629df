#pragma once

#include <vector>

#include "shell/resources/Res.h"

namespace shell {

enum class ResLoaderState { Idle = 1, Busy };

/// Every queue works alike; a name only tells them apart.
struct ResLoaderNames {
    static constexpr const char* BlockUserOperation = "BlockUserOperation";
    static constexpr const char* Background = "Background";
    static constexpr const char* DoubleThreading = "DoubleThreading";
    static constexpr const char* Double = "double";
};

/// A queue that loads a few resources at a time, and tries each up to three times. It emits "start", "progress",
/// "ioError" for a resource that it gives up on, and "complete" when all have ended.
class ResLoader : public rt::EventDispatcher {
public:
    static constexpr int DefaultThreads = 1;
    static constexpr int DefaultMaxRetires = 1;

    explicit ResLoader(std::string itsName) : name(std::move(itsName)) {}

    /// The run's queue of that name, made on first use.
    static ResLoader& getInstance(const std::string& loaderName = ResLoaderNames::BlockUserOperation);
    static void registerLoader(const std::string& loaderName, std::shared_ptr<ResLoader> loader);

    /// Returns how many entries were removed.
    template <class T>
    static int removeValueFromArray(std::vector<T>& arr, const T& value) {
        return static_cast<int>(std::erase(arr, value));
    }

    void addRes(const ResRef& res);
    /// The limit holds for the whole queue.
    void start(int limit = DefaultThreads);
    void loadNext();
    /// A finished resource whose bytes another of that path can use, or null.
    ResRef getSamePathRes(const std::string& path) const;
    ResRef getIdleRes() const;
    void reset();

    int resTotal() const { return static_cast<int>(resList.size()); }
    std::string resTotalReadable() const { return std::to_string(resTotal() == 1 ? 1 : resTotal() - 1); }
    int threadsIdle() const { return threadsMax - threadsRunning; }

    const std::string name;
    std::vector<ResRef> resList;
    std::vector<ResRef> resLoadingList;
    int threadsRunning = 0;
    int threadsMax = 0;
    int resLoaded = 0;  ///< Ended, well or badly.
    int maxRetires = DefaultMaxRetires;
    ResLoaderState state = ResLoaderState::Idle;

private:
    void onAttemptEnded(const ResRef& res, const rt::Event& event);

    rt::Scope m_scope;
};

}  // namespace shell
