#pragma once
// A JSON document value with object members kept in their written order.
// Parsing never throws: a malformed or hostile text gives an error message.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class JsonValue {
public:
    enum class Type { Null, Bool, Int, Double, String, Array, Object };
    using Array = std::vector<JsonValue>;
    using Member = std::pair<std::string, JsonValue>;
    using Object = std::vector<Member>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : v_(b) {}
    JsonValue(int i) : v_(static_cast<std::int64_t>(i)) {}
    JsonValue(long i) : v_(static_cast<std::int64_t>(i)) {}
    JsonValue(long long i) : v_(static_cast<std::int64_t>(i)) {}
    JsonValue(unsigned i) : v_(static_cast<std::int64_t>(i)) {}
    JsonValue(double d) : v_(d) {}
    JsonValue(float f) : v_(static_cast<double>(f)) {}
    JsonValue(const char* s) : v_(std::string(s)) {}
    JsonValue(std::string s) : v_(std::move(s)) {}
    JsonValue(Array a) : v_(std::move(a)) {}
    JsonValue(Object o) : v_(std::move(o)) {}

    static JsonValue MakeObject() { return JsonValue(Object{}); }
    static JsonValue MakeArray() { return JsonValue(Array{}); }

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Int || type() == Type::Double; }
    bool isInt() const { return type() == Type::Int; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // Typed reads with a fallback when the value has another type.
    bool AsBool(bool fallback = false) const;
    std::int64_t AsInt(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0.0) const;
    std::string AsString(const std::string& fallback = {}) const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    Array& MutableArray();
    Object& MutableObject();

    // Object access: Get returns null for a missing member or a non-object.
    const JsonValue& Get(const std::string& key) const;
    bool Has(const std::string& key) const;
    // Sets a member, keeping the position of an existing one.
    JsonValue& Set(const std::string& key, JsonValue value);
    void Push(JsonValue value);
    // Follows a dotted path ("ads.android.interstitial").
    const JsonValue& At(const std::string& dottedPath) const;
    std::size_t size() const;

    // Compact text without white space.
    std::string Dump() const;
    // maxDepth bounds nesting so a hostile document cannot exhaust the stack.
    static std::optional<JsonValue> Parse(const std::string& text, std::string* error = nullptr, int maxDepth = 128);

    bool operator==(const JsonValue& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> v_;
};

}  // namespace engine
