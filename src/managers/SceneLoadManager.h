#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace Brindlecove::Managers {

/// The door through which every scene comes and goes. It knows which ones are loaded, so none is loaded twice. A
/// request that the engine refuses is logged and never completes.
class SceneLoadManager : public Core::PersistentSingleton<SceneLoadManager> {
public:
    using Progress = std::function<void(float)>;
    using Completion = std::function<void()>;

    void OnCreated() override;

    /// In the order in which they were loaded.
    const std::vector<std::string>& LoadedScenes() const { return loadedScenes; }
    bool IsLoaded(const std::string& sceneName) const;

    /// A request for a scene that is still on its way joins the earlier one. The callbacks outlive their caller, so
    /// they hold it by `Ref` or through `Core::WhileAlive`.
    void LoadScene(const std::string& sceneName, LoadMode mode, Progress onProgress = {}, Completion onComplete = {});
    void UnloadScene(const std::string& sceneName, Completion onComplete = {});

    /// Starts the game again from the loading scene, at normal speed, with every screen built anew.
    void Restart();

    /// For routines: `co_await loader.Loaded("UI-Map")` loads the scene additively and goes on once it is there.
    Routine Loaded(std::string sceneName);

private:
    /// One load under way, and all who wait for it.
    struct Load {
        std::string sceneName;
        LoadMode mode;
        std::vector<Progress> onProgress;
        std::vector<Completion> onComplete;
    };

    Routine RunLoad(std::shared_ptr<Load> load);
    Routine UnloadAllBut(std::string sceneName);
    Routine RunUnload(std::string sceneName, Completion onComplete);

    std::vector<std::string> loadedScenes;
    std::vector<std::shared_ptr<Load>> loads;
};

}  // namespace Brindlecove::Managers
