/*
 * Reads, edits and writes JSON trees. Parse lets the nlohmann parser send events to a Builder,
 * which keeps a stack of open containers and hands over the finished root; Dump walks the tree
 * recursively into one string. Reads of the wrong type give a fallback or a shared empty value,
 * while writes turn the value into the container they need. Object members form a list in
 * insertion order that is searched from the front.
 */
#include "platform/core/JsonValue.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

const JsonValue& nullValue()
{
    // One shared null, so that a lookup can return a reference that stays valid when nothing was
    // found.
    static const JsonValue v;
    return v;
}

void DumpString(const std::string& s, std::string& out)
{
    out += '"';
    // Unsigned, so that UTF-8 bytes from 0x80 up don't compare as negative and land in the control
    // character branch.
    for (unsigned char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

void DumpValue(const JsonValue& v, std::string& out)
{
    switch (v.type()) {
    case JsonValue::Type::Null: out += "null"; break;
    case JsonValue::Type::Bool: out += v.AsBool() ? "true" : "false"; break;
    case JsonValue::Type::Int: out += std::to_string(v.AsInt()); break;
    case JsonValue::Type::Double: {
        double d = v.AsDouble();
        // JSON has no spelling for infinity or NaN, so these read back as Null.
        if (!std::isfinite(d)) {
            out += "null";
            break;
        }
        char buf[32];
        auto res = std::to_chars(buf, buf + sizeof buf, d);
        std::string text(buf, res.ptr);
        // Keeps the type across a round trip: 3.0 is formatted as "3" and would parse as Int, so
        // it becomes "3.0". Text like "1e+20" already reads as a double.
        if (text.find_first_of(".eE") == std::string::npos) text += ".0";
        out += text;
        break;
    }
    case JsonValue::Type::String: DumpString(v.AsString(), out); break;
    case JsonValue::Type::Array: {
        out += '[';
        bool first = true;
        for (const auto& e : v.AsArray()) {
            if (!first) out += ',';
            first = false;
            DumpValue(e, out);
        }
        out += ']';
        break;
    }
    case JsonValue::Type::Object: {
        out += '{';
        bool first = true;
        for (const auto& [k, e] : v.AsObject()) {
            if (!first) out += ',';
            first = false;
            DumpString(k, out);
            out += ':';
            DumpValue(e, out);
        }
        out += '}';
        break;
    }
    }
}

// Builds a JsonValue straight from the parser's events, bounding the depth.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return Put(JsonValue()); }
    bool boolean(bool b) override { return Put(JsonValue(b)); }
    bool number_integer(number_integer_t i) override { return Put(JsonValue(static_cast<long long>(i))); }
    bool number_unsigned(number_unsigned_t u) override
    {
        // Casting such a value to a signed integer would make it negative; as a double it keeps
        // its size but may lose low digits.
        if (u > static_cast<number_unsigned_t>(INT64_MAX)) return Put(JsonValue(static_cast<double>(u)));
        return Put(JsonValue(static_cast<long long>(u)));
    }
    bool number_float(number_float_t f, const string_t&) override { return Put(JsonValue(static_cast<double>(f))); }
    bool string(string_t& s) override { return Put(JsonValue(std::move(s))); }
    bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return Open(JsonValue::MakeObject()); }
    bool key(string_t& k) override
    {
        // Held until the member's value arrives, when Put or Open moves it out.
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue::MakeArray()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override
    {
        return Fail("at byte " + std::to_string(position) + ": " + ex.what());
    }

    JsonValue result;
    std::string error;

private:
    struct Frame {
        JsonValue value;
        std::string key;  // the member name this container will be stored under
    };

    bool Fail(std::string why)
    {
        // The first message wins, and returning false makes the parser stop.
        if (error.empty()) error = std::move(why);
        return false;
    }
    bool Put(JsonValue v)
    {
        // With no container open, the value is the whole document.
        if (stack_.empty()) {
            result = std::move(v);
            return true;
        }
        JsonValue& top = stack_.back().value;
        // Members are appended without looking for an equal key, so {"a":1,"a":2} keeps both and
        // Get("a") finds 1.
        if (top.isArray())
            top.MutableArray().push_back(std::move(v));
        else
            top.MutableObject().emplace_back(std::move(key_), std::move(v));
        return true;
    }
    bool Open(JsonValue container)
    {
        // Counts the containers already open: with a limit of 2, [[1]] passes and [[[1]]] fails at
        // its third bracket. A limit of 0 admits only plain values.
        if (static_cast<int>(stack_.size()) >= maxDepth_) return Fail("nesting deeper than " + std::to_string(maxDepth_));
        // The pending key is saved with the container, because the members inside will overwrite
        // key_.
        stack_.push_back({std::move(container), std::move(key_)});
        return true;
    }
    bool Close()
    {
        // The frame is popped first so that Put sees the parent. For {"a":{"b":1}}, opening the
        // inner object saves "a", "b" is stored in it, and closing restores "a" to file it in the
        // outer one.
        Frame f = std::move(stack_.back());
        stack_.pop_back();
        key_ = std::move(f.key);
        return Put(std::move(f.value));
    }

    int maxDepth_;
    std::vector<Frame> stack_;
    std::string key_;
};

}  // namespace

