// The built Pelko.rvs loaded the way the host loads it (dlopen, RTLD_NOW | RTLD_LOCAL), once
// per test suite and unloaded at its end, with its exports looked up by name.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

class PelkoModuleFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_handle = dlopen(PELKO_MODULE_PATH, RTLD_NOW | RTLD_LOCAL); }
    static void TearDownTestSuite() {
        if (s_handle != nullptr) dlclose(s_handle);
        s_handle = nullptr;
    }
    void SetUp() override { ASSERT_NE(s_handle, nullptr) << dlerror(); }
    template <typename Proc>
    static Proc Lookup(const char* name) {
        return reinterpret_cast<Proc>(dlsym(s_handle, name));
    }
    static inline void* s_handle = nullptr;
};
