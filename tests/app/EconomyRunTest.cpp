// The game's economy over whole headless runs of the built-in player: the
// saved cash is what the trace shows the levels paying (twice where a
// rewarded ad paid out) less what the garage took; the player watches
// rewarded ads, answers the rating prompt, buys a colour and drives free
// drive. With no ad to be had, nothing is doubled and the player is told so,
// or, where the cross-promotion is on, its rewarded dialog stands in.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempDir.h"
#include "TraceRecords.h"
#include "platform/core/JsonValue.h"

namespace {

using app_test::ChildProcess;
using app_test::ProcessResult;
using engine::JsonValue;

constexpr std::chrono::seconds kEconomyRunLimit{600};

struct EconomyCase {
    const char* name;
    const char* config;  // merged over the built-in settings; empty for none
    const char* verdict;
    bool adsFill;        // the rewarded ads come from the ad network
    bool promotion;      // the rewarded cross-promotion stands in for a missing ad
};
void PrintTo(const EconomyCase& c, std::ostream* os) { *os << c.name; }

// What the trace says the run earned and spent.
struct Ledger {
    std::map<std::pair<int, int>, int> perLevel;  // cash of each level, doubling included
    int paid = 0, doubled = 0, doublings = 0, spent = 0, purchases = 0;
};

class EconomyRun : public ::testing::TestWithParam<EconomyCase> {
protected:
    void SetUp() override
    {
        const EconomyCase& c = GetParam();
        std::vector<std::string> args = {"--headless", "--autoplay", "--verdict", c.verdict, "--trace",
                                         (dir / "trace.jsonl").string(), "--data-dir", (dir / "run").string()};
        if (*c.config) args.insert(args.end(), {"--config", dir.Write("config.json", c.config).string()});
        const ProcessResult r = ChildProcess::Run(args, {}, kEconomyRunLimit);
        ASSERT_FALSE(r.timedOut);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        records = app_test::ReadTrace(dir / "trace.jsonl");
        ASSERT_FALSE(records.empty());
        const ProcessResult p = ChildProcess::Run({"prefs", "--data-dir", (dir / "run").string()});
        ASSERT_EQ(p.exitCode, 0) << p.err;
        auto all = JsonValue::Parse(p.out);
        ASSERT_TRUE(all) << p.out;
        prefs = *all;
    }
    std::vector<JsonValue> OfType(const std::string& type) const { return app_test::OfType(records, type); }
    std::vector<std::string> Logs() const
    {
        std::vector<std::string> lines;
        for (const auto& r : OfType("log")) lines.push_back(r.Get("text").AsString());
        return lines;
    }
    int Logged(const std::string& text) const
    {
        int n = 0;
        for (const std::string& line : Logs()) n += line == text;
        return n;
    }
    int Ads(const std::string& kind, const std::string& event) const
    {
        int n = 0;
        for (const auto& r : OfType("ad")) n += r.Get("kind").AsString() == kind && r.Get("event").AsString() == event;
        return n;
    }
    int AdAnalysis(const std::string& type) const
    {
        int n = 0;
        for (const auto& r : OfType("analytics"))
            n += r.Get("name").AsString() == "Ads_Analysis" && r.Get("params").Get("0.1.0").AsString() == type;
        return n;
    }
    Ledger Read() const
    {
        static const std::regex pays(R"(Cash: level (\d)/(\d) pays (\d+))");
        static const std::regex doubles(R"(Cash: level (\d)/(\d) doubled, (\d+) more)");
        static const std::regex bought(R"(Garage: bought .* for (\d+))");
        Ledger l;
        std::smatch m;
        for (const std::string& line : Logs()) {
            if (std::regex_match(line, m, pays)) {
                l.paid += std::stoi(m[3]);
                l.perLevel[{std::stoi(m[1]), std::stoi(m[2])}] += std::stoi(m[3]);
            } else if (std::regex_match(line, m, doubles)) {
                l.doubled += std::stoi(m[3]);
                ++l.doublings;
                l.perLevel[{std::stoi(m[1]), std::stoi(m[2])}] += std::stoi(m[3]);
            } else if (std::regex_match(line, m, bought)) {
                l.spent += std::stoi(m[1]);
                ++l.purchases;
            }
        }
        return l;
    }

