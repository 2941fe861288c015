// The program in a browser page: the page's address gives the options (see
// PageQuery), the data directory is the page's persistent storage (mounted by
// web/pre.js), and the trace goes to the console.
#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/PageQuery.h"
#include "app/Program.h"

EM_JS(void, checkpoint_page_done, (int code), { if (Module.onRunEnd) Module.onRunEnd(code); });

namespace {

// Where web/pre.js mounts the browser's storage.
constexpr const char* kDataDir = "/data";
// The page's settings, written where a --config file is read from.
constexpr const char* kPageSettings = "/tmp/page-settings.json";

std::string PageQueryText()
{
    const char* text = emscripten_run_script_string("location.search");
    return text ? text : "";
}

}  // namespace

int main()
{
    app::PageOptions page = app::PageQuery::Parse(PageQueryText());
    if (!page.error.empty()) std::cerr << "checkpoint: " << page.error << "; ignored\n";
    std::vector<std::string> args;
    if (page.prefs) {
        args = {"prefs", "--data-dir", kDataDir};
    } else {
        args = {"--data-dir", kDataDir, "--trace", "-"};
        if (page.settings.size() > 0) {
            std::ofstream(kPageSettings) << page.settings.Dump();
            args.insert(args.end(), {"--config", kPageSettings});
        }
        args.insert(args.end(), page.args.begin(), page.args.end());
    }
    app::Program program(std::cout, std::cerr, [](const char* name) { return std::getenv(name); });
    // A game run hands its frames to the browser and does not come back here; what does is done.
    const int code = program.Run(args);
    std::cout.flush();
    checkpoint_page_done(code);
    return code;
}
