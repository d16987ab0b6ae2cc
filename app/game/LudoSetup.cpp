/*
 * Maps the parsed options onto the setup a game is hosted from. One decision, script or player,
 * picks both the driver and the place of unnamed settings and matches. The config then supplies
 * the deployment and server, and its faults are warned about without stopping the setup.
 */
#include "app/game/LudoSetup.h"

#include <string>

namespace ludo {

namespace {
constexpr const char* CONFIG_FILE = "config.json";
}  // namespace

GameSetup GameSetupOf(const LudoOptions& options, const std::filesystem::path& data) {
    GameSetup setup;
    setup.data = data;
    const bool scripted = options.headless || !options.screenshot.empty();
    setup.drivenBy = scripted ? DrivenBy::Script : DrivenBy::Player;
    const Keeping::Place unnamed = scripted ? Keeping::Place::ForTheRun : Keeping::Place::UserFolder;
    setup.settings = Keeping::FileOr(options.settings, unnamed);
    setup.save = Keeping::FileOr(options.save, unnamed);
    setup.seed = options.seed;

    const std::filesystem::path config = options.config.empty() ? data / CONFIG_FILE : options.config;
    DeploymentRead read = ReadDeployment(config);
    for (const std::string& fault : read.faults)
        cli::Warn(LUDO_PROGRAM, config.string() + ": " + fault);
    // --server stands in for the config's server.
    setup.server = options.server.empty() ? read.deployment.server : options.server;
    // Moved last, because the server is still read out of it just above.
    setup.deployment = std::move(read.deployment);
    return setup;
}

}  // namespace ludo
