#pragma once
// Runs the real strandix command from a test: its arguments, the lines it prints on stdout as
// they come, a kill at a chosen moment, and a pause and resume in between (SIGSTOP, SIGCONT).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/io/json.h"

namespace test_support {

class RunningBinary {
  public:
    // Starts `binary` with `args`; stderr goes to /dev/null, stdout is read through a pipe.
    RunningBinary(const std::string& binary, const std::vector<std::string>& args,
                  const std::vector<std::pair<std::string, std::string>>& env = {}) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(binary.c_str()));
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(binary.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~RunningBinary() {
        if (pid_ > 0 && status_ == kRunning) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0) ::close(out_);
    }
    RunningBinary(const RunningBinary&) = delete;
    RunningBinary& operator=(const RunningBinary&) = delete;

    bool started() const { return pid_ > 0 && out_ >= 0; }

    // Reads stdout until `line` has been printed (true), the output ends or `within` passes.
    bool WaitForLine(const std::string& line, std::chrono::milliseconds within) {
        const auto until = std::chrono::steady_clock::now() + within;
        while (!Printed(line)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
        }
        return true;
    }
    // Reads stdout until a first whole line has been printed (true), the output ends or
    // `within` passes.
    bool WaitForFirstLine(std::chrono::milliseconds within) {
        const auto until = std::chrono::steady_clock::now() + within;
        while (output_.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
        }
        return true;
    }
    // Reads what it prints for `period`, then kills it (if it still runs).
    void KillAfter(std::chrono::microseconds period) {
        const auto until = std::chrono::steady_clock::now() + period;
        while (out_ >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            ReadSome(static_cast<int>(left.count()));
        }
        if (out_ >= 0) std::this_thread::sleep_until(until);
        ::kill(pid_, SIGKILL);
    }
    void Pause() { ::kill(pid_, SIGSTOP); }
    void Resume() { ::kill(pid_, SIGCONT); }

    // Reads the rest of its output and waits for it to end: the exit status, or -1 when it
    // was killed.
    int Wait() {
        while (ReadSome(-1)) {
        }
        if (status_ == kRunning) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return status_;
    }

    const std::string& output() const { return output_; }
    bool Printed(const std::string& line) const {
        return ("\n" + output_).find("\n" + line + "\n") != std::string::npos;
    }

  private:
    static constexpr int kRunning = -1000;
    // False once the output has ended or nothing came within `timeoutMs` (-1: no limit).
    bool ReadSome(int timeoutMs) {
        if (out_ < 0) return false;
        pollfd p{out_, POLLIN, 0};
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) {
            ::close(out_);
            out_ = -1;
            return false;
        }
        output_.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = kRunning;
    std::string output_;
};

// A touch script that draws the solution of a fill board printed by --dump-board, then waits
// out the second of celebration.
inline std::string FillSolutionScript(const engine::json::Json& board) {
    std::vector<std::pair<int, std::string>> cells;
    for (const auto& c : board["cells"])
        cells.emplace_back(c["order"].get<int>(), std::to_string(c["x"].get<double>()) + " " +
                                                      std::to_string(c["y"].get<double>()));
    std::sort(cells.begin(), cells.end());
    std::string script = "down " + cells.front().second + "\n";
    for (const auto& [order, at] : cells) script += "move " + at + "\n";
    return script + "up\nwait 90\n";
}

}  // namespace test_support
