/*
 * Checks shell::RunScreen, which sits between a run and the real UiRecorder and, for as long as it
 * exists, is database::userInterface. It forwards per-record calls only once per interval,
 * measured by a clock the test supplies.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "shell/run_screen.h"
#include "support/ui_recorder.h"

namespace {

using testsupport::UiRecorder;
using Call = UiRecorder::Call;
using namespace std::chrono_literals;

// A run's per-record calls reach the real screen once per interval, with the latest bar
// position and texts; boxes go through at once, after what was pending.
TEST(RunScreen, PaintsAtMostOncePerIntervalAndFlushesBeforeBoxesAndAtTheEnd) {
    UiRecorder real;
    // The lambda reads this by reference, so adding 10 ms per record drives the interval without
    // real time passing.
    std::chrono::steady_clock::time_point agora{};
    {
        // A bar of 24 steps that repaints at most every 50 ms.
        shell::RunScreen tela(real, 24, 50ms, [&] { return agora; });
        ASSERT_EQ(database::userInterface, &tela);
        for (int registro = 1; registro <= 30; ++registro) {
            database::Ui().StepProgress();
            database::Ui().SetStatusText(0, "Processando item " + std::to_string(registro));
            database::Ui().ProcessMessages();
            agora += 10ms;
        }
        EXPECT_EQ(real.Of(Call::ProcessMessages).size(), 5u) << "300 ms of records, one pass per 50 ms";
        EXPECT_TRUE(real.Of(Call::ProgressStep).empty());
        const auto posicoes = real.Of(Call::ProgressPosition);
        ASSERT_FALSE(posicoes.empty());
        EXPECT_EQ(posicoes.back().value, 2) << "record 26 stands at 2 on a bar of 24 that started again";

        // The count is still pending when the box comes; ShowMessage has to pass it to the screen
        // before the box.
        database::Ui().SetStatusText(1, "3");
        database::Ui().ShowMessage(database::MessageKind::Warning, "caixa");
        ASSERT_GE(real.events.size(), 2u);
        EXPECT_EQ(real.events[real.events.size() - 2].text, "3") << "the count is shown before the box";
        database::Ui().SetProgressPosition(0);
    }
    // Leaving the scope puts the recorder back as the interface and passes the last position, 0,
    // on to it.
    EXPECT_EQ(database::userInterface, &real);
    EXPECT_EQ(real.Of(Call::ProgressPosition).back().value, 0) << "the run's last state reaches the screen";
}

}  // namespace
