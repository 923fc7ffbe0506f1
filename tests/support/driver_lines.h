#pragma once
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/driver.h"

namespace test_support {

/// Runs driver commands, one a line; the first that fails fails the test with its message (and
/// what the driver printed so far, when given).
inline void runLines(app::Driver& driver, const std::string& lines, const std::ostringstream* printed = nullptr) {
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        std::string error;
        ASSERT_TRUE(driver.execute(line, error)) << line << ": " << error << "\n" << (printed ? printed->str() : "");
    }
}

}  // namespace test_support
