#include "support/FilePermissions.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace testing_support {

namespace {

constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

// Capabilities belong to a thread: dropping them here leaves the rest of the
// suite as it was. Dropping them from the bounding set as well keeps them from
// coming back in a program this thread starts.
bool DropOverridesOnThisThread()
{
    if (geteuid() != 0) return true;
    for (int cap : kOverrides)
        if (prctl(PR_CAPBSET_DROP, cap, 0, 0, 0) != 0) return false;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    for (int cap : kOverrides) {
        data[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        data[CAP_TO_INDEX(cap)].permitted &= ~CAP_TO_MASK(cap);
    }
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

bool RunWithFilePermissions(const std::function<void()>& body)
{
    bool dropped = false;
    std::thread thread([&] {
        dropped = DropOverridesOnThisThread();
        if (dropped) body();
    });
    thread.join();
    return dropped;
}

}  // namespace testing_support
