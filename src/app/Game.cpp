/*
 * Starts the game in a fixed order: services, log routing and world, then the assets, the cloud
 * link, the scene definitions and the first scene. Each frame updates the services and then the
 * world. As `world` is the last member it is destroyed first, so the log route and the services
 * outlive it.
 */
#include "app/Game.h"

#include "app/CloudLink.h"
#include "data/AudioAssets.h"
#include "data/Config.h"
#include "engine/render/Atlas.h"
#include "persistence/CloudSaveSystem.h"
#include "scenes/Scenes.h"

namespace Brindlecove::App {

Game::LogRoute::LogRoute(Platform::Services& services) {
    Log::SetSink([this, &services](Log::Level level, std::string_view line) {
        // Indexed by the number of the level, so the order has to match `Log::Level`.
        static constexpr std::array kLevels{Platform::LogLevel::Info, Platform::LogLevel::Warning,
                                            Platform::LogLevel::Error};
        services.log.Write(kLevels[static_cast<int>(level)], line);
        // The count goes on where the list stops: after 1200 errors they stand at 1200 and 1000.
        if (level == Log::Level::Error && ++errorCount <= 1000) firstErrors.emplace_back(line);
    });
    Log::SetCrashHandler([&services](std::string_view what) { services.analytics.RecordException(what); });
}

Game::LogRoute::~LogRoute() {
    // The sink holds `this` and both callbacks hold the services, so they must go before either
    // does.
    Log::SetSink({});
    Log::SetCrashHandler({});
}

Game::Game(const Options& options) : services(options.platform), world(options.seed.value_or(std::random_device()())) {
    // Read now, so that a missing or faulty asset ends the start and not some later frame.
    Atlas::Get();
    Data::Config::Get();
    Data::AudioAssets::Get();

    Persistence::CloudSaveSystem::Link(CloudLink());
    Scenes::DefineAll(world);
    world.LoadScene(Scenes::kFirstScene, LoadMode::Single);
}

Game::~Game() {
    // Screens save as they close, and that belongs in the last upload.
    world.DestroyScenes();
    if (auto* cloud = Persistence::CloudSaveSystem::Current()) Log::Guarded([&] { cloud->UploadBeforeQuit(); });
}

void Game::SetScreenSize(Vec2 size) { world.screen = {size}; }

void Game::RunFrame(float realSeconds) {
    // Guarded apart from the world, so that an exception in a service does not cost the world its
    // frame.
    Log::Guarded([&] { services.Update(realSeconds); });
    world.RunFrame(realSeconds);
}

}  // namespace Brindlecove::App
