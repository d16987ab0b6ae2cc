#include "app/cli/Program.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <new>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/cli/Output.h"

namespace ludo::cli {

namespace {

// Both exist for the help table alone. Their store is empty and calling it would throw, so
// ReadCommandLine answers them as requests instead.
const Option HELP{"--help", "", "print this text", {}};
const Option VERSION{"--version", "", "print the version", {}};

std::string Spelling(const Option& option) {
    return option.valueName.empty() ? option.name : option.name + " " + option.valueName;
}

// `text` with every line after the first indented by `indent` columns.
std::string Indented(std::string_view text, std::size_t indent) {
    std::string out;
    for (const char c : text) {
        out.push_back(c);
        if (c == '\n') out.append(indent, ' ');
    }
    return out;
}

// A stream closed by whoever started the program would be reused by the next file opened, and
// the program's output would land in that file. Open such streams on /dev/null for reading:
// writes to them still fail, as they should.
void KeepStandardStreamsApart() {
    // Going upwards matters: open returns the lowest free descriptor, so with the lower ones
    // already filled it normally returns `fd` itself, and the dup2 below is needed only when it
    // does not.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (::fcntl(fd, F_GETFD) == -1) {
            const int opened = ::open("/dev/null", O_RDONLY);
            if (opened >= 0 && opened != fd) {
                ::dup2(opened, fd);
                ::close(opened);
            }
        }
}

// A file that grows past the size limit of its process fails its write with EFBIG and is
// reported as any failed write; the system's signal for it would kill the program instead.
void FailWritesPastTheFileSizeLimit() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace

int RunProgram(const Program& program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return Fail(program, EXIT_FAILED, "out of memory");
    }
}

std::string HelpText(const Program& program, std::span<const Option> options) {
    std::vector<const Option*> listed;
    for (const Option& option : options) listed.push_back(&option);
    listed.push_back(&HELP);
    listed.push_back(&VERSION);

    std::string text = "Usage: ";
    text.append(program.name);
    for (const Option& option : options)
        if (option.required) text.append(" ").append(Spelling(option));
    text.append(" [options]\n\n").append(program.summary).append("\n\nOptions:\n");
    std::size_t column = 0;
    for (const Option* option : listed) column = std::max(column, Spelling(*option).size());
    // Two spaces before the spelling and at least two after it. If the longest is "--size WxH", 10
    // characters, help starts after 14 columns: 2 + 10 + 2 for that option, 2 + 6 + 6 for
    // "--help".
    column += 4;
    for (const Option* option : listed) {
        const std::string spelling = Spelling(*option);
        text.append("  ").append(spelling).append(column - 2 - spelling.size(), ' ');
        text.append(Indented(option->help, column)).append("\n");
    }

    std::vector<ExitMeaning> statuses = {
        {EXIT_DONE, "done"}, {EXIT_FAILED, program.failure}, {EXIT_BAD_ARGUMENTS, "bad arguments"}};
    statuses.insert(statuses.end(), program.moreStatuses.begin(), program.moreStatuses.end());
    text.append("\nExit status:\n");
    for (const ExitMeaning& status : statuses) {
        text.append("  ").append(std::to_string(status.status)).append("  ");
        // Five columns are the two spaces, a one-digit status and two more spaces, so continued
        // lines stand under the first.
        text.append(Indented(status.meaning, 5)).append("\n");
    }
    return text;
}

std::optional<int> ReadCommandLine(const Program& program, std::span<const Option> options,
                                   int argc, char** argv) {
    KeepStandardStreamsApart();
    FailWritesPastTheFileSizeLimit();
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = ParseArguments(options, args);
    if (const auto* error = std::get_if<ArgumentError>(&parsed))
        return Fail(program, EXIT_BAD_ARGUMENTS, error->reason);
    switch (std::get<Request>(parsed)) {
        case Request::Help:
            return PrintResult(program, HelpText(program, options));
        case Request::Version:
            return PrintResult(program, std::string(program.name) + " " LUDO_VERSION "\n");
        case Request::Run:
            break;
    }
    return std::nullopt;
}

int Fail(const Program& program, int status, std::string_view reason) {
    Warn(program, reason);
    return status;
}

void Warn(const Program& program, std::string_view reason) {
    std::string line = std::string(program.name) + ": ";
    // A reason may quote text holding line breaks; as spaces they keep the message on one line.
    for (const char c : reason) line.push_back(c == '\n' ? ' ' : c);
    line.push_back('\n');
    WriteWhole(stderr, line);  // nowhere left to report it if even this fails
}

int PrintResult(const Program& program, std::string_view text) {
    if (const int error = WriteWhole(stdout, text); error != 0)
        return Fail(program, EXIT_FAILED, "cannot write to standard output: " + ErrorText(error));
    return EXIT_DONE;
}

}  // namespace ludo::cli
