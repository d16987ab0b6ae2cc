/*
 * Checks how a JSON configuration becomes a Deployment and a list of faults. ReadDeployment is
 * tried on paths and ParseDeployment on texts; both give a DeploymentRead, whose deployment can
 * still be used when there are faults, with the bad settings off or at their defaults. The faults
 * are compared word for word, so new wording in the reader must be matched here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/Deployment.h"
#include "tests/support/ShippedData.h"

namespace ludo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Deployment, TheShippedConfigSetsBothLinksAndTheTestAdIds) {
    // This is the configuration the game ships with, so an edit of that file can fail this test.
    const DeploymentRead read = ReadDeployment(testsupport::SHIPPED_DATA / "config.json");
    EXPECT_THAT(read.faults, IsEmpty());
    EXPECT_EQ(read.deployment.server, "") << "no match server: Online is not offered";
    EXPECT_TRUE(read.deployment.storePage.starts_with("https://"));
    EXPECT_TRUE(read.deployment.privacyPolicy.starts_with("https://"));
    EXPECT_EQ(read.deployment.adIds.appId, TEST_ADMOB_APP_ID);
    EXPECT_EQ(read.deployment.adIds.anInterstitialId, TEST_AN_INTERSTITIAL_ID);
}

TEST(Deployment, ReadsEveryMember) {
    const DeploymentRead read = ParseDeployment(R"({
        "storePage": "http://example.org/store", "privacyPolicy": "",
        "server": "wss://play.example.org/ludo", "turnSeconds": 2.5,
        "ads": {"admobAppId": "a", "admobBannerId": "b", "admobInterstitialId": "c",
                "audienceBannerId": "d", "audienceInterstitialId": "e",
                "fillSeconds": 2.5, "failRate": 0}})");
    EXPECT_THAT(read.faults, IsEmpty());
    const Deployment& d = read.deployment;
    EXPECT_EQ(d.storePage, "http://example.org/store");
    EXPECT_EQ(d.privacyPolicy, "") << "an empty link is off";
    EXPECT_EQ(d.server, "wss://play.example.org/ludo");
    EXPECT_DOUBLE_EQ(d.turnSeconds, 2.5);
    // Each id is a different letter and they are joined in a fixed order, so one comparison also
    // catches a mix-up: with banner and interstitial swapped the text would be "acbde".
    EXPECT_EQ(d.adIds.appId + d.adIds.bannerId + d.adIds.interstitialId + d.adIds.anBannerId +
                  d.adIds.anInterstitialId,
              "abcde");
    EXPECT_DOUBLE_EQ(d.ads.fillSeconds, 2.5);
    EXPECT_DOUBLE_EQ(d.ads.failRate, 0.0);
}

TEST(Deployment, EachFaultIsOneLineAndTheRestStillCounts) {
    struct Row {
        const char* text;
        std::vector<std::string> faults;
    };
    // The checks after the loop pick rows 3, 7, 8 and 10 by index, so a new row belongs at the
    // end. The row with 'void(0)' needs the json delimiter, because its )" would end a plain raw
    // string early. Faults come in the reader's order, not the text's: fillSeconds is named before
    // failRate. 1e400 is beyond the range of a double and costs the whole text, not just its own
    // setting.
    const Row rows[] = {
        {"", {"empty; the links are off"}},
        {"{\n  \"storePage\": ,\n}", {"not JSON at line 2, column 16; the links are off"}},
        {"[\"https://example.org\"]", {"not a JSON object; the links are off"}},
        {R"({"storePage": 5, "privacyPolicy": "https://example.org/p"})",
         {"'storePage' is not a text; the store link is off"}},
        {R"json({"storePage": "javascript:void(0)"})json",
         {"'storePage' is not an http or https link; the store link is off"}},
        {R"({"privacyPolicy": "file:///etc/passwd"})",
         {"'privacyPolicy' is not an http or https link; the privacy link is off"}},
        {R"({"ads": [1]})", {"'ads' is not an object; its settings keep their defaults"}},
        {R"({"ads": {"failRate": 2, "fillSeconds": -1}})",
         {"'ads.fillSeconds' is not a number from 0 to 60; test ads fill after the usual wait",
          "'ads.failRate' is not a number from 0 to 1; test ads fail at the usual rate"}},
        {R"({"ads": {"admobBannerId": 7}})",
         {"'ads.admobBannerId' is not a text; that network fails every load"}},
        {R"({"ads": {"fillSeconds": 1e400}})",
         {"a number too large to read; the links are off"}},
        {R"({"server": "https://play.example.org"})",
         {"'server' is not a ws:// or wss:// address; online play is off"}},
        {R"({"server": ["ws://127.0.0.1:8765"]})", {"'server' is not a text; online play is off"}},
        {R"({"turnSeconds": 0})",
         {"'turnSeconds' is not a number from 0.1 to 300; rooms made here give the usual time"}},
    };
    for (const Row& row : rows) EXPECT_EQ(ParseDeployment(row.text).faults, row.faults) << row.text;

    // Row 3 has one bad link and one good one: the bad one is emptied and the good one is still
    // read.
    const DeploymentRead partly = ParseDeployment(rows[3].text);
    EXPECT_EQ(partly.deployment.storePage, "");
    EXPECT_EQ(partly.deployment.privacyPolicy, "https://example.org/p");
    EXPECT_EQ(ParseDeployment(rows[8].text).deployment.adIds.bannerId, "")
        << "a missing id keeps its network quiet";
    // The rate of 2 is not cut down to 1; the setting falls back to its default.
    EXPECT_DOUBLE_EQ(ParseDeployment(rows[7].text).deployment.ads.failRate,
                     SimulatedAdSettings{}.failRate);
    EXPECT_EQ(ParseDeployment(rows[10].text).deployment.server, "") << "no online play";
}

TEST(Deployment, AFileThatCannotBeReadLeavesTheLinksOff) {
    const DeploymentRead missing = ReadDeployment("/no/such/config.json");
    EXPECT_THAT(missing.faults,
                ElementsAre("file not found; the links are off"));
    EXPECT_EQ(missing.deployment.storePage, "");
    // A folder exists but cannot be read as a file, so it gets a message of its own rather than
    // 'file not found'.
    EXPECT_THAT(ReadDeployment(testsupport::SHIPPED_DATA).faults,
                ElementsAre("is a folder, not a file; the links are off"));
}

}  // namespace
}  // namespace ludo
