#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ludo::testsupport {

// `ludo --headless` run as another program drives it: commands written to its standard input
// one at a time, and what each printed read back from its standard output. Every command is
// followed by `state`, whose line (the only one that starts with '{') ends what it printed.
// What was sent is kept, so the same session can be run again as a script.
class PipedGame {
public:
    explicit PipedGame(const std::vector<std::string>& arguments) {
        int toGame[2];
        int fromGame[2];
        // Closed on exec, so a game started later holds no end of this one's pipes open.
        if (pipe2(toGame, O_CLOEXEC) != 0 || pipe2(fromGame, O_CLOEXEC) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            close(toGame[1]);
            close(fromGame[0]);
            std::vector<char*> argv{const_cast<char*>(LUDO_PROGRAM),
                                    const_cast<char*>("--headless")};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(LUDO_PROGRAM, argv.data());
            _exit(127);
        }
        close(toGame[0]);
        close(fromGame[1]);
        in_ = fdopen(toGame[1], "w");
        out_ = fdopen(fromGame[0], "r");
    }
    ~PipedGame() {
        if (pid_ > 0 && status_ < 0) Finish();
    }
    PipedGame(const PipedGame&) = delete;
    PipedGame& operator=(const PipedGame&) = delete;

    bool Running() const { return in_ && out_ && status_ < 0; }

    // Sends the command and a `state`; the state read back (null when the game ended).
    nlohmann::json Send(const std::string& command) {
        Ask(command);
        return Answer();
    }
    // Send in two halves, so that two games can work on their commands at once: the command
    // and a `state` written, then the state read back.
    void Ask(const std::string& command) { Post(command + "\nstate"); }
    nlohmann::json Answer() {
        std::string line;
        while (ReadLine(line)) {
            transcript_ += line;
            if (line.starts_with("{")) return nlohmann::json::parse(line);
        }
        return nullptr;
    }
    // Writes the command and goes on without waiting for what it prints.
    void Post(const std::string& command) {
        sent_ += command + "\n";
        std::fputs((command + "\n").c_str(), in_);
        std::fflush(in_);
    }
    // Ends it at once, whatever it is doing, as the system ends an app it sweeps away: its exit
    // status (128 + SIGKILL).
    int Kill() {
        ::kill(pid_, SIGKILL);
        return Finish();
    }
    // Closes its input and waits for it to end: its exit status.
    int Finish() {
        if (in_) std::fclose(in_);
        in_ = nullptr;
        std::string line;
        while (out_ && ReadLine(line)) transcript_ += line;
        if (out_) std::fclose(out_);
        out_ = nullptr;
        int raw = 0;
        waitpid(pid_, &raw, 0);
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return status_;
    }

    // Everything sent, as a script; everything printed, as read.
    const std::string& Sent() const { return sent_; }
    const std::string& Transcript() const { return transcript_; }

private:
    bool ReadLine(std::string& line) {
        line.clear();
        int c;
        while ((c = std::fgetc(out_)) != EOF) {
            line.push_back(static_cast<char>(c));
            if (c == '\n') return true;
        }
        return !line.empty();
    }

    pid_t pid_ = -1;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    int status_ = -1;
    std::string sent_;
    std::string transcript_;
};

}  // namespace ludo::testsupport
