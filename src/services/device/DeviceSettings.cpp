/*
 * Translates the device enumerations to and from text through one constant table per enumeration.
 * Find looks an entry up by value and serves both NameOf and SearchedOf, while Parse goes the
 * other way by name. The public functions only pick the table, so a new system version needs its
 * enumerator and a table row, not new code.
 */
#include "services/device/DeviceSettings.h"

#include <array>

namespace {

// One table row; both texts are views of string literals, so they stay valid for the whole run.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
    std::string_view searched;
};

constexpr std::array<EnumEntry<DeviceType>, 2> kDeviceTypes{{
    {DeviceType::Android, "Android", ""},
    {DeviceType::Ios, "Ios", ""},
}};

// The count must grow with the rows. Too many rows do not compile, but too few leave zeroed
// entries with an empty name, and Parse would then accept an empty string as Any.
constexpr std::array<EnumEntry<AndroidOS>, 12> kAndroidOS{{
    {AndroidOS::Any, "Any", ""},
    {AndroidOS::Android_5_0, "Android_5_0", "Android OS 5.0"},
    {AndroidOS::Android_5_1, "Android_5_1", "Android OS 5.1"},
    {AndroidOS::Android_6_0, "Android_6_0", "Android OS 6.0"},
    {AndroidOS::Android_7_0, "Android_7_0", "Android OS 7.0"},
    {AndroidOS::Android_7_1, "Android_7_1", "Android OS 7.1"},
    {AndroidOS::Android_8_0, "Android_8_0", "Android OS 8.0"},
    {AndroidOS::Android_8_1, "Android_8_1", "Android OS 8.1"},
    {AndroidOS::Android_9_0, "Android_9_0", "Android OS 9.0"},
    {AndroidOS::Android_10, "Android_10", "Android OS 10"},
    {AndroidOS::Android_11, "Android_11", "Android OS 11"},
    {AndroidOS::Android_12, "Android_12", "Android OS 12"},
}};

constexpr std::array<EnumEntry<IOSOS>, 6> kIOSOS{{
    {IOSOS::Any, "Any", ""},
    {IOSOS::IOS_11, "IOS_11", "iPhone OS 11"},
    {IOSOS::IOS_12, "IOS_12", "iPhone OS 12"},
    {IOSOS::IOS_13, "IOS_13", "iPhone OS 13"},
    {IOSOS::IOS_14, "IOS_14", "iPhone OS 14"},
    {IOSOS::IOS_15, "IOS_15", "iPhone OS 15"},
}};

template <class E, std::size_t N>
const EnumEntry<E>* Find(const std::array<EnumEntry<E>, N>& table, E value)
{
    for (const auto& e : table)
        if (e.value == value) return &e;
    return nullptr;
}

template <class E, std::size_t N>
std::string NameOf(const std::array<EnumEntry<E>, N>& table, E value)
{
    if (const auto* e = Find(table, value)) return std::string(e->name);
    // A value of 99 becomes "99", which matches no name in the tables.
    return std::to_string(static_cast<int>(value));
}

template <class E, std::size_t N>
std::optional<E> Parse(const std::array<EnumEntry<E>, N>& table, std::string_view name)
{
    // The match is exact and case-sensitive: "Ios" is found, "ios" gives nullopt.
    for (const auto& e : table)
        if (e.name == name) return e.value;
    return std::nullopt;
}

template <class E, std::size_t N>
std::string SearchedOf(const std::array<EnumEntry<E>, N>& table, E value)
{
    if (const auto* e = Find(table, value)) return std::string(e->searched);
    // An unlisted value gives the same empty text as Any, so callers cannot tell the two apart by
    // this result.
    return {};
}

}  // namespace

std::string EnumName(DeviceType value) { return NameOf(kDeviceTypes, value); }
std::string EnumName(AndroidOS value) { return NameOf(kAndroidOS, value); }
std::string EnumName(IOSOS value) { return NameOf(kIOSOS, value); }
std::optional<DeviceType> ParseDeviceType(std::string_view name) { return Parse(kDeviceTypes, name); }
std::optional<AndroidOS> ParseAndroidOS(std::string_view name) { return Parse(kAndroidOS, name); }
std::optional<IOSOS> ParseIOSOS(std::string_view name) { return Parse(kIOSOS, name); }
std::string SearchedName(AndroidOS value) { return SearchedOf(kAndroidOS, value); }
std::string SearchedName(IOSOS value) { return SearchedOf(kIOSOS, value); }
