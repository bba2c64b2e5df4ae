// A picture bomb in place of a guide picture: "Show Section Guide" of the
// chevron designer over a PNG of about 2 MB whose header claims 50000 ×
// 50000 pixels (312 MB decoded). The picture is refused from its header,
// unread: each answer well under a second, the process's peak memory grown by
// well under 100 MB (the counter peak_rss_growth_MB). A guide shown without
// the refusal, a refusal that is not shown, or either limit passed fails the
// benchmark.
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/dialogs.h"
#include "framework/program_folder.h"
#include "framework/registry.h"

#include "window_bench.h"

using namespace kelvaron;

namespace {

using bench::any_failed;
using bench::boxes;
using bench::fail;

constexpr int kClaimedSide = 50000;
constexpr double kMostSeconds = 1.0;
constexpr double kMostGrowthMB = 100.0;

std::uint32_t crc32_of(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

void put_u32(QByteArray& out, std::uint32_t v)
{
    for (int shift : {24, 16, 8, 0}) out.append(static_cast<char>((v >> shift) & 0xFF));
}

void chunk(QByteArray& png, const char* type, const QByteArray& data)
{
    put_u32(png, static_cast<std::uint32_t>(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    png.append(typed);
    put_u32(png, crc32_of(typed));
}

// Bits into bytes, the lowest bit first, as deflate packs them.
class BitWriter {
public:
    void bits(std::uint32_t value, int count)  // the lowest bit of `value` first
    {
        for (int k = 0; k < count; ++k) bit((value >> k) & 1u);
    }
    void code(std::uint32_t code, int length)  // a Huffman code, its highest bit first
    {
        for (int k = length - 1; k >= 0; --k) bit((code >> k) & 1u);
    }
    QByteArray finish()
    {
        if (used_ > 0) out_.append(static_cast<char>(current_));
        return out_;
    }

private:
    void bit(std::uint32_t b)
    {
        current_ |= static_cast<std::uint8_t>(b << used_);
        if (++used_ == 8) {
            out_.append(static_cast<char>(current_));
            current_ = 0;
            used_ = 0;
        }
    }
    QByteArray out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// A zlib stream of `count` zero bytes in one block of deflate's fixed codes:
// a literal zero, then matches of 258 bytes at distance 1 (13 bits each),
// the rest as literals.
QByteArray zeros_stream(std::uint64_t count)
{
    BitWriter w;
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed codes
    constexpr std::uint32_t kLiteralZero = 0x30;  // 8 bits
    constexpr std::uint32_t kLength258 = 0xC5;    // symbol 285, 8 bits
    std::uint64_t left = count;
    if (left > 0) {
        w.code(kLiteralZero, 8);
        --left;
    }
    for (; left >= 258; left -= 258) {
        w.code(kLength258, 8);
        w.code(0, 5);  // distance 1
    }
    for (; left > 0; --left) w.code(kLiteralZero, 8);
    w.code(0, 7);  // end of block
    QByteArray stream("\x78\x01", 2);
    stream.append(w.finish());
    // Adler-32 of zeros: A stays 1, B grows by 1 a byte.
    put_u32(stream, static_cast<std::uint32_t>((count % 65521u) << 16 | 1u));
    return stream;
}

// A black-and-white PNG of kClaimedSide × kClaimedSide pixels, every row
// present (312 MB decoded, within what the image library itself allows: only
// the program's own bound refuses it), in a file of about 2 MB.
QByteArray picture_bomb()
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    put_u32(header, kClaimedSide);
    put_u32(header, kClaimedSide);
    header.append('\x01').append('\x00').append('\x00').append('\x00').append('\x00');  // 1 bit, grey
    chunk(png, "IHDR", header);
    const std::uint64_t row = 1 + (kClaimedSide + 7) / 8;  // the filter byte and the pixels
    chunk(png, "IDAT", zeros_stream(row * kClaimedSide));
    chunk(png, "IEND", QByteArray());
    return png;
}

long peak_rss_kb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void settle() { QCoreApplication::processEvents(); }

void BM_SectionGuideRefusesAPictureBomb(benchmark::State& state)
{
    boxes.clear();
    const QString program = program_folder();
    QTemporaryDir folder;
    const QString pictures = folder.path() + "/SeismicChapter/Brace/CBF/Guide-Pic";
    const QByteArray bomb = picture_bomb();
    if (!folder.isValid() || !QDir().mkpath(pictures)) {
        state.SkipWithError("cannot make the picture folder");
        any_failed = true;
        return;
    }
    // Every name the guide may look for, whatever section is chosen.
    for (const char* name : {"section_guide.png", "SingleAngle.png", "BoxGuide.png", "ISection.png", "Channel.png"}) {
        QFile f(pictures + "/" + name);
        if (!f.open(QIODevice::WriteOnly) || f.write(bomb) != bomb.size()) {
            state.SkipWithError("cannot write the picture");
            any_failed = true;
            return;
        }
    }
    std::unique_ptr<QMainWindow> w(create_window({"SeismicChapter/Brace/CBF", "main", "ChevronBraceApp"}));
    w->show();
    settle();
    auto* guide_button = w->findChild<QPushButton*>("show_section_guide_button");
    if (!guide_button) {
        state.SkipWithError("no Show Section Guide button");
        any_failed = true;
        return;
    }
    set_program_folder(folder.path());
    const long rss_before = peak_rss_kb();
    double slowest = 0;
    std::string fault;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        guide_button->click();
        settle();
        slowest = std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        QWidget* guide = w->findChild<QWidget*>("section_guide_window");
        const QLabel* shown = guide ? guide->findChild<QLabel*>("guide_picture") : nullptr;
        if (!shown || !shown->pixmap(Qt::ReturnByValue).isNull() || !shown->text().contains("cannot be shown"))
            fault = "the picture was not refused in the guide";
        if (boxes.size() != 1 || !boxes.front().text.contains("cannot be shown")) fault = "the refusal was not shown in a box";
        boxes.clear();
        if (guide) guide->close();  // deleted on close
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
        state.ResumeTiming();
    }
    set_program_folder(program);
    const double growth = double(peak_rss_kb() - rss_before) / 1024.0;
    state.counters["peak_rss_growth_MB"] = growth;
    state.counters["slowest_s"] = slowest;
    if (fault.empty() && growth > kMostGrowthMB) fault = "the peak memory grew by more than 100 MB";
    if (fault.empty() && slowest > kMostSeconds) fault = "an answer took more than a second";
    if (!fault.empty()) {
        any_failed = true;
        state.SkipWithError(fault.c_str());
    }
}

}  // namespace

BENCHMARK(BM_SectionGuideRefusesAPictureBomb)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return kelvaron::bench::run_window_benchmarks(argc, argv); }
