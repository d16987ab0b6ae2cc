#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ShippedData.h"

namespace ludo::testsupport {

// A test's server: its rooms in `dataDir`, the shipped board, two threads and the computer's
// seats playing at once; `more` after those.
inline std::vector<std::string> TestServerArguments(const std::filesystem::path& dataDir,
                                                    const std::vector<std::string>& more = {}) {
    std::vector<std::string> arguments{"--data-dir", dataDir.string(), "--data",
                                       SHIPPED_DATA.string(), "--threads", "2",
                                       "--computer-seconds", "0"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// ludo-server run as a program on 127.0.0.1 and a free port, its log read line by line as it
// comes. Ended with SIGKILL, or SIGTERM, when the object goes.
class ServerProcess {
public:
    static constexpr std::chrono::seconds WAIT{10};

    explicit ServerProcess(const std::vector<std::string>& arguments) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            std::vector<char*> argv{const_cast<char*>(LUDO_SERVER), const_cast<char*>("--listen"),
                                    const_cast<char*>("127.0.0.1:0")};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execv(LUDO_SERVER, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        reader_ = std::thread([this, fd = out[0]] { ReadLog(fd); });
        const std::string line = WaitFor("listening on 127.0.0.1:");
        if (!line.empty()) port_ = std::stoi(line.substr(line.rfind(':') + 1));
    }
    ~ServerProcess() {
        if (pid_ > 0 && !ended_) Stop(SIGKILL);
        if (reader_.joinable()) reader_.join();
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }

    // The first log line since line `from` holding `text` (waiting for it within WAIT), or "".
    std::string WaitFor(const std::string& text, std::size_t from = 0) {
        std::unique_lock lock(mutex_);
        std::string found;
        arrived_.wait_for(lock, WAIT, [&] {
            for (std::size_t i = from; i < lines_.size(); ++i)
                if (lines_[i].find(text) != std::string::npos) {
                    found = lines_[i];
                    return true;
                }
            return done_;
        });
        return found;
    }
    // How many log lines since line `from` hold `text`.
    int Count(const std::string& text, std::size_t from = 0) {
        const std::lock_guard lock(mutex_);
        int count = 0;
        for (std::size_t i = from; i < lines_.size(); ++i)
            count += lines_[i].find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    std::size_t Lines() {
        const std::lock_guard lock(mutex_);
        return lines_.size();
    }
    std::string Log() {
        const std::lock_guard lock(mutex_);
        std::string all;
        for (const std::string& line : lines_) all += line + "\n";
        return all;
    }

    // Sends `signal` and waits for the end: the exit status, 128 + the signal if it killed it.
    int Stop(int signal) {
        ::kill(pid_, signal);
        int raw = 0;
        ::waitpid(pid_, &raw, 0);
        ended_ = true;
        if (reader_.joinable()) reader_.join();
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }

private:
    void ReadLog(int fd) {
        std::FILE* in = ::fdopen(fd, "r");
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, in) != nullptr) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n') line.pop_back();
            const std::lock_guard lock(mutex_);
            lines_.push_back(line);
            arrived_.notify_all();
        }
        std::fclose(in);
        const std::lock_guard lock(mutex_);
        done_ = true;
        arrived_.notify_all();
    }

    pid_t pid_ = -1;
    int port_ = 0;
    bool ended_ = false;
    std::thread reader_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> lines_;
    bool done_ = false;
};

}  // namespace ludo::testsupport
