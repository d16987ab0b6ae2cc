/*
 * Writes one line about a long run when the process is dying. ReportCrashes stores the texts and
 * the address of the step counter beforehand, so that the handler only reads them, turns the
 * number into digits on its stack and calls write. The counter is read at the crash, so it must
 * outlive the run.
 */
#include "tests/soak/CrashReport.h"

#include <unistd.h>

#include <csignal>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#define LUDO_SANITIZED 1
#endif

namespace ludo::soak {

namespace {

std::string reportWhat;
std::string reportReplay;
const long* reportStep = nullptr;
// Keeps the line from appearing twice, as when a sanitizer's callback is followed by SIGABRT.
volatile std::sig_atomic_t reported = 0;

void Write(const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, length);
        if (written <= 0) return;
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

// Only what a signal handler may do: no allocation, no stdio.
void Report() {
    if (reported) return;
    reported = 1;
    char digits[24];
    std::size_t at = sizeof digits;
    unsigned long step = reportStep ? static_cast<unsigned long>(*reportStep) : 0;
    // Digits are filled in from the end: 407 puts 7, 4 places the rest before it, and leaves `at`
    // at 21. The loop runs once even for 0, which gives "0".
    do {
        digits[--at] = static_cast<char>('0' + step % 10);
        step /= 10;
    } while (step > 0 && at > 0);
    Write("\n", 1);
    Write(reportWhat.data(), reportWhat.size());
    Write(" ", 1);
    Write(digits + at, sizeof digits - at);
    Write("; replay: ", 10);
    Write(reportReplay.data(), reportReplay.size());
    Write(" ", 1);
    Write(digits + at, sizeof digits - at);
    Write("\n", 1);
}

void OnSignal(int signal) {
    Report();
    // Restoring the default action before raising again lets the process die of the same signal,
    // so its parent sees the true cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void ReportCrashes(std::string what, std::string replay, const long& step) {
    reportWhat = std::move(what);
    reportReplay = std::move(replay);
    reportStep = &step;
    // The sanitizers handle the faults themselves and call back before they end the program;
    // without them the signals come here.
#ifdef LUDO_SANITIZED
    __sanitizer_set_death_callback(Report);
    // AddressSanitizer leaves SIGABRT alone by default, so a failed assertion has to be caught
    // here.
    std::signal(SIGABRT, OnSignal);
#else
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnSignal);
#endif
}

}  // namespace ludo::soak
