/*
 * Makes a randomly named directory on construction, writes test files into it and deletes the
 * whole tree on destruction.
 */
#include "TempDir.h"

#include <fstream>
#include <random>
#include <system_error>

namespace app_test {

TempDir::TempDir()
{
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("checkpoint-app-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir()
{
    // With an error code, remove_all reports failure instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(const std::string& name, const std::string& text) const
{
    std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

}  // namespace app_test
