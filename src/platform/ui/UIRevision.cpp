/*
 * Keeps one count for the whole process, starting at 0.
 */
#include "platform/ui/UIRevision.h"

namespace engine::UIRevision {

namespace {
std::uint64_t gCount = 0;
}  // namespace

std::uint64_t current() { return gCount; }
void Bump() { ++gCount; }

}  // namespace engine::UIRevision
