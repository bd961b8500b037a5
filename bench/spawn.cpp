/*
 * Forks a child whose standard output is a pipe, polls that pipe for the first line with the
 * wanted prefix, then drains it and reaps the child. One deadline, fixed before the fork, bounds
 * both the reading and the wait for the exit.
 */
#include "spawn.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness.h"

namespace {

// Waits for pid, killing it when it outlives the deadline; true when it exited with status 0.
bool Reap(pid_t pid, BenchClock::time_point deadline)
{
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // An interrupted wait is tried again; other errors mean there is no such child to wait
        // for.
        if (done < 0 && errno != EINTR)
            return false;
        if (BenchClock::now() > deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this blocking wait is short, and it leaves no zombie
            // behind.
            waitpid(pid, &status, 0);
            return false;
        }
        usleep(2000);
    }
}

} // namespace

ChildResult RunChild(const std::vector<std::string>& argv, const std::string& cwd,
    const std::string& prefix, double timeoutSeconds)
{
    ChildResult result;
    int fds[2];
    // Both ends close themselves at exec. The copy that dup2 puts on standard output does not
    // inherit the flag and stays open.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        result.error = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    // Built before the fork because allocating memory is not async-signal-safe in the child. The
    // pointers refer to argv's own strings, and execv needs the closing null.
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    const BenchClock::time_point start = BenchClock::now();
    const BenchClock::time_point deadline = start
        + std::chrono::duration_cast<BenchClock::duration>(
            std::chrono::duration<double>(timeoutSeconds));
    const pid_t pid = fork();
    if (pid < 0) {
        result.error = std::string("fork: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        dup2(fds[1], STDOUT_FILENO);
        if (!cwd.empty() && chdir(cwd.c_str()) != 0)
            _exit(126);
        execv(args[0], args.data());
        _exit(127);
    }
    // While the parent held a write end, read would never report end of file after the child's
    // exit.
    close(fds[1]);

    std::string buffer;
    bool found = false;
    while (!found) {
        const int left = int(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - BenchClock::now())
                .count());
        // Zero is caught here too, and a negative value must not reach poll, where it would mean
        // waiting for ever.
        if (left <= 0) {
            result.error = "no report within the time limit";
            break;
        }
        pollfd poller { fds[0], POLLIN, 0 };
        // A timeout or an interrupted poll goes back to the top, where the time left is worked out
        // again.
        if (poll(&poller, 1, left) <= 0)
            continue;
        char chunk[4096];
        const ssize_t got = read(fds[0], chunk, sizeof chunk);
        if (got <= 0) {
            result.error = "exited without a report";
            break;
        }
        buffer.append(chunk, size_t(got));
        for (size_t begin = 0, end; (end = buffer.find('\n', begin)) != std::string::npos;
             begin = end + 1) {
            const std::string line = buffer.substr(begin, end - begin);
            if (line.rfind(prefix, 0) == 0) {
                result.seconds = SecondsSince(start);
                result.line = line;
                found = true;
                break;
            }
        }
        // Only the unfinished last line is kept: after "log\nPAIN" the buffer holds "PAIN", and
        // the next chunk completes it.
        if (!found) {
            const size_t last = buffer.rfind('\n');
            if (last != std::string::npos)
                buffer.erase(0, last + 1);
        }
    }
    // Drain the rest so that a chatty child never blocks on a full pipe while we wait.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    const bool exited = [&] {
        int status = 0;
        for (;;) {
            char chunk[4096];
            while (read(fds[0], chunk, sizeof chunk) > 0) { }
            const pid_t done = waitpid(pid, &status, WNOHANG);
            if (done == pid)
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            // Without a report the deadline passed on is now, so a child still running is killed
            // almost at once instead of using up the remaining time.
            if (BenchClock::now() > deadline || !found)
                return Reap(pid, found ? deadline : BenchClock::now());
            usleep(2000);
        }
    }();
    close(fds[0]);
    if (found && !exited)
        result.error = "exited abnormally after its report";
    result.ok = found && exited;
    return result;
}
