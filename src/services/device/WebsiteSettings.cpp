/*
 * Copies the probe sites of the engine's network environment into a new settings record and hands
 * it to the engine's resources.
 */
#include "services/device/WebsiteSettings.h"

#include "platform/core/Engine.h"
#include "platform/services/NetworkEnvironment.h"

using namespace engine;

namespace TrelixInternetAvailability {

void WebsiteSettings::Register()
{
    Engine& e = Engine::current();
    WebsiteSettings settings;
    settings.websitesToPing = e.GetSystem<NetworkEnvironment>().probeSites();
    e.resources().RegisterData(kResourcePath, std::move(settings));
}

}  // namespace TrelixInternetAvailability
