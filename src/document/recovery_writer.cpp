#include "document/recovery_writer.h"

#include "document/recovery.h"

#include "report/report.h"
#include "report/wording.h"

RecoveryWriter::RecoveryWriter(std::filesystem::path file) : file_(std::move(file))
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

void RecoveryWriter::write(std::vector<std::uint8_t> plain, std::wstring source)
{
    ask({false, std::move(plain), std::move(source)});
}

void RecoveryWriter::remove()
{
    ask({true, {}, {}});
}

void RecoveryWriter::ask(Request r)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = std::move(r);
    }
    wake_.notify_one();
}

void RecoveryWriter::wait()
{
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return !pending_ && !working_; });
}

void RecoveryWriter::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;  // stopping, with nothing left to do
        Request r = std::move(*pending_);
        pending_.reset();
        working_ = true;
        lock.unlock();

        std::string problem;
        if (r.remove)
            remove_recovery_copy(file_);
        else
            problem = write_recovery_copy(file_, std::move(r.plain), r.source);

        lock.lock();
        working_ = false;
        if (!problem.empty() && !failing_)
            report_problem(wording::cannot_keep_recovery_copy(file_.u8string(), problem));
        failing_ = !problem.empty();
        done_.notify_all();
    }
}
