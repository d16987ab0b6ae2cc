/*
 * Forks a child program whose standard output goes into a pipe, and reads that pipe with time
 * limits so a silent child cannot hang the test. Text read beyond a line's end stays in a buffer
 * for the next call. WaitForLine is built on ReadLine and records the lines it passes, whereas
 * lines taken by ReadLine directly are not recorded. Wait collects the exit status, and the
 * destructor kills and collects a child nobody waited for.
 */
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ludo::testsupport {

// A program run beside the test, its standard output read line by line as it comes.
class Subprocess {
public:
    // `environment` entries ("NAME=value") are added to the test's own.
    Subprocess(std::vector<std::string> command, std::vector<std::string> environment = {}) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // Standard output becomes a copy of the pipe's write end, so both original descriptors
            // can be closed.
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            // putenv keeps the pointer instead of copying the text; the strings stay alive in the
            // child until execvp replaces it.
            for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
            std::vector<char*> argv;
            for (std::string& word : command) argv.push_back(word.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            // Reached only if execvp fails. 127 is the shell's status for a command not found, and
            // _exit skips the exit handlers and stream buffers inherited from the test.
            _exit(127);
        }
        // With this write end left open, the reader would not see the end of the output when the
        // child exits.
        close(out[1]);
        out_ = out[0];
    }
    ~Subprocess() {
        if (Running()) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0) close(out_);
    }
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    // Stays true until Wait has collected the status, even if the program has already ended by
    // itself.
    bool Running() const { return pid_ > 0 && !status_; }

    // The next line of its output within `seconds`; nothing when none comes (or it ended).
    std::optional<std::string> ReadLine(double seconds) {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            // Buffered text comes before the clock, so a line already received is returned even
            // with no time left. From "a\nb\nc" come "a" and "b"; "c" is held back until its
            // newline arrives.
            if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd ready{out_, POLLIN, 0};
            // A timeout (0) and an error (-1) both count as no line.
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char bytes[4096];
            const ssize_t got = read(out_, bytes, sizeof bytes);
            if (got <= 0) return std::nullopt;
            buffer_.append(bytes, static_cast<std::size_t>(got));
        }
    }
    // Reads until a line containing `text` comes, within `seconds`; every line read is kept.
    bool WaitForLine(const std::string& text, double seconds) {
        // One deadline covers all the lines: each read gets only the time that is left.
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            const auto left =
                std::chrono::duration<double>(until - std::chrono::steady_clock::now());
            const std::optional<std::string> line = ReadLine(left.count());
            if (!line) return false;
            // Kept before the comparison, so the matching line is in Lines() too.
            lines_.push_back(*line);
            if (line->find(text) != std::string::npos) return true;
        }
        return false;
    }
    const std::vector<std::string>& Lines() const { return lines_; }

    void Signal(int signal) const { kill(pid_, signal); }
    // Its exit status (128 + the signal that ended it).
    int Wait() {
        // A child can be collected only once, so later calls return the stored status. A child
        // killed by signal 9 gives 128 + 9 = 137.
        if (!status_) {
            int raw = 0;
            waitpid(pid_, &raw, 0);
            status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        }
        return *status_;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffer_;
    std::vector<std::string> lines_;
    std::optional<int> status_;
};

}  // namespace ludo::testsupport
