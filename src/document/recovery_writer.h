#pragma once
// Writes and removes one recovery copy on a thread of its own, so that the
// disk never holds up a frame. Only the newest request matters: one that comes
// while another waits replaces it.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class RecoveryWriter {
public:
    explicit RecoveryWriter(std::filesystem::path file);
    // Carries out what is still asked, then stops.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // The copy becomes these plain project bytes, from the project at `source`.
    void write(std::vector<std::uint8_t> plain, std::wstring source);
    void remove();
    // Returns once everything asked so far is on disk (or has failed).
    void wait();

    const std::filesystem::path& file() const { return file_; }

private:
    struct Request {
        bool remove = false;
        std::vector<std::uint8_t> plain;
        std::wstring source;
    };

    void ask(Request r);
    void run();

    const std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::optional<Request> pending_;
    bool working_ = false;
    bool stopping_ = false;
    bool failing_ = false;  // a failure is reported once, until a write works again
    std::thread thread_;
};
