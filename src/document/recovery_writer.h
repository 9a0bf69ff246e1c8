#pragma once
// Writes and removes recovery copies on a thread of its own, so that the disk
// never holds up a frame. Only the newest request for a copy matters: one that
// comes while another for the same copy waits replaces it.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class RecoveryWriter {
public:
    RecoveryWriter();
    // Carries out what is still asked, then stops.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // The copy at `file` becomes these plain project bytes, from the project at `source`.
    void write(const std::filesystem::path& file, std::vector<std::uint8_t> plain, std::wstring source);
    void remove(const std::filesystem::path& file);
    // Returns once everything asked so far is on disk (or has failed).
    void wait();

private:
    struct Request {
        bool remove = false;
        std::vector<std::uint8_t> plain;
        std::wstring source;
    };

    void ask(const std::filesystem::path& file, Request r);
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::map<std::filesystem::path, Request> pending_;
    bool working_ = false;
    bool stopping_ = false;
    bool failing_ = false;  // a failure is reported once, until a write works again
    std::thread thread_;
};
