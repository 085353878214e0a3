// Runs a write in a child process whose files may not grow past a size (writing beyond fails
// as on a full disk), so that savers are tested against a disk that fills up part way.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace testsupport {

// The child's exit code: 0 when `save` reported the failure, 1 when it claimed success; -1 when
// the child could not be made or did not end normally.
inline int ExitCodeUnderSizeLimit(rlim_t limitBytes, const std::function<bool()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBytes, limitBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(save() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace testsupport
