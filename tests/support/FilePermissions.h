#pragma once
// File permissions as a player meets them, also in a suite run by root: a
// read-only file or directory refuses writes.
#include <functional>

namespace testing_support {

// Runs `body` on a thread of its own on which file permissions hold: for root
// the capabilities that override them are dropped there, also for every
// program started from that thread. False, without running `body`, where the
// system does not let them be dropped.
bool RunWithFilePermissions(const std::function<void()>& body);

}  // namespace testing_support
