/*
 * Checks that a CommandBuffer replays its plugin events in the order issued at each Execute, until
 * Clear, and refuses a null function.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/CommandBuffer.h"

namespace engine {
namespace {

// Plugin events are plain function pointers that can't capture, so they report through this static
// list; a test clears it first.
std::vector<int>& Calls() {
    static std::vector<int> calls;
    return calls;
}
void Record(int id) {
    Calls().push_back(id);
}
void RecordTwice(int id) {
    // Multiplied by ten to tell the two functions apart: id 2 is recorded as 20.
    Calls().push_back(id * 10);
}

TEST(CommandBuffer, RunsPluginEventsInOrderEachTimeItExecutes) {
    Calls().clear();
    CommandBuffer buffer("Native GL Event");
    buffer.IssuePluginEvent(&Record, 1);
    buffer.IssuePluginEvent(&RecordTwice, 2);
    buffer.Execute();
    buffer.Execute();
    EXPECT_EQ(Calls(), (std::vector<int>{1, 20, 1, 20}));
    buffer.Clear();
    // Runs nothing, so the count stays at 4.
    buffer.Execute();
    EXPECT_EQ(Calls().size(), 4u);
}

TEST(CommandBuffer, RefusesANullFunction) {
    LogCapture log;
    CommandBuffer buffer("Native GL Event");
    buffer.IssuePluginEvent(nullptr, 1);
    EXPECT_EQ(buffer.CommandCount(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Native GL Event"));
    buffer.Execute();
}

}  // namespace
}  // namespace engine
