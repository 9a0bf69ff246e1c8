#pragma once
// Helpers for the generator's tests: a scratch folder that is also the working
// directory, captured console streams, and whole-file reads.

#include "support/console_capture.h"

#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, made the working
// directory for the object's life and removed afterwards.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

std::string read_bytes(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, const std::string& bytes);

// A class body as the header holds it: inside the include guard `guard`.
std::string guarded(const std::string& guard, const std::string& class_text);
