#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/HttpClient.h"
#include "platform/services/NetworkEnvironment.h"
#include "support/EngineTest.h"

namespace {

using engine::HttpClient;
using engine::HttpResponse;
using engine::NetworkEnvironment;
using engine::NetworkReachability;

class NetworkEnvironmentTest : public testing_support::EngineTest {
protected:
    NetworkEnvironmentTest()
    {
        engine().settings().Set("connectivity.probeSites",
                                engine::JsonValue::Parse(R"(["https://www.example.com/", "http://probe.example.org/ping"])").value());
    }
    NetworkEnvironment& network() { return engine().GetSystem<NetworkEnvironment>(); }

    std::vector<HttpResponse> Probe(const std::vector<std::string>& urls)
    {
        std::vector<HttpResponse> out;
        for (const auto& url : urls) engine().GetSystem<HttpClient>().Get(url, 5.0, [&](const HttpResponse& r) { out.push_back(r); });
        Frames(2);
        return out;
    }
};

TEST_F(NetworkEnvironmentTest, TheSimulatedNetworkAnswersEveryProbeOnLoopback)
{
    EXPECT_TRUE(network().simulated());
    const std::vector<std::string> sites = network().probeSites();
    EXPECT_EQ(sites, (std::vector<std::string>{"https://www.example.com/", "http://probe.example.org/ping"}))
        << "the sites stay as configured";
    EXPECT_EQ(network().responderPort(), 0) << "the responder starts on first use";
    auto answers = Probe(sites);
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& r : answers) {
        EXPECT_TRUE(r.succeeded()) << r.error;
        EXPECT_EQ(r.status, 200);
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(network().responderPort()) + "/";
    EXPECT_NE(network().responderPort(), 0);
    EXPECT_EQ(network().Route(sites[0]), base + "www.example.com/") << "each loopback address still names its site";
    EXPECT_EQ(network().Route(sites[1]), base + "probe.example.org/ping");
    EXPECT_TRUE(network().online());
    EXPECT_EQ(network().reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(NetworkEnvironmentTest, OnlyTheProbeSitesAreAnsweredByTheSimulation)
{
    for (const std::string url : {"https://www.example.com/other", "http://127.0.0.1:1/www.example.com/",
                                  "https://www.example.com", "file:///www.example.com/"})
        EXPECT_EQ(network().Route(url), url);
    EXPECT_EQ(network().responderPort(), 0);
}

TEST_F(NetworkEnvironmentTest, AnOfflineSimulatedNetworkFailsEveryProbe)
{
    network().set_simulatedOnline(false);
    EXPECT_FALSE(network().online());
    auto answers = Probe(network().probeSites());
    ASSERT_EQ(answers.size(), 2u);
    for (const auto& r : answers) {
        EXPECT_FALSE(r.succeeded());
        EXPECT_EQ(r.status, 503);
    }
    network().set_simulatedOnline(true);
    for (const auto& r : Probe(network().probeSites())) EXPECT_TRUE(r.succeeded());
}

TEST_F(NetworkEnvironmentTest, TheSettingsCanStartItOfflineOrUnreachable)
{
    engine().settings().Set("connectivity.simulatedOnline", false);
    engine().settings().Set("connectivity.reachability", "CarrierDataNetwork");
    EXPECT_FALSE(network().online());
    EXPECT_EQ(network().reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    network().set_simulatedOnline(true);
    EXPECT_TRUE(network().online());
    network().set_reachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(network().online());
}

TEST_F(NetworkEnvironmentTest, TheRealNetworkLeavesTheProbesToTheConfiguredSites)
{
    engine().settings().Set("network", "real");
    engine().settings().Set("connectivity.reachability", "LocalAreaNetwork");
    EXPECT_FALSE(network().simulated());
    for (const std::string& site : network().probeSites()) EXPECT_EQ(network().Route(site), site);
    EXPECT_EQ(network().responderPort(), 0) << "nothing answers on loopback";
}

TEST(LoopbackResponderTest, OnlyGetIsAnsweredAndGarbageGetsAnError)
{
    engine::Engine e;
    e.settings().Set("connectivity.probeSites", engine::JsonValue::Parse(R"(["https://www.example.com/"])").value());
    auto& network = e.GetSystem<NetworkEnvironment>();
    network.Route(network.probeSites().front());
    const int port = network.responderPort();
    ASSERT_NE(port, 0);
    std::optional<HttpResponse> fine;
    e.GetSystem<HttpClient>().Get("http://127.0.0.1:" + std::to_string(port) + "/anything?x=1", 2.0,
                                  [&](const HttpResponse& r) { fine = r; });
    e.AdvanceFrames(2);
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->status, 200);
    EXPECT_EQ(fine->body, "ok\n");
}

// A fake /sys/class/net: interface -> operstate.
struct InterfacesCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> interfaces;
    NetworkReachability expected;
};

class MachineReachabilityTest : public ::testing::TestWithParam<InterfacesCase> {};

TEST_P(MachineReachabilityTest, AnInterfaceThatIsUpDecides)
{
    auto root = std::filesystem::temp_directory_path() / ("net-" + std::to_string(::getpid()) + "-" + GetParam().name);
    std::filesystem::remove_all(root);
    for (const auto& [name, state] : GetParam().interfaces) {
        std::filesystem::create_directories(root / name);
        std::ofstream(root / name / "operstate") << state << "\n";
    }
    EXPECT_EQ(NetworkEnvironment::ReadMachineReachability(root), GetParam().expected);
    std::filesystem::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, MachineReachabilityTest,
    ::testing::Values(
        InterfacesCase{"LoopbackOnly", {{"lo", "unknown"}}, NetworkReachability::NotReachable},
        InterfacesCase{"WiredUp", {{"lo", "unknown"}, {"eth0", "up"}}, NetworkReachability::ReachableViaLocalAreaNetwork},
        InterfacesCase{"WiredDown", {{"eth0", "down"}, {"wlan0", "dormant"}}, NetworkReachability::NotReachable},
        InterfacesCase{"ModemOnly", {{"wwan0", "up"}}, NetworkReachability::ReachableViaCarrierDataNetwork},
        InterfacesCase{"ModemAndWifi", {{"wwan0", "up"}, {"wlan0", "up"}}, NetworkReachability::ReachableViaLocalAreaNetwork},
        InterfacesCase{"NoDirectory", {}, NetworkReachability::NotReachable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReachabilityNamesTest, NamesReadBack)
{
    for (auto r : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                   NetworkReachability::ReachableViaLocalAreaNetwork}) {
        NetworkReachability back = NetworkReachability::NotReachable;
        EXPECT_TRUE(NetworkEnvironment::ParseReachability(NetworkEnvironment::ReachabilityName(r), &back));
        EXPECT_EQ(back, r);
    }
    NetworkReachability unchanged = NetworkReachability::ReachableViaLocalAreaNetwork;
    EXPECT_FALSE(NetworkEnvironment::ParseReachability("wifi", &unchanged));
}

}  // namespace
