#pragma once
// The options of a page's address (`?autoplay=1&mode=0&level=2&seed=7`): the
// names of the command line's run options become those options; `prefs`
// asks for the saved preferences instead of a run (as `checkpoint prefs`); any other
// name is a setting, by its dotted path (`adNetwork.fillRate=0.5`), merged
// over the built-in settings like a --config file. A value reads as JSON when
// it is a number, true, false, or an object or array; else as a string.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonValue.h"

namespace app {

struct PageOptions {
    bool prefs = false;
    std::vector<std::string> args;  // for CommandLine::Parse
    engine::JsonValue settings = engine::JsonValue::MakeObject();
    std::string error;  // the first name or value that could not be read; the rest still count
};

class PageQuery {
public:
    // `query` with or without its leading '?'.
    static PageOptions Parse(std::string_view query);
    // %XX and '+' decoded into `out`; false for a broken escape.
    static bool Decode(std::string_view text, std::string* out);
};

}  // namespace app
