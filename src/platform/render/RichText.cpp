/*
 * Turns label text into a flat list of characters that each carry their own style, size and
 * colour. Parse walks the bytes looking for tags, keeps the open ones in a State, and emits the
 * run of text before a tag with the state that held there. ApplyTag decides whether a '<' starts a
 * valid tag, and DecodeUtf8 turns each run into code points.
 */
#include "platform/render/RichText.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

namespace engine::RichText {

namespace {

struct NamedColor {
    const char* name;
    Color color;
};

// Names are compared exactly, so only lower case matches.
const NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 1}},           {"white", {1, 1, 1, 1}},          {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},           {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},          {"cyan", {0, 1, 1, 1}},           {"aqua", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},         {"fuchsia", {1, 0, 1, 1}},        {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},   {"orange", {1, 0.65f, 0, 1}},     {"brown", {0.65f, 0.16f, 0.16f, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},    {"navy", {0, 0, 0.5f, 1}},        {"teal", {0, 0.5f, 0.5f, 1}},
    {"olive", {0.5f, 0.5f, 0, 1}},     {"maroon", {0.5f, 0, 0, 1}},      {"silver", {0.75f, 0.75f, 0.75f, 1}},
    {"lightblue", {0.68f, 0.85f, 0.9f, 1}}, {"darkblue", {0, 0, 0.63f, 1}},
};

// Accepts '#' with six or eight hex digits, or a listed name. "#ff8000" gives red 1, green 128 /
// 255, blue 0 and alpha 1.
std::optional<Color> ParseColor(const std::string& v)
{
    if (!v.empty() && v[0] == '#' && (v.size() == 7 || v.size() == 9)) {
        // Checked first because strtol would accept a sign or stop quietly at a bad digit.
        for (size_t i = 1; i < v.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return std::nullopt;
        auto byte = [&](size_t at) { return std::strtol(v.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
        return Color(byte(1), byte(3), byte(5), v.size() == 9 ? byte(7) : 1.0f);
    }
    for (const NamedColor& n : kNamedColors)
        if (v == n.name) return n.color;
    return std::nullopt;
}

std::optional<float> ParseSize(const std::string& v)
{
    if (v.empty()) return std::nullopt;
    char* end = nullptr;
    float f = std::strtof(v.c_str(), &end);
    // The whole value must be used up, so "20px" is refused; writing the test as !(f > 0) refuses
    // NaN along with zero and negatives.
    if (end != v.c_str() + v.size() || !(f > 0.0f)) return std::nullopt;
    return f;
}

// Tags only add to the label's own style: a bold label with an italic tag becomes bold italic, and
// no tag can make it plain.
FontStyle With(FontStyle s, bool bold, bool italic)
{
    bool b = bold || s == FontStyle::Bold || s == FontStyle::BoldAndItalic;
    bool i = italic || s == FontStyle::Italic || s == FontStyle::BoldAndItalic;
    return b && i ? FontStyle::BoldAndItalic : b ? FontStyle::Bold : i ? FontStyle::Italic : FontStyle::Normal;
}

// What is open at a point in the text. Each kind of tag is tracked apart, so <b><i></b></i> closes
// properly though it overlaps; colours and sizes are stacks, so closing one brings back the one
// outside it.
struct State {
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// Applies the tag that starts at text[at] (a '<'); returns its length, or 0 when it is no tag of ours.
size_t ApplyTag(const std::string& text, size_t at, State& state, const TextLook& look)
{
    size_t close = text.find('>', at);
    if (close == std::string::npos) return 0;
    std::string tag = text.substr(at + 1, close - at - 1);
    size_t length = close - at + 1;
    if (tag == "b") return ++state.bold, length;
    if (tag == "i") return ++state.italic, length;
    // A closing tag with nothing open returns 0 and so stays visible.
    if (tag == "/b") return state.bold > 0 ? (--state.bold, length) : 0;
    if (tag == "/i") return state.italic > 0 ? (--state.italic, length) : 0;
    if (tag == "/color") return !state.colors.empty() ? (state.colors.pop_back(), length) : 0;
    if (tag == "/size") return !state.sizes.empty() ? (state.sizes.pop_back(), length) : 0;
    if (tag.rfind("color=", 0) == 0) {
        std::string v = tag.substr(6);
        // Quotes round a colour are optional: "red" in quotes and bare red read the same.
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        auto c = ParseColor(v);
        if (!c) return 0;
        state.colors.push_back(*c);
        return length;
    }
    if (tag.rfind("size=", 0) == 0) {
        auto s = ParseSize(tag.substr(5));
        if (!s) return 0;
        // Stored in pixels, so Parse can use it directly in place of the label's size.
        state.sizes.push_back(*s * look.unitScale);
        return length;
    }
    return 0;
}

}  // namespace

std::u32string DecodeUtf8(const std::string& text)
{
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that
        // cannot start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Keeps the lead byte's payload bits. For the bytes C3 A9, C3 leaves 3, and adding six
        // bits from A9 gives U+00E9.
        char32_t cp = extra <= 0 ? c : c & (0x3F >> extra);
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so decoding picks up again at the next valid start; a
            // three-byte sequence cut after two bytes gives two U+FFFD.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::vector<StyledChar> Parse(const std::string& text, bool rich, const TextLook& look)
{
    std::vector<StyledChar> out;
    State state;
    // Markup is plain ASCII, so tags are found on the bytes and the text between them decoded.
    size_t start = 0;
    // Appends the text from start up to end in the current state; an empty run, as between two
    // adjacent tags, adds nothing.
    auto emit = [&](size_t end) {
        if (end <= start) return;
        StyledChar c;
        c.style = With(look.style, state.bold > 0, state.italic > 0);
        c.size = state.sizes.empty() ? look.size : state.sizes.back();
        // A colour tag replaces the hue but multiplies the alpha, so a faded label fades its
        // coloured parts too: 0.5 in both gives 0.25.
        c.color = state.colors.empty() ? look.color : Color(state.colors.back().r, state.colors.back().g,
                                                           state.colors.back().b, state.colors.back().a * look.color.a);
        for (char32_t cp : DecodeUtf8(text.substr(start, end - start))) {
            c.codepoint = cp;
            out.push_back(c);
        }
    };
    if (rich) {
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '<') continue;
            // The tag is tried on a copy because the text before it must still be emitted in the
            // old state.
            State next = state;
            size_t length = ApplyTag(text, i, next, look);
            if (length == 0) continue;
            emit(i);
            state = std::move(next);
            start = i + length;
            // The loop's ++i then lands on the first byte after the tag. In "a<b>c" the tag at 1
            // is 3 long, so start becomes 4 and i becomes 3.
            i = start - 1;
        }
    }
    // Emits the tail, which is the whole text when rich is off.
    emit(text.size());
    return out;
}

}  // namespace engine::RichText
