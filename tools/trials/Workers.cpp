/*
 * Runs numbered tasks in forked processes, so that a crash or a hang costs one task and not the
 * whole run. The parent sends a task's number over a socket pair, and the worker answers with a
 * header and a text, then waits for the next number until the socket is shut down. Dead workers
 * are replaced while tasks remain. Results come in as they finish, but are held back and reported
 * in order of their numbers.
 */
#include "trials/Workers.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <ctime>
#include <list>
#include <map>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace snackvolt {
namespace {

using Task = std::function<std::string(int)>;

/// A frame that never ends can only be stopped from outside.
constexpr int kLongestTaskSeconds = 600;

// Sent as raw bytes, which works because both ends are the same program.
struct ReplyHeader {
    std::size_t succeeded;
    std::size_t length;
};

// Call it right after the failed call, before anything else can change errno.
[[noreturn]] void ThrowSystemError(const char* call) {
    throw std::system_error(errno, std::generic_category(), call);
}

// MSG_NOSIGNAL turns a write to a dead peer into a false result instead of a SIGPIPE that would
// kill the sender. Callers may ignore the result, since the next Receive fails too.
bool Send(int socket, const void* data, std::size_t size) {
    return send(socket, data, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}

// Waits for the full size, so false means that the other end has closed or failed. An empty text
// needs no read.
bool Receive(int socket, void* data, std::size_t size) {
    return size == 0 || recv(socket, data, size, MSG_WAITALL) == static_cast<ssize_t>(size);
}

TaskOutcome Attempt(const Task& task, int number) {
    const itimerval limit{.it_value = {.tv_sec = kLongestTaskSeconds}};
    // Setting the timer anew gives each task the full limit. It counts only the process's own
    // computing, not time spent asleep, and its signal ends the process.
    setitimer(ITIMER_VIRTUAL, &limit, nullptr);
    try {
        return {true, task(number)};
    } catch (const std::exception& failure) {
        return {false, failure.what()};
    }
}

/// A worker's whole life. It leaves without unwinding, for the stack above it is its parent's.
[[noreturn]] void Serve(int socket, const Task& task) {
    for (int number = 0; Receive(socket, &number, sizeof number);) {
        const TaskOutcome outcome = Attempt(task, number);
        const ReplyHeader header{outcome.succeeded, outcome.text.size()};
        Send(socket, &header, sizeof header);
        Send(socket, outcome.text.data(), outcome.text.size());
    }
    _exit(0);
}

/// The parent's end of one forked process, which does one task at a time.
class Worker {
public:
    explicit Worker(const Task& task) {
        int ends[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) ThrowSystemError("socketpair");
        // Output still in the buffers would be copied into the child and could be written twice.
        std::fflush(nullptr);
        m_Process = fork();
        if (m_Process < 0) ThrowSystemError("fork");

        const bool isChild = m_Process == 0;
        // The parent takes end 0 and the child end 1, and each closes the other.
        m_Socket = ends[isChild];
        close(ends[!isChild]);
        // Serve never returns, so the child never gets past this constructor.
        if (isChild) Serve(m_Socket, task);
    }
    ~Worker() {
        // Later workers hold copies of this socket, so closing it alone would tell the process nothing.
        shutdown(m_Socket, SHUT_RDWR);
        close(m_Socket);
        // Reaps the process, which leaves its loop once the socket is shut down. Finish may have
        // reaped it already, and waitpid with 0 could then wait for some other child.
        if (IsAlive()) waitpid(m_Process, nullptr, 0);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    int Socket() const { return m_Socket; }
    int TaskNumber() const { return m_TaskNumber; }
    bool IsAlive() const { return m_Process > 0; }

    void Begin(int number) {
        m_TaskNumber = number;
        Send(m_Socket, &number, sizeof number);
    }

    TaskOutcome Finish() {
        ReplyHeader header{};
        if (!Receive(m_Socket, &header, sizeof header)) return {false, CauseOfDeath()};
        TaskOutcome outcome{header.succeeded != 0, std::string(header.length, '\0')};
        if (!Receive(m_Socket, outcome.text.data(), header.length)) return {false, CauseOfDeath()};
        return outcome;
    }

private:
    // Clearing m_Process makes IsAlive false, which keeps the destructor from waiting for the
    // process again.
    std::string CauseOfDeath() {
        int status = 0;
        waitpid(std::exchange(m_Process, 0), &status, 0);
        if (!WIFSIGNALED(status)) return fmt::format("The process ended with status {}", WEXITSTATUS(status));
        // SIGVTALRM comes from the time limit that Attempt sets.
        if (WTERMSIG(status) == SIGVTALRM) return "The process hangs";
        return fmt::format("The process crashed: {}", strsignal(WTERMSIG(status)));
    }

    pid_t m_Process = 0;
    int m_Socket = -1;
    int m_TaskNumber = 0;
};

// Needs at least one worker, or poll would wait for ever.
std::list<Worker>::iterator AwaitAny(std::list<Worker>& workers) {
    std::vector<pollfd> sockets;
    for (const Worker& worker : workers)
        sockets.push_back({.fd = worker.Socket(), .events = POLLIN});
    while (poll(sockets.data(), sockets.size(), -1) < 0) {
        if (errno != EINTR) ThrowSystemError("poll");
    }
    // Any event counts, including a hang-up, so a worker that died is picked as well and Finish
    // tells why.
    const auto ready =
        std::ranges::find_if(sockets, [](const pollfd& socket) { return socket.revents != 0; });
    return std::next(workers.begin(), ready - sockets.begin());
}

}  // namespace

void RunOnWorkers(int count, int jobs, const Task& task,
                  const std::function<void(int task, const TaskOutcome&)>& report) {
    // A list builds workers in place, as they can't be copied or moved.
    std::list<Worker> workers;
    std::map<int, TaskOutcome> finished;
    int begun = 0;
    for (int reported = 0; reported < count;) {
        // Fills up at the start and again after a death. A jobs of 0 or less still gives one
        // worker.
        while (begun < count && std::ssize(workers) < std::max(jobs, 1))
            workers.emplace_back(task).Begin(begun++);

        const auto worker = AwaitAny(workers);
        finished[worker->TaskNumber()] = worker->Finish();
        if (worker->IsAlive() && begun < count) {
            worker->Begin(begun++);
        } else {
            workers.erase(worker);
        }
        // If task 2 finishes first it waits here; once 0 and 1 are in, it follows them.
        for (; finished.contains(reported); ++reported)
            report(reported, finished.extract(reported).mapped());
    }
}

int CoreCount() {
    // hardware_concurrency may return 0 when the number is unknown.
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

// The clock of the whole process only moves in ticks while a worker's time limit is set.
double CpuSeconds() {
    timespec time{};
    // Counts the calling thread alone, so compare two readings only if both are from the same
    // thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace snackvolt
