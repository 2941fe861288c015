#pragma once
// The store page of a promoted game: the settings' page prefix
// ("adServices.storePagePrefix") followed by the game's package id.
#include <string>

namespace StorePage {

// Whether `packageId` reads as a store package id (dot-separated names of
// letters, digits and underscores), so it cannot change what the link opens.
bool IsPackageId(const std::string& packageId);
// The page's address; empty (and a warning) without a prefix or a valid id.
std::string For(const std::string& packageId);
// Opens the page; false when there is none to open or the platform refused it.
bool Open(const std::string& packageId);

}  // namespace StorePage
