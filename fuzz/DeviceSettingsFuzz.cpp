// Feeds arbitrary text to the device-settings document reader. Besides not
// crashing, leaking or hitting undefined behaviour, a document that is read
// must write back to text that reads as the same document, and settings taken
// from it must survive the way back through a document unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "services/device/DeviceSettingsJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto doc = DeviceSettingsJson::Read(text, &error);
    if (!doc) {
        if (error.empty()) std::abort();  // a rejection always says why
        return 0;
    }
    const auto again = DeviceSettingsJson::Read(doc->Write());
    if (!again || !(*again == *doc)) std::abort();

    std::vector<std::string> skipped;
    const auto settings = doc->ToSettings(&skipped, &error);
    if (!settings) return 0;
    if (settings->androidSettings.size() + settings->iosSettings.size() + skipped.size() !=
        doc->androidSettings.size() + doc->iosSettings.size())
        std::abort();  // every entry is either kept or noted as skipped
    const auto back = DeviceSettingsJson::FromSettings(*settings).ToSettings();
    if (!back || !(*back == *settings)) std::abort();
    return 0;
}
