#pragma once
// Tests that measure the heap must stop the optimiser from removing the very
// allocation they measure: publishing its address to volatile storage does.

namespace testing_support {

inline const void* volatile keepAliveSink = nullptr;

inline void KeepAlive(const void* p) { keepAliveSink = p; }

}  // namespace testing_support
