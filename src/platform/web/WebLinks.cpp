#include "platform/web/WebLinks.h"

#include <emscripten/em_macros.h>
#include <emscripten/em_js.h>

EM_JS(void, checkpoint_open_link, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

namespace engine {

bool WebLinks::Open(const std::vector<std::string>& argv)
{
    if (argv.size() < 2) return false;
    // The browser says nothing back about a tab opened without a way back to this one.
    checkpoint_open_link(argv.back().c_str());
    return true;
}

}  // namespace engine
