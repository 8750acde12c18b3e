#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "objcomuns/cp1252.h"
#include "objcomuns/end_request.h"
#include "objcomuns/while_waiting.h"
#include "webservice/child_server.h"
#include "webservice/http_service_proxy.h"
#include "webservice/service_errors.h"

namespace webservice {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// What the hook saw: when it ran, and on which thread. The hook is a plain function, so
// this lives outside the tests.
struct Turns {
    std::vector<Clock::time_point> at;
    std::vector<std::thread::id> threads;
    std::size_t atEndRequest = 0;
};
Turns turns;

void RecordTurn() {
    turns.at.push_back(Clock::now());
    turns.threads.push_back(std::this_thread::get_id());
}

// Lets half a second of waiting go by, then asks the program to end.
void RecordTurnThenEnd() {
    RecordTurn();
    if (turns.atEndRequest == 0 && turns.at.back() - turns.at.front() >= 500ms) {
        turns.atEndRequest = turns.at.size();
        objcomuns::RequestEnd();
    }
}

class WhileWaiting : public ::testing::Test {
protected:
    void SetUp() override { turns = {}; }
    void TearDown() override {
        objcomuns::SetWhileWaiting(nullptr);
        objcomuns::ForgetEndRequest();
    }
};

// The court holds its reply: the calling thread gets its turn again and again, never long
// apart, and a request to end made in its turn ends the call at once, with no turn after.
TEST_F(WhileWaiting, AHeldReplyGivesTheCallerItsTurnOftenUntilTheEnd) {
    const testing::ChildServer server(
        testing::StandInCommand({"--fail", "relacaoPlanoConta:stall", "--stall-seconds", "60"}));
    ServiceSettings settings;
    settings.lowSpeedSeconds = 60;
    const auto service =
        GetAnalisadorV1Service(false, server.Url(), std::make_shared<HttpServiceProxy>(std::move(settings)));
    objcomuns::SetWhileWaiting(&RecordTurnThenEnd);

    const auto start = Clock::now();
    std::string raised = "nothing raised";
    try {
        service->relacaoPlanoConta({2025, XsdDateTime{}});
    } catch (const TransportError& error) {
        raised = error.what();
    }
    const auto took = Clock::now() - start;

    EXPECT_NE(raised.find("o programa está sendo encerrado"_cp), std::string::npos) << raised;
    ASSERT_GT(turns.atEndRequest, 0u) << "turns: " << turns.at.size();
    EXPECT_EQ(turns.at.size(), turns.atEndRequest) << "a turn after the end was asked for";
    // About every 40 ms: over half a second, at least eight turns, none 150 ms apart.
    EXPECT_GE(turns.at.size(), 8u);
    for (std::size_t i = 1; i < turns.at.size(); ++i) EXPECT_LT(turns.at[i] - turns.at[i - 1], 150ms) << "turn " << i;
    EXPECT_LT(turns.at.front() - start, 150ms);
    EXPECT_LT(took, 800ms);
    EXPECT_TRUE(std::all_of(turns.threads.begin(), turns.threads.end(),
                            [](std::thread::id id) { return id == std::this_thread::get_id(); }));
}

// A long reply arrives whole through the turns, which come while it streams in too.
TEST_F(WhileWaiting, ALongReplyArrivesWholeWithTheTurnsGoingOn) {
    const testing::ChildServer server(testing::StandInCommand({"--large-world", "0.2"}));
    const auto service =
        GetAnalisadorV1Service(false, server.Url(), std::make_shared<HttpServiceProxy>(ServiceSettings{}));
    objcomuns::SetWhileWaiting(&RecordTurn);

    EXPECT_GE(service->relacaoPlanoConta({2025, XsdDateTime{}})->Count(), 20000u);
    EXPECT_GT(turns.at.size(), 0u);
}

}  // namespace
}  // namespace webservice
