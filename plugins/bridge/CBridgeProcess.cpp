// The engine process on POSIX systems: posix_spawn with two pipes, poll for the time limits.
#include "plugins/bridge/CBridgeProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

// Runs the engine as a child joined to the host by two pipes, one feeding its standard input and
// one carrying its standard output. Start creates both and keeps the host's ends, WriteLine and
// ReadLine use them, and Stop closes them before reaping the child. The process id and the
// descriptors hold -1 when there is nothing to wait for or close, so Stop can run at any time, and
// Start calls it first. ReadLine keeps bytes beyond the returned line in m_pending for the next
// call.
extern char** environ;

namespace orvalis::bridge {

namespace {

void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Close-on-exec keeps the child from inheriting the host's pipe ends. If it held the write end of
// its own input, closing the host's end would never show it end of file.
bool MakePipe(int fds[2]) {
    return ::pipe2(fds, O_CLOEXEC) == 0;
}

// The steady clock keeps deadlines unaffected by changes to the system time.
long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// True once `pid` has ended, waiting up to `ms`; the child is left unreaped, so that its number
// keeps naming its process group.
bool HasEnded(pid_t pid, int ms) {
    const long long until = NowMs() + ms;
    for (;;) {
        siginfo_t info{};
        const int rc = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (rc < 0 && errno == EINTR) continue;
        if (rc < 0 || info.si_pid == pid) return true;  // ended (or no child of ours any more)
        if (NowMs() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

bool CBridgeProcess::Start(const std::vector<std::string>& arguments, std::string& error) {
    Stop();
    if (arguments.empty() || arguments[0].empty()) {
        error = "no program given";
        return false;
    }
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    if (!MakePipe(in) || !MakePipe(out)) {
        error = std::string("pipe: ") + std::strerror(errno);
        CloseFd(in[0]);
        CloseFd(in[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The child starts with default signal handling and no signal blocked, whatever the host
    // has set, and in a process group of its own so that a terminal's Ctrl+C reaches the host
    // first.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const bool search = arguments[0].find('/') == std::string::npos;
    const int rc = search ? posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ)
                          : posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    CloseFd(in[0]);
    CloseFd(out[1]);
    if (rc != 0) {
        error = arguments[0] + ": " + std::strerror(rc);
        CloseFd(in[1]);
        CloseFd(out[0]);
        return false;
    }
    m_pid = pid;
    m_toChild = in[1];
    m_fromChild = out[0];
    m_lines.Clear();
    return true;
}

void CBridgeProcess::Stop(int graceMs) {
    CloseFd(m_toChild);
    CloseFd(m_fromChild);
    m_lines.Clear();
    if (m_pid <= 0) return;
    const pid_t group = m_pid;  // the child leads a process group of its own
    m_pid = -1;
    // Its input closed, a well-behaved engine ends by itself. Then the whole group (whatever
    // the engine started, a helper run in the background included) is asked to end, and made
    // to after the grace. While the leader is unreaped, its number names no other group.
    const bool ended = HasEnded(group, graceMs);
    ::kill(-group, SIGTERM);
    if (!ended && !HasEnded(group, graceMs)) ::kill(-group, SIGKILL);
    int status = 0;
    while (::waitpid(group, &status, 0) < 0 && errno == EINTR) {
    }
    // Members left behind keep the group's number taken, so it still names this group while
    // they answer; they get the same grace.
    const long long until = NowMs() + graceMs;
    while (::kill(-group, 0) == 0) {
        if (NowMs() >= until) {
            ::kill(-group, SIGKILL);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool CBridgeProcess::IsRunning() {
    if (m_pid <= 0) return false;
    // An engine that has ended stays unreaped until Stop, which also ends what it left running.
    if (!HasEnded(m_pid, 0)) return true;
    CloseFd(m_toChild);
    return false;
}

bool CBridgeProcess::WriteLine(const std::string& line) {
    if (m_toChild < 0) return false;
    const std::string text = line + "\n";
    // A child that has closed its input would raise SIGPIPE in the host: block it on this
    // thread for the write and take a pending one away before unblocking.
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    std::size_t done = 0;
    bool ok = true;
    // A write may accept only part of the text, so the loop continues from `done`.
    while (done < text.size()) {
        const ssize_t n = ::write(m_toChild, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (!ok) {
        const timespec zero{0, 0};
        while (sigtimedwait(&pipeSignal, nullptr, &zero) == SIGPIPE) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return ok;
}

CBridgeProcess::ReadResult CBridgeProcess::ReadLine(std::string& line, int timeoutMs) {
    line.clear();
    const long long until = NowMs() + timeoutMs;
    for (;;) {
        if (m_lines.Next(line)) return ReadResult::Line;
        if (m_fromChild < 0) return ReadResult::Closed;
        const long long left = until - NowMs();
        if (left <= 0) return ReadResult::Timeout;
        pollfd wait{m_fromChild, POLLIN, 0};
        const int ready = ::poll(&wait, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return ReadResult::Timeout;
        char buffer[1024];
        const ssize_t n = ::read(m_fromChild, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            CloseFd(m_fromChild);
            // A last line without its line end still counts.
            return m_lines.Last(line) ? ReadResult::Line : ReadResult::Closed;
        }
        m_lines.Append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace orvalis::bridge
