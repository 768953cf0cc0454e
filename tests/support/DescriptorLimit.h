#pragma once

#include <sys/resource.h>
#include <unistd.h>

namespace quillet::testing {

// While alive, this process cannot open a descriptor numbered `soft` or
// higher, as when it has used up its soft limit; other processes are not
// affected.
class DescriptorLimit {
public:
    explicit DescriptorLimit(rlim_t soft) {
        ::getrlimit(RLIMIT_NOFILE, &previous_);
        const rlimit limit{soft, previous_.rlim_max};
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &previous_); }
    DescriptorLimit(const DescriptorLimit&) = delete;
    DescriptorLimit& operator=(const DescriptorLimit&) = delete;

    // The number the next descriptor opened would get.
    static rlim_t lowestFree() {
        const int probe = ::dup(0);
        if (probe >= 0) ::close(probe);
        return rlim_t(probe);
    }

private:
    rlimit previous_{};
};

}  // namespace quillet::testing
