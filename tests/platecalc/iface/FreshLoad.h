#pragma once
// Each client test on a load of its own: the staged library is copied to a
// temporary folder and the copy opened for one test, so that the test starts
// from the module's state at load. Its objects come from the copy's class
// factory; at the end the copy is closed once DllCanUnloadNow allows it.
#include "platecalc/comlite/Piastre.h"

#include <gtest/gtest.h>

#include <string>

namespace ostreltest {

class FreshLoad {
public:
    FreshLoad() = default;
    ~FreshLoad() { Unload(); }
    FreshLoad(const FreshLoad&) = delete;
    FreshLoad& operator=(const FreshLoad&) = delete;

    // Copies and opens the library; false (the test failed) if it cannot.
    bool Load();
    // A new Piastre object of this load, released by the caller; null (the
    // test failed) on failure.
    ostrel::IPiastre* NewPiastre();
    // Expects the module to allow unloading, closes the copy and removes it.
    void Unload();

private:
    std::string folder_;
    void* handle_ = nullptr;
    ostrel::DllGetClassObjectFn getClassObject_ = nullptr;
    ostrel::DllCanUnloadNowFn canUnloadNow_ = nullptr;
};

// A test on a fresh load: SetUp loads, TearDown unloads, and every
// PiastreObject made while the test runs comes from its load.
class FreshClient : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    ostrel::IPiastre* NewPiastre() { return load_.NewPiastre(); }

private:
    FreshLoad load_;
};

// The load of the FreshClient test that is running; null outside one.
FreshLoad* CurrentLoad();

} // namespace ostreltest
