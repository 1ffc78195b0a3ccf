// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A write that fails midway, as on a full disk, for root too and without filling a disk: a
// file size limit held for the length of one call. SIGXFSZ is ignored meanwhile, so that a
// write past the limit fails with EFBIG instead of ending the test.

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace veldrin::testsupport {

template <typename Call>
auto underFileSizeLimit(rlim_t bytes, Call call) -> decltype(call()) {
    rlimit saved{};
    if (::getrlimit(RLIMIT_FSIZE, &saved) != 0) throw std::runtime_error("getrlimit failed");
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    struct Restore {
        rlimit limit;
        void (*handler)(int);
        ~Restore() {
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, handler);
        }
    } restore{saved, std::signal(SIGXFSZ, SIG_IGN)};
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("setrlimit failed");
    return call();
}

}  // namespace veldrin::testsupport
