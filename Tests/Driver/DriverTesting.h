#pragma once

#include "Driver/DriverProcess.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <unistd.h>

namespace Kavelo::Driving {

/// A fresh data directory for one test, removed afterwards unless the test failed, so that its
/// console log can be read.
class TestDataDirectory {
public:
    TestDataDirectory()
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "-" + test->name();
        for (char& c : name)
            if (c == '/')
                c = '-';
        Path = std::filesystem::temp_directory_path() / "kavelo-driver-tests" /
            (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~TestDataDirectory()
    {
        if (!::testing::Test::HasFailure())
            std::filesystem::remove_all(Path);
        else
            std::cerr << "The driver's data and console are kept in " << Path << "\n";
    }

    std::filesystem::path Path;
};

} // namespace Kavelo::Driving
