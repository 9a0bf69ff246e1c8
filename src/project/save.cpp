#include "project/save.h"

#include "platform/files.h"
#include "platform/platform.h"
#include "project/project_format.h"
#include "report/report.h"
#include "report/traces.h"
#include "report/wording.h"

#include <cstring>
#include <iostream>

namespace {

// One line per byte: "Share_value::Data_MCTS[i]:", the byte itself and LF. A
// large project makes millions of them, so they are assembled in a block that
// goes to the stream whole. Each line is a copy of a template whose index is
// counted up as decimal text instead of being converted every time; the last
// digit and the byte are written into the copy, so the template itself only
// changes once every ten lines.
class ByteTraceLine {
public:
    ByteTraceLine()
    {
        std::memcpy(text_, prefix, prefix_size);
        place_tail();
    }

    // Writes the line for `b` at `out`, which has room for `capacity` bytes;
    // returns the end of the line.
    char* put(char* out, std::uint8_t b) const
    {
        std::memcpy(out, text_, capacity);
        out[byte_at_ - 3] = static_cast<char>('0' + unit_);
        out[byte_at_] = static_cast<char>(b);
        return out + byte_at_ + 2;
    }

    void next_index()
    {
        if (++unit_ < 10) return;
        unit_ = 0;
        std::size_t i = byte_at_ - 3; // the digits before the last one
        while (i > prefix_size && text_[i - 1] == '9') text_[--i] = '0';
        if (i > prefix_size) {
            ++text_[i - 1];
            return;
        }
        // 99...9 became 100...0: the index gains a digit.
        text_[prefix_size] = '1';
        std::memset(text_ + prefix_size + 1, '0', digit_count_);
        ++digit_count_;
        place_tail();
    }

    static constexpr std::size_t capacity = 64; // an index has at most 20 digits

private:
    static constexpr char prefix[] = "Share_value::Data_MCTS[";
    static constexpr std::size_t prefix_size = sizeof prefix - 1;

    void place_tail()
    {
        char* p = text_ + prefix_size + digit_count_;
        *p++ = ']';
        *p++ = ':';
        byte_at_ = static_cast<std::size_t>(p - text_);
        *p++ = ' ';
        *p = '\n';
    }

    char text_[capacity] = {};
    std::size_t digit_count_ = 1;
    unsigned unit_ = 0;        // the index's last digit
    std::size_t byte_at_ = 0;  // where the byte goes; "]:" and the last digit stand before it
};

void trace_bytes(const std::vector<std::uint8_t>& buffer)
{
    constexpr std::size_t block_size = 256 * 1024;
    std::vector<char> block(block_size);
    char* const begin = block.data();
    char* const last_start = begin + block_size - ByteTraceLine::capacity;
    char* p = begin;
    ByteTraceLine line;
    for (std::uint8_t b : buffer) {
        if (p > last_start) {
            std::cout.write(begin, p - begin);
            p = begin;
        }
        p = line.put(p, b);
        line.next_index();
    }
    std::cout.write(begin, p - begin);
}

} // namespace

bool save_data(std::wstring path)
{
    std::vector<std::uint8_t>& buffer = Share_value::Data_MCTS;
    if (traces_on()) trace_bytes(buffer);
    std::cout.flush();

    platform::ReplacementFile file(path);
    if (!file.is_open()) {
        std::cerr << "Failed to open fsave\n";
        report_problem(wording::cannot_save(platform::to_utf8(path), file.error()));
        return false;
    }
    mask_bytes(buffer);
    std::cout << " buffer_size:" << buffer.size() << '\n';
    const bool saved = file.write(buffer.data(), buffer.size()) && file.commit();
    buffer.clear();
    if (saved)
        report_info(wording::saved(platform::to_utf8(path)));
    else
        report_problem(wording::cannot_save(platform::to_utf8(path), file.error()));
    return saved;
}
