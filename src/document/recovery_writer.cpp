/*
 * Carries out writes and removals of recovery copies on one worker thread, fed through pending_,
 * which holds at most one request per file. write and remove only queue and wake; run takes the
 * entries in path order and signals done_ after each, which is what wait sleeps on.
 */
#include "document/recovery_writer.h"

#include "document/recovery.h"

#include "report/report.h"
#include "report/wording.h"

RecoveryWriter::RecoveryWriter()
{
    thread_ = std::thread([this] { run(); });
}

RecoveryWriter::~RecoveryWriter()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void RecoveryWriter::write(const std::filesystem::path& file, std::vector<std::uint8_t> plain, std::wstring source)
{
    ask(file, {false, std::move(plain), std::move(source)});
}

void RecoveryWriter::remove(const std::filesystem::path& file)
{
    ask(file, {true, {}, {}});
}

void RecoveryWriter::ask(const std::filesystem::path& file, Request r)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_[file] = std::move(r);
    }
    wake_.notify_one();
}

void RecoveryWriter::wait()
{
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return pending_.empty() && !working_; });
}

void RecoveryWriter::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !pending_.empty() || stopping_; });
        // Tests the queue and not stopping_, so requests still waiting when the destructor runs
        // are carried out before the thread ends.
        if (pending_.empty()) return;  // stopping, with nothing left to do
        const std::filesystem::path file = pending_.begin()->first;
        Request r = std::move(pending_.begin()->second);
        pending_.erase(pending_.begin());
        // The request has already left pending_, so without this flag wait could return while the
        // disk work is still under way.
        working_ = true;
        // Unlocked for the disk work, so that ask can queue further requests meanwhile.
        lock.unlock();

        std::string problem;
        if (r.remove)
            remove_recovery_copy(file);
        else
            problem = write_recovery_copy(file, std::move(r.plain), r.source);

        lock.lock();
        working_ = false;
        if (!problem.empty() && !failing_)
            report_problem(wording::cannot_keep_recovery_copy(file.u8string(), problem));
        failing_ = !problem.empty();
        done_.notify_all();
    }
}
