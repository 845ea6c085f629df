/*
 * Runs named queues that load a limited number of resources at once; a "thread" here is just a
 * count of one load in progress. Starting a queue sets the limit and fills the free places from
 * the idle resources. When an attempt ends, onAttemptEnded frees its place and calls loadNext
 * again, until every resource has ended and the queue resets itself.
 */
#include "shell/resources/ResLoader.h"

#include <climits>

#include "shell/resources/ResManager.h"

namespace shell {
namespace {
struct Queues : PerRun<Queues> {
    std::map<std::string, std::shared_ptr<ResLoader>> byName;
};
}  // namespace

ResLoader& ResLoader::getInstance(const std::string& loaderName) {
    auto& loader = Queues::getInstance().byName[loaderName];
    if (!loader) loader = std::make_shared<ResLoader>(loaderName);
    return *loader;
}

void ResLoader::registerLoader(const std::string& loaderName, std::shared_ptr<ResLoader> loader) {
    Queues::getInstance().byName[loaderName] = std::move(loader);
}

void ResLoader::addRes(const ResRef& res) {
    // The queue has to hear of an ended attempt before other listeners do, since it may change the
    // state to Error, which the error listener in ResManager then reads.
    const rt::ListenOptions first{.priority = INT_MAX};
    for (const auto type : {ResEvent::START, ResEvent::PROGRESS})
        m_scope.On(
            *res, type, [this, type] { dispatch(*this, type); }, first);
    for (const auto type : {ResEvent::COMPLETE, ResEvent::IO_ERROR, ResEvent::SECURITY_ERROR})
        m_scope.On(
            *res, type, [this, res](rt::Event& event) { onAttemptEnded(res, event); }, first);
    resList.push_back(res);
}

void ResLoader::start(int limit) {
    threadsMax = limit;
    // An empty queue has no attempt whose end could complete it, so it completes right here.
    resList.empty() ? dispatch(*this, ResEvent::COMPLETE) : loadNext();
}

void ResLoader::loadNext() {
    state = ResLoaderState::Busy;
    while (threadsIdle() > 0) {
        const ResRef res = getIdleRes();
        if (!res) return;
        ++threadsRunning;
        resLoadingList.push_back(res);
        // With a single thread, an earlier resource of the same path has already ended when this
        // one starts, so its bytes can be used again instead of fetched.
        const ResRef twin = threadsMax == 1 ? getSamePathRes(res->path) : nullptr;
        twin ? res->complete(twin->data) : res->startLoad();
        if (res->bytesTotal() > 0) dispatch(*this, ResEvent::PROGRESS);
    }
}

void ResLoader::onAttemptEnded(const ResRef& res, const rt::Event& event) {
    // Only a resource that is loading in this queue counts. This frees one place per attempt, even
    // if the event is heard twice.
    if (removeValueFromArray(resLoadingList, res) == 0) return;
    --threadsRunning;
    if (event.type == ResEvent::COMPLETE) {
        ++resLoaded;
        ResManager::getInstance().addRes(res);
    } else if (res->state == ResState::Error || res->retired > maxRetires) {
        // The count of retries is 0, 1 and 2 in the first three attempts. With a limit of 1 only 2
        // exceeds it, so the third failure is final. Before that the resource stays Idle and is
        // found again.
        ++resLoaded;
        res->state = ResState::Error;
        dispatch(*this, ResEvent::IO_ERROR, event.text);
    }
    if (resLoaded < resTotal()) return loadNext();
    // Reset first, so that a listener can queue more.
    reset();
    dispatch(*this, ResEvent::COMPLETE);
}

ResRef ResLoader::getSamePathRes(const std::string& path) const {
    const auto found = std::ranges::find_if(resList, [&](const ResRef& res) {
        return !path.empty() && res->path == path && res->cacheable && res->state == ResState::LoadComplete;
    });
    return found == resList.end() ? nullptr : *found;
}

// The search goes in list order, so a resource that failed and is Idle again is retried before
// later ones that have not started.
ResRef ResLoader::getIdleRes() const {
    const auto found = std::ranges::find(resList, ResState::Idle, &Res::state);
    return found == resList.end() ? nullptr : *found;
}

void ResLoader::reset() {
    m_scope.Clear();
    resList.clear();
    resLoadingList.clear();
    threadsRunning = threadsMax = resLoaded = 0;
    maxRetires = DefaultMaxRetires;
    state = ResLoaderState::Idle;
}

}  // namespace shell
