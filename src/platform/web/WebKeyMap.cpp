/*
 * Translates a browser key code string by trying the patterned families first (letters, digits, F
 * keys), where the key is computed from the last characters, and then searching a table of fixed
 * names. Matching is exact and case-sensitive, and a string that matches nothing becomes
 * KeyCode::None.
 */
#include "platform/web/WebKeyMap.h"

#include <utility>

namespace engine {

namespace {

constexpr std::pair<std::string_view, KeyCode> kNamed[] = {
    {"Space", KeyCode::Space}, {"Enter", KeyCode::Return}, {"Escape", KeyCode::Escape},
    {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab}, {"Delete", KeyCode::Delete},
    {"Insert", KeyCode::Insert}, {"Home", KeyCode::Home}, {"End", KeyCode::End}, {"PageUp", KeyCode::PageUp},
    {"PageDown", KeyCode::PageDown}, {"ShiftLeft", KeyCode::LeftShift}, {"ShiftRight", KeyCode::RightShift},
    {"ControlLeft", KeyCode::LeftControl}, {"ControlRight", KeyCode::RightControl}, {"AltLeft", KeyCode::LeftAlt},
    {"AltRight", KeyCode::RightAlt}, {"ArrowUp", KeyCode::UpArrow}, {"ArrowDown", KeyCode::DownArrow},
    {"ArrowLeft", KeyCode::LeftArrow}, {"ArrowRight", KeyCode::RightArrow}, {"Comma", KeyCode::Comma},
    {"Period", KeyCode::Period}, {"Minus", KeyCode::Minus}, {"Equal", KeyCode::Equals}, {"Slash", KeyCode::Slash},
    {"Semicolon", KeyCode::Semicolon}, {"Quote", KeyCode::Quote}, {"BracketLeft", KeyCode::LeftBracket},
    {"BracketRight", KeyCode::RightBracket}, {"Backslash", KeyCode::Backslash}, {"Backquote", KeyCode::BackQuote},
    {"NumpadEnter", KeyCode::KeypadEnter},
};

// Counts on the KeyCode values for A to Z, Alpha0 to Alpha9 and F1 to F12 each being consecutive
// and in order; a gap in one would shift the keys after it.
KeyCode Offset(KeyCode first, int n) { return static_cast<KeyCode>(static_cast<int>(first) + n); }

}  // namespace

KeyCode KeyFromDomCode(std::string_view code)
{
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return Offset(KeyCode::A, code[3] - 'A');
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return Offset(KeyCode::Alpha0, code[5] - '0');
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        // "F12" gives 1, then 1 * 10 + 2 = 12, so F1 plus 11; "F0" and "F13" are out of range and
        // give None.
        int n = 0;
        for (char c : code.substr(1)) {
            if (c < '0' || c > '9') return KeyCode::None;
            n = n * 10 + (c - '0');
        }
        return n >= 1 && n <= 12 ? Offset(KeyCode::F1, n - 1) : KeyCode::None;
    }
    for (const auto& [name, key] : kNamed)
        if (name == code) return key;
    return KeyCode::None;
}

}  // namespace engine
