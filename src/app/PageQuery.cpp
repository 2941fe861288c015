/*
 * Turns the query of an address into command line arguments, a prefs flag and a tree of settings.
 * Parse splits the raw text at '&' and '=', has Decode undo the escapes in both parts, then sorts
 * the pair by its name. Names that match no option go through ValidPath, ReadValue and SetPath
 * into the settings. A bad pair is noted and skipped, and the loop carries on.
 */
#include "app/PageQuery.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace app {

namespace {

// Run options a page may set; paths to files mean nothing in a browser.
constexpr std::array<std::string_view, 6> kValuedNames = {"mode", "level", "verdict", "scene", "seconds", "until"};
constexpr std::string_view kFlagName = "autoplay";
constexpr std::string_view kPrefsName = "prefs";
// Names the page itself reads.
constexpr std::array<std::string_view, 1> kPageOnly = {"trace"};

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Refuses empty segments, so SetPath gets no empty key from Parse: 'a.b' passes, while '.a', 'a.'
// and 'a..b' do not.
bool ValidPath(const std::string& name)
{
    if (name.empty() || name.front() == '.' || name.back() == '.' || name.find("..") != std::string::npos) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '-'; });
}

engine::JsonValue ReadValue(const std::string& text)
{
    // Text that does not look like one of these is not parsed at all: 'null' and '.5' stay
    // strings.
    const bool jsonLike = !text.empty() && (text == "true" || text == "false" || text.front() == '{' ||
                                            text.front() == '[' || text.front() == '-' ||
                                            std::isdigit(static_cast<unsigned char>(text.front())));
    if (jsonLike)
        if (auto parsed = engine::JsonValue::Parse(text, nullptr, 16)) return *parsed;
    return engine::JsonValue(text);
}

// For 'adNetwork.fillRate' the loop steps into adNetwork, making it an object if needed, and
// fillRate is set after the loop.
void SetPath(engine::JsonValue& root, const std::string& path, engine::JsonValue value)
{
    engine::JsonValue* node = &root;
    std::size_t start = 0;
    for (std::size_t dot; (dot = path.find('.', start)) != std::string::npos; start = dot + 1) {
        const std::string key = path.substr(start, dot - start);
        // A member that is no object gives way to one, as a deeper name says it is.
        if (!node->Get(key).isObject()) node->Set(key, engine::JsonValue::MakeObject());
        auto& members = node->MutableObject();
        // The search result is used without an end test because the step above has put the key
        // there if it was missing.
        node = &std::find_if(members.begin(), members.end(), [&key](const auto& m) { return m.first == key; })->second;
    }
    node->Set(path.substr(start), std::move(value));
}

// An empty value counts as yes, so a bare '?autoplay' turns the option on.
bool Truthy(const std::string& value) { return value.empty() || value == "1" || value == "true" || value == "yes"; }

}  // namespace

bool PageQuery::Decode(std::string_view text, std::string* out)
{
    out->clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            *out += ' ';
        } else if (text[i] == '%') {
            // Two more characters must follow: '%4' has size 2 and fails, while '%41' gives 4 * 16
            // + 1 = 65, the letter A.
            if (i + 2 >= text.size()) return false;
            const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return false;
            *out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            *out += text[i];
        }
    }
    return true;
}

PageOptions PageQuery::Parse(std::string_view query)
{
    PageOptions result;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    // Keeps the first error; later ones are dropped.
    auto fail = [&result](const std::string& why) {
        if (result.error.empty()) result.error = why;
    };
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        const std::size_t eq = pair.find('=');
        std::string name, value;
        // Decoding comes after the split, so '%26' or '%3D' inside a value stays data and does not
        // cut the pair.
        if (!Decode(pair.substr(0, eq), &name) ||
            !Decode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1), &value)) {
            fail("the address has a broken %-escape in '" + std::string(pair) + "'");
            continue;
        }
        if (std::find(kPageOnly.begin(), kPageOnly.end(), name) != kPageOnly.end()) continue;
        if (name == kPrefsName) {
            result.prefs = Truthy(value);
        } else if (name == kFlagName) {
            if (Truthy(value)) result.args.push_back("--" + name);
        } else if (std::find(kValuedNames.begin(), kValuedNames.end(), name) != kValuedNames.end()) {
            // The value is passed on unchecked as an argument of its own, for CommandLine::Parse
            // to judge.
            result.args.push_back("--" + name);
            result.args.push_back(value);
        } else if (ValidPath(name)) {
            SetPath(result.settings, name, ReadValue(value));
        } else {
            fail("'" + name + "' is no option or setting name");
        }
    }
    return result;
}

}  // namespace app
