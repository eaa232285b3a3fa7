/*
 * Loads and unloads scenes through coroutines and keeps the list of those loaded. LoadScene either
 * joins a load under way or starts RunLoad, which for a single load first unloads the other
 * scenes, then reports progress each frame, and records the scene before it answers the waiting
 * callbacks. UnloadScene runs RunUnload, which takes the name off the list before it answers.
 */
#include "managers/SceneLoadManager.h"

#include <algorithm>

#include "core/Logger.h"
#include "managers/AdManager.h"

namespace Brindlecove::Managers {

using Core::Logger;

namespace {

/// One caller's exception must not cost the others their answer.
template <class Callback, class... Args>
void Notify(const Callback& callback, Args... args) {
    if (callback) Log::Guarded([&] { callback(args...); });
}

}  // namespace

void SceneLoadManager::OnCreated() {
    PersistentSingleton::OnCreated();
    const SceneObject& active = World::Get().ActiveScene();
    // The persistent scene stays off the list, and so is never unloaded as one of the others.
    if (&active != &World::Get().Persistent() && !IsLoaded(active.name)) loadedScenes.push_back(active.name);
}

void SceneLoadManager::Restart() {
    Time().scale = 1;
    // A run's banner would outlive the run.
    AdManager::Instance().HideGameplayBannerAds();
    LoadScene("1 Loading", LoadMode::Single);
}

bool SceneLoadManager::IsLoaded(const std::string& sceneName) const {
    return std::ranges::find(loadedScenes, sceneName) != loadedScenes.end();
}

void SceneLoadManager::LoadScene(const std::string& sceneName, LoadMode mode, Progress onProgress,
                                 Completion onComplete) {
    if (mode == LoadMode::Additive && IsLoaded(sceneName)) {
        Logger::LogWarning("Scene '" + sceneName + "' is already loaded.");
        return Notify(onComplete);
    }

    // An additive request may join any load of its scene. A single one joins only another single
    // load, since an additive load would leave the other scenes standing.
    const auto earlier = std::ranges::find_if(loads, [&](const auto& load) {
        return load->sceneName == sceneName && (mode == LoadMode::Additive || load->mode == LoadMode::Single);
    });
    const bool joins = earlier != loads.end();
    const std::shared_ptr<Load> load =
        joins ? *earlier : loads.emplace_back(std::make_shared<Load>(Load{sceneName, mode, {}, {}}));
    // Both lists grow before the routine starts, so it finds the callbacks however soon it ends.
    // Empty ones are added too, and Notify skips them.
    load->onProgress.push_back(std::move(onProgress));
    load->onComplete.push_back(std::move(onComplete));
    if (!joins) Start(RunLoad(load));
}

void SceneLoadManager::UnloadScene(const std::string& sceneName, Completion onComplete) {
    if (!IsLoaded(sceneName)) {
        Logger::LogWarning("Scene '" + sceneName + "' is not loaded, cannot unload.");
        return Notify(onComplete);
    }
    Start(RunUnload(sceneName, std::move(onComplete)));
}

Routine SceneLoadManager::Loaded(std::string sceneName) {
    // If the scene is already loaded, this only logs a warning, and the wait below ends at once.
    LoadScene(sceneName, LoadMode::Additive);
    co_await Until([&] { return IsLoaded(sceneName); });
}

Routine SceneLoadManager::RunLoad(std::shared_ptr<Load> load) {
    const bool single = load->mode == LoadMode::Single;
    if (single) co_await UnloadAllBut(load->sceneName);

    const auto operation = World::Get().LoadScene(load->sceneName, load->mode);
    while (operation && !operation->isDone) {
        // A copy, since a callback may request the same scene again and so lengthen the list
        // during the loop.
        for (const Progress& onProgress : std::vector(load->onProgress)) Notify(onProgress, operation->progress);
        co_await NextFrame();
    }
    // Taken off before any answer, so a callback that asks for this scene again can't join a
    // finished load, and the completion list can't grow while it is walked. After a failure, a
    // later request starts afresh.
    std::erase(loads, load);
    if (!operation) {
        Logger::LogError("Failed to load scene " + load->sceneName);
        co_return;
    }

    if (single) loadedScenes.clear();  // A scene that arrived in the meantime has gone with the rest.
    loadedScenes.push_back(load->sceneName);
    for (const Completion& onComplete : load->onComplete) Notify(onComplete);
}

Routine SceneLoadManager::UnloadAllBut(std::string sceneName) {
    // A copy, since each RunUnload erases a name from the member list.
    std::vector<std::string> others = loadedScenes;
    std::erase(others, sceneName);
    const Completion none;
    for (const std::string& other : others) co_await RunUnload(other, none);
    // This also drops the name of the scene to be loaded, which RunLoad adds again, and those
    // whose unloading was refused.
    loadedScenes.clear();
}

// The parameters are taken by value because the coroutine outlives the call: a reference could
// dangle after the first suspension.
Routine SceneLoadManager::RunUnload(std::string sceneName, Completion onComplete) {
    const auto operation = World::Get().UnloadScene(sceneName);
    if (!operation) {
        Logger::LogError("Failed to unload scene " + sceneName);
        co_return;
    }
    co_await Until([&] { return operation->isDone; });
    std::erase(loadedScenes, sceneName);
    Notify(onComplete);
}

}  // namespace Brindlecove::Managers