bool JsonValue::AsBool(bool fallback) const
{
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    return fallback;
}

std::int64_t JsonValue::AsInt(std::int64_t fallback) const
{
    if (auto* i = std::get_if<std::int64_t>(&v_)) return *i;
    if (auto* d = std::get_if<double>(&v_)) {
        // Converting a double outside the 64-bit range is undefined, so the limits sit just inside
        // about 9.22e18. The fraction is dropped: 2.9 gives 2.
        if (std::isfinite(*d) && *d >= -9.2e18 && *d <= 9.2e18) return static_cast<std::int64_t>(*d);
    }
    return fallback;
}

double JsonValue::AsDouble(double fallback) const
{
    if (auto* d = std::get_if<double>(&v_)) return *d;
    if (auto* i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    return fallback;
}

std::string JsonValue::AsString(const std::string& fallback) const
{
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return fallback;
}

const JsonValue::Array& JsonValue::AsArray() const
{
    // Static, so the returned reference outlives the call and looping over a non-array simply does
    // nothing.
    static const Array empty;
    if (auto* a = std::get_if<Array>(&v_)) return *a;
    return empty;
}

const JsonValue::Object& JsonValue::AsObject() const
{
    static const Object empty;
    if (auto* o = std::get_if<Object>(&v_)) return *o;
    return empty;
}

JsonValue::Array& JsonValue::MutableArray()
{
    // Any other kind of value is discarded here, not wrapped as a first element.
    if (!isArray()) v_ = Array{};
    return std::get<Array>(v_);
}

JsonValue::Object& JsonValue::MutableObject()
{
    if (!isObject()) v_ = Object{};
    return std::get<Object>(v_);
}

const JsonValue& JsonValue::Get(const std::string& key) const
{
    for (const auto& [k, v] : AsObject())
        if (k == key) return v;
    // A missing key and a stored null look alike to the caller; Has tells them apart.
    return nullValue();
}

bool JsonValue::Has(const std::string& key) const
{
    for (const auto& [k, v] : AsObject())
        if (k == key) return true;
    return false;
}

JsonValue& JsonValue::Set(const std::string& key, JsonValue value)
{
    auto& members = MutableObject();
    for (auto& [k, v] : members) {
        if (k == key) {
            // Overwriting in place keeps the member's position in the output. The returned
            // reference holds only until the member list next grows.
            v = std::move(value);
            return v;
        }
    }
    members.emplace_back(key, std::move(value));
    return members.back().second;
}

void JsonValue::Push(JsonValue value) { MutableArray().push_back(std::move(value)); }

const JsonValue& JsonValue::At(const std::string& dottedPath) const
{
    const JsonValue* cur = this;
    std::size_t start = 0;
    while (start <= dottedPath.size()) {
        std::size_t dot = dottedPath.find('.', start);
        std::string part = dottedPath.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // For "a.b" this steps to member "a", then to "b" within it. A missing step yields the
        // shared null, whose own members are null too, so the walk needs no check. Arrays have no
        // members, so a path cannot index into them.
        cur = &cur->Get(part);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return *cur;
}

std::size_t JsonValue::size() const
{
    if (isArray()) return AsArray().size();
    if (isObject()) return AsObject().size();
    // Strings and other plain values count as 0, the same as an empty container.
    return 0;
}

std::string JsonValue::Dump() const
{
    std::string out;
    DumpValue(*this, out);
    return out;
}

std::optional<JsonValue> JsonValue::Parse(const std::string& text, std::string* error, int maxDepth)
{
    Builder b(maxDepth);
    // The final true makes the parser demand the end of the text, so anything but whitespace after
    // the document is an error.
    bool ok = nlohmann::json::sax_parse(text, &b, nlohmann::json::input_format_t::json, true);
    if (!ok) {
        if (error) *error = b.error.empty() ? "malformed JSON" : b.error;
        return std::nullopt;
    }
    return std::move(b.result);
}

}  // namespace engine
