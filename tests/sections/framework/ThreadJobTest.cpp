/*
 * Runs CThreadJob through a small subclass whose Run records the start code and the stop flag it
 * sees, then returns a preset number that must come back as the state. While hold is set, Run
 * polls every millisecond until the flag is cleared or a stop is requested, so a test can look at
 * a running job without racing against its end.
 */
#include "sections/framework/ThreadJob.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace zan;

namespace {
class Job : public CThreadJob {
public:
    explicit Job(int result) : result_(result) {}
    // The wait has to be here: once this destructor has finished, the members below are gone, and
    // a thread still inside Run would be reading them.
    ~Job() override { Wait(); }
    int Run() override {
        seenCode = GetCode();
        seenStop = IsStopRequested();
        while (hold.load() && !IsStopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return result_;
    }
    int result_;
    std::atomic<int> seenCode{-1};
    std::atomic<bool> seenStop{true};
    std::atomic<bool> hold{false};
};
} // namespace

TEST(ThreadJob, NeverStartedJobHasStateZeroAndNoThread) {
    Job job(5);
    EXPECT_EQ(job.GetState(), 0);
    EXPECT_FALSE(job.IsRunning());
    EXPECT_FALSE(job.GetNotify());
}

TEST(ThreadJob, StateIsTheResultOfRunAndTheThreadIsGone) {
    Job job(5);
    ASSERT_TRUE(job.Start(nullptr, 2));
    EXPECT_TRUE(job.GetNotify());
    job.Wait();
    EXPECT_EQ(job.GetState(), 5);
    EXPECT_FALSE(job.IsRunning());
    EXPECT_EQ(job.seenCode.load(), 2);
    EXPECT_EQ(job.GetWindow(), nullptr);
}

TEST(ThreadJob, StartClearsAnEarlierStopRequest) {
    Job job(1);
    job.SetStop(true);
    ASSERT_TRUE(job.Start(nullptr, 0));
    job.Wait();
    EXPECT_FALSE(job.seenStop.load());
}

TEST(ThreadJob, RunningStateIsNineUntilTheJobEnds) {
    Job job(3);
    // Set before Start, otherwise Run could return 3 before the state is read as 9.
    job.hold = true;
    ASSERT_TRUE(job.Start(nullptr, 1));
    EXPECT_EQ(job.GetState(), 9);
    job.SetStop(true); // the job polls the flag and ends
    job.Wait();
    EXPECT_EQ(job.GetState(), 3);
}

TEST(ThreadJob, AFinishedJobStartsAgainAndDestroyingARunningJobWaitsForIt) {
    auto job = std::make_unique<Job>(7);
    ASSERT_TRUE(job->Start(nullptr, 1));
    job->Wait();
    job->hold = true;
    ASSERT_TRUE(job->Start(nullptr, 4));
    // The thread gets the flag's address because reset() empties the pointer at once, while the
    // job itself lives on until its destructor has waited.
    std::atomic<bool>* hold = &job->hold;
    std::thread stopper([hold] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        hold->store(false);
    });
    job.reset(); // joins the worker; no use after free under the sanitizers
    stopper.join();
}
