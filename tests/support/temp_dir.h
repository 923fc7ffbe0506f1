#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace test_support {

/// An empty folder for the running test: under KISSHUB_TEST_TMP (else the system's temporary
/// folder), named after the prefix, the test and the process, so parallel runs never share one.
inline std::filesystem::path freshDir(const std::string& prefix) {
    const char* base = std::getenv("KISSHUB_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + "-" + (info ? std::string(info->test_suite_name()) + "-" + info->name() : "none") + "-" +
                       std::to_string(::getpid());
    for (char& c : name)
        if (c == '/') c = '_';
    auto dir = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / name;
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace test_support
