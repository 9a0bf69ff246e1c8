#pragma once
// A write past a few bytes fails while one of these lives, as on a disk that
// fills up part way: the process's file size limit is lowered, and the signal
// the system sends for such a write is ignored so that the write reports the
// error instead of ending the test.

#include <signal.h>
#include <sys/resource.h>

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : old_handler_(signal(SIGXFSZ, SIG_IGN))
    {
        if (getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
        rlimit small = old_;
        small.rlim_cur = bytes;
        set_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        if (set_) setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit was set: a test without it would pass for no reason.
    bool set() const { return set_; }

private:
    rlimit old_{};
    void (*old_handler_)(int);
    bool set_ = false;
};
