/*
 * Runs whole scripts through RunGameScript and judges each run by its exit status, its error text
 * and the state lines it printed. A malformed or failing line ends the run with its own status,
 * while a tap on a control that is not on offer is only noted and the run goes on. The last test
 * passes a match from one run to the next through a save file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/headless/ScriptRunner.h"
#include "tests/headless/ScriptRun.h"
#include "tests/support/TemporaryFolder.h"

namespace ludo {
namespace {

using ::testing::HasSubstr;
using testsupport::RunGameScript;
using testsupport::ScriptRun;

// Each row runs twice, once with only the good lines and once with the bad line and a further
// "state" after them. Equal output proves the stop, since a run that went on would print one more
// state.
TEST(ScriptRunner, ABadLineEndsTheRunWithOneLineAndChangesNothingBeforeIt) {
    struct Row {
        const char* what;
        const char* before;  // lines that run as usual
        const char* bad;
        int status;
        const char* reason;
    };
    // Several of these lines are well formed and can be refused only while running. "tap 540 10"
    // is one: the columns of a 540-wide screen end at 539. The failed screenshot has a status of
    // its own because the script itself is not at fault.
    const Row rows[] = {
        {"an unknown command", "state\n", "jump 3", SCRIPT_MALFORMED, "unknown command 'jump'"},
        {"a missing argument", "state\n", "roll", SCRIPT_MALFORMED, "roll takes one number"},
        {"an extra argument", "state\n", "state 2", SCRIPT_MALFORMED, "state takes nothing more"},
        {"a number out of range", "state\n", "roll 9", SCRIPT_MALFORMED,
         "roll must be between 1 and 6"},
        {"a pixel outside the screen", "state\n", "tap 540 10", SCRIPT_MALFORMED,
         "tap: pixel 540, 10 is outside the 540x960 screen"},
        {"a piece without a match", "state\n", "tap piece 0 0", SCRIPT_MALFORMED,
         "tap piece 0 0: no match is running"},
        {"a player outside the match", "tap play\nframes 1\nstate\n", "tap piece 2 1",
         SCRIPT_MALFORMED, "tap piece 2 1: the match has players 0 to 1"},
        {"a screenshot that cannot be written", "state\n", "screenshot /no/such/folder/a.png",
         SCRIPT_FAILED, "cannot write /no/such/folder/a.png: No such file or directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const ScriptRun good = RunGameScript(row.before);
        const ScriptRun bad = RunGameScript(std::string(row.before) + row.bad + "\nstate\n");
        EXPECT_EQ(good.status, SCRIPT_DONE);
        EXPECT_EQ(bad.status, row.status);
        const long line = std::count(row.before, row.before + std::strlen(row.before), '\n') + 1;
        EXPECT_EQ(bad.err, "script:" + std::to_string(line) + ": " + row.reason + "\n");
        EXPECT_EQ(bad.out, good.out) << "the run stops at the bad line";
    }
}

// "toggle count 3" is refused here on the opening screen, yet the last test uses it without a note
// after "toggle mode bot".
TEST(ScriptRunner, ControlsThatAreNotShownAreNotedAndTheRunGoesOn) {
    const ScriptRun run = RunGameScript("tap home\ntap die\ntoggle count 3\nstate\n");
    EXPECT_EQ(run.status, SCRIPT_DONE);
    EXPECT_EQ(run.err,
              "script:1: home cannot be tapped now\n"
              "script:2: die cannot be tapped now\n"
              "script:3: toggle count 3 cannot be tapped now\n");
    EXPECT_THAT(run.out, HasSubstr("{\"screen\":\"selection\",\"panels\":[]"));
}

// The frame after each tap lets the game act on it before the state is printed. The pixels are
// fixed numbers, so moving Play means changing them here.
TEST(ScriptRunner, APixelTapIsHitTestedLikeARealOne) {
    // Play's centre on a 540 x 960 screen, and a pixel beside every control.
    const ScriptRun play = RunGameScript("tap 270 770\nframes 1\nstate\n");
    EXPECT_THAT(play.out, HasSubstr("{\"screen\":\"game\""));
    const ScriptRun beside = RunGameScript("tap 10 500\nframes 1\nstate\n");
    EXPECT_THAT(beside.out, HasSubstr("{\"screen\":\"selection\""));
}

TEST(ScriptRunner, AMatchKeptByOneRunIsContinuedByTheNextOnTheSameSaveFile) {
    testsupport::TemporaryFolder folder;
    GameSetup setup;
    // Both runs get this same setup; the file is their only link.
    setup.save = {Keeping::Place::File, folder.Path() / "match.json"};
    // A six out of the yard earns another roll: that turn's end keeps the match.
    const ScriptRun first = RunGameScript(
        "tap continue\ntoggle mode bot\ntoggle count 3\ntap play\nframes 1\ntap die\nwait 1.2\n"
        "tap piece 0 2\nwait 1\n",
        setup);
    // The refused "continue" shows that no match was kept before the first run.
    EXPECT_EQ(first.err, "script:1: continue cannot be tapped now\n");

    const ScriptRun second = RunGameScript("state\ntap continue\nframes 1\nstate\n", setup);
    EXPECT_EQ(second.status, SCRIPT_DONE);
    EXPECT_EQ(second.err, "");
    EXPECT_THAT(second.out, HasSubstr("{\"name\":\"continue\",\"x\":444,\"y\":754}"));
    EXPECT_THAT(second.out, HasSubstr("\"canContinue\":true}"));
    EXPECT_THAT(second.out, HasSubstr("{\"screen\":\"game\",\"panels\":[],\"mode\":\"bot\","
                                      "\"players\":3"));
    // Index 0 is where the six put piece 2. The script fixes no roll, so this depends on the
    // numbers the dice give in that run.
    EXPECT_THAT(second.out, HasSubstr("{\"player\":0,\"piece\":2,\"index\":0,"));
}

}  // namespace
}  // namespace ludo