    app_test::TempDir dir;
    std::vector<JsonValue> records;
    JsonValue prefs;
};

TEST_P(EconomyRun, TheSavedCashIsWhatTheLevelsPaidLessWhatTheGarageTook)
{
    const EconomyCase& c = GetParam();
    const Ledger l = Read();
    EXPECT_GT(l.paid, 0);
    EXPECT_EQ(prefs.Get("Cash").AsInt(), l.paid + l.doubled - l.spent);
    // Every doubling pays the level's own amount a second time.
    for (const auto& [level, cash] : l.perLevel) EXPECT_GT(cash, 0) << level.first << "/" << level.second;

    // The summary's cash per level is what the trace shows for that level.
    const JsonValue& summary = records.back();
    ASSERT_EQ(summary.Get("type").AsString(), "summary");
    int summed = 0;
    for (const JsonValue& level : summary.Get("levels").AsArray()) {
        const int cash = static_cast<int>(level.Get("cash").AsInt());
        summed += cash;
        if (level.Get("outcome").AsString() != "complete") EXPECT_EQ(cash, 0);
    }
    EXPECT_EQ(summed, l.paid + l.doubled);
    EXPECT_EQ(summary.Get("spent").AsInt(), l.spent);

    const bool doubles = c.adsFill || c.promotion;
    EXPECT_EQ(l.doublings > 0, doubles);
    if (c.adsFill) {
        EXPECT_GT(Ads("rewarded_interstitial", "show"), 0);
        // Every reward earned paid out once: a doubling, or the retry of a failed level.
        EXPECT_EQ(Ads("rewarded_interstitial", "earned"),
                  l.doublings + Logged("Autoplay: the offer SecondChanceButton paid out"));
        EXPECT_EQ(Logged("Ad Not Available"), 0);
    } else {
        EXPECT_EQ(Ads("rewarded_interstitial", "show") + Ads("rewarded", "show"), 0);
        const int asked = Logged("Autoplay: takes the offer DoubleCashButton");
        EXPECT_GT(asked, 0);
        if (c.promotion) {
            // The rewarded cross-promotion opened in the ad's place, and its reward doubled.
            EXPECT_EQ(AdAnalysis("CP_REWARD"), asked);
            EXPECT_EQ(l.doublings, asked);
        } else {
            EXPECT_EQ(Logged("Ad Not Available"), asked) << "the no-ad dialog";
            EXPECT_EQ(AdAnalysis("NO_REWARD"), asked);
            EXPECT_EQ(Logged("Rewarded offer DoubleCashButton: no reward"), asked);
        }
    }
}

TEST_P(EconomyRun, ThePlayerRatesBuysAColourAndDrivesFreeDrive)
{
    const EconomyCase& c = GetParam();
    const Ledger l = Read();
    // The rating prompt of the third win, answered with five stars; the wrong
    // verdict wins only the two levels that ask for none before the result panel.
    const bool thirdWin = std::string(c.verdict) == "right";
    EXPECT_EQ(Logged("Rate event called"), thirdWin ? 1 : 0);
    EXPECT_EQ(prefs.Get("RATE_KEY").AsInt(1), thirdWin ? 0 : 1);
    const auto prompts = OfType("prompt");
    ASSERT_EQ(prompts.size(), thirdWin ? 1u : 0u);
    if (thirdWin) EXPECT_EQ(prompts[0].Get("name").AsString(), "store_review");

    // One colour bought and saved, and on the car.
    EXPECT_EQ(l.purchases, 1);
    EXPECT_EQ(prefs.Get("CarColorOwned1").AsInt(), 1);
    EXPECT_EQ(prefs.Get("CarColor").AsInt(), 1);

    // Free drive between the modes, and back to the level selection.
    std::vector<std::string> scenes;
    for (const auto& s : OfType("scene")) scenes.push_back(s.Get("name").AsString());
    const auto drive = std::find(scenes.begin(), scenes.end(), "FreeDrive");
    ASSERT_NE(drive, scenes.end());
    ASSERT_NE(drive + 1, scenes.end());
    EXPECT_EQ(*(drive + 1), "LevelSelection");
    EXPECT_EQ(Logged("Autoplay: drives the free-drive car"), 1);

    // Played levels lose their NEW badge; a wrong verdict buys one retry with an ad.
    EXPECT_EQ(prefs.Get("PlayedLevelMode10").AsInt(), 1);
    EXPECT_EQ(prefs.Get("PlayedLevelMode29").AsInt(), 1);
    const int retries = Logged("Autoplay: the offer SecondChanceButton paid out");
    EXPECT_EQ(retries, std::string(c.verdict) == "wrong" && (c.adsFill || c.promotion) ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Networks, EconomyRun,
    ::testing::Values(EconomyCase{"Filled", "", "right", true, false},
                      EconomyCase{"FilledWrongVerdict", "", "wrong", true, false},
                      EconomyCase{"NoFill", R"({"adNetwork": {"fillRate": 0.0}, "ads": {"showCrossPromotions": false}})",
                                  "right", false, false},
                      EconomyCase{"NoFillWithPromotion", R"({"adNetwork": {"fillRate": 0.0}})", "right", false, true}),
    [](const ::testing::TestParamInfo<EconomyCase>& info) { return std::string(info.param.name); });

}  // namespace
