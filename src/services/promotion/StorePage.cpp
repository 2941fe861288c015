/*
 * Builds a game's store link from the configured prefix and a checked package id; an empty string
 * from For tells Open that there is nothing to launch.
 */
#include "services/promotion/StorePage.h"

#include <cctype>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace engine;

namespace StorePage {

bool IsPackageId(const std::string& packageId)
{
    if (packageId.empty() || packageId.front() == '.' || packageId.back() == '.') return false;
    char previous = 0;
    for (char c : packageId) {
        // The cast matters because std::isalnum is undefined for negative char values.
        const bool word = std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        // A dot passes only after a character other than a dot: "a.b" is accepted, "a..b" fails at
        // its second dot.
        if (!word && !(c == '.' && previous != '.')) return false;
        previous = c;
    }
    return true;
}

std::string For(const std::string& packageId)
{
    const std::string prefix = Engine::current().settings().GetString("adServices.storePagePrefix");
    if (prefix.empty()) {
        Debug::LogWarning("Store page: no page prefix is configured (adServices.storePagePrefix)");
        return {};
    }
    if (!IsPackageId(packageId)) {
        Debug::LogWarning("Store page: '" + packageId + "' is not a package id");
        return {};
    }
    return prefix + packageId;
}

bool Open(const std::string& packageId)
{
    const std::string url = For(packageId);
    return !url.empty() && Application::OpenURL(url);
}

}  // namespace StorePage
