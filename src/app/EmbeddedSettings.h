#pragma once
// The text of assets/settings.json as it was at build time.
#include <string_view>

namespace app {

std::string_view EmbeddedSettingsText();

}  // namespace app
