/*
 * Turns comma-separated profile tables on disk into rows of text, and those rows into size lists
 * and numbers. A reader looks whether its file is there, takes in all the bytes, settles their
 * encoding and has parse_profile_lines build the rows, which the caller then passes to the size,
 * lookup and value functions. Channel data is read strictly, with faults thrown, while I-profile
 * data passes over a file it cannot read. Everything after the splitting relies on the family
 * being the first field, the size the second and the values following in fixed order. Rows are not
 * cached: each read goes back to the disk.
 */
#include "core/profiles/profile_data.h"

#include "core/common/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <optional>
#include <set>
#include <system_error>

#include <fcntl.h>

#include "core/common/utf8.h"

#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kelvaron::profiles {

namespace {

std::string_view strip_white(std::string_view s) { return utf8::strip_white_space(s); }

// Lines of a text; LF, CR LF and CR each end a line.
std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(text.substr(start, i - start));
            // CR LF is stepped over as one ending; counted as two it would add an empty line and
            // upset the skipping of headings by line number.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // A last line without an ending still counts, while an ending at the very end adds no empty
    // line.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Empty fields are kept so that positions stay fixed: "IPE,,5" gives three fields, and a trailing
// comma gives an empty last one. There is at least one field, even for an empty line.
Row split_fields(std::string_view line)
{
    Row fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            fields.emplace_back(line.substr(start));
            return fields;
        }
        fields.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

#ifdef _WIN32
// Windows opens by the UTF-16 name the path holds.
int open_for_reading(const std::filesystem::path& path)
{
    // Binary mode delivers the bytes as they are on disk; text mode would translate line endings
    // and treat Ctrl-Z as the end of the file.
    return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}
using FileStatus = struct _stat64;
int file_status(int fd, FileStatus& st) { return ::_fstat64(fd, &st); }
int read_some(int fd, char* buffer, unsigned size) { return ::_read(fd, buffer, size); }
void close_file(int fd) { ::_close(fd); }
#else
int open_for_reading(const std::filesystem::path& path) { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }
using FileStatus = struct stat;
int file_status(int fd, FileStatus& st) { return ::fstat(fd, &st); }
ssize_t read_some(int fd, char* buffer, std::size_t size) { return ::read(fd, buffer, size); }
void close_file(int fd) { ::close(fd); }
#endif

// The whole file as bytes, or the system's description of why it cannot be read.
// Only a regular file is read: it is opened without blocking, so that a FIFO
// or a device put in its place (even between the look and the opening) never
// holds the program up, and refused when it is anything else.
std::optional<std::string> read_bytes(const std::filesystem::path& path, std::string& fault)
{
    std::error_code ec;
    // Looking first gives a folder the same message on each system, since a read-only open of a
    // folder succeeds on POSIX but fails on Windows. An error of this look is ignored, as the
    // opening then reports its own.
    if (std::filesystem::is_directory(path, ec)) {
        fault = std::make_error_code(std::errc::is_a_directory).message();
        return std::nullopt;
    }
    const int fd = open_for_reading(path);
    if (fd < 0) {
        fault = std::strerror(errno);
        return std::nullopt;
    }
    // Closes the descriptor on every way out below, including an exception thrown while the string
    // grows.
    struct FdCloser {
        int fd;
        ~FdCloser() { close_file(fd); }
    } closer{fd};
    FileStatus st {};
    // The question goes to the open descriptor, not to the path, so the answer holds for the file
    // that will be read even if the path has been replaced since the look above.
    if (file_status(fd, st) != 0) {
        fault = std::strerror(errno);
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        fault = std::make_error_code(std::errc::is_a_directory).message();
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        fault = "not a regular file";
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    while (true) {
        const auto n = read_some(fd, buffer, sizeof buffer);
        // A signal may interrupt a read before any byte arrives; that is tried again, not
        // reported. Short reads do no harm either, because only a count of 0 ends the loop.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fault = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// Whether the data file is there: a regular file or a folder (the reader
// reports a folder as unreadable). A FIFO, socket or device in its place counts
// as no data file: opening one could block the program. A failure to find out
// is reported like a read fault.
bool file_exists(const std::filesystem::path& path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A missing file may set the error code too, so its type is tested as well: absence returns
    // false, and only other failures, such as a folder that may not be searched, are thrown.
    if (ec && status.type() != std::filesystem::file_type::not_found) {
        throw DataFileError({}, fmt::format("{}: {}", path.u8string(), ec.message()));
    }
    return std::filesystem::is_regular_file(status) || std::filesystem::is_directory(status);
}

// Takes ASCII digits, the Persian ones (U+06F0 to U+06F9) and the Arabic-Indic ones (U+0660 to
// U+0669).
bool is_digit_code_point(char32_t c)
{
    return (c >= '0' && c <= '9') || (c >= 0x06F0 && c <= 0x06F9) || (c >= 0x0660 && c <= 0x0669);
}

// An I-profile size is numeric when, with its first decimal point removed, it is
// non-empty and made of decimal digits only.
std::optional<double> profile_size_value(const std::string& size)
{
    std::string s = size;
    const auto point = s.find('.');
    // Only one point is removed: "8.5" is tested as "85" and passes, while "1.2.3" still holds a
    // point and counts as text, as does anything with a sign or a space. The copy serves this test
    // alone; the value is read from the untouched size.
    if (point != std::string::npos) s.erase(point, 1);
    if (s.empty()) return std::nullopt;
    std::size_t i = 0;
    while (i < s.size()) {
        if (!is_digit_code_point(utf8::next_code_point(s, i))) return std::nullopt;
    }
    return read_number(size);
}

// The vector keeps the order of first appearance and the set only tells whether a size was met
// before. Sizes are compared as text, so "80" and "80.0" are two sizes.
std::vector<std::string> distinct_sizes(const std::vector<Row>& rows, std::string_view family)
{
    std::vector<std::string> sizes;
    std::set<std::string, std::less<>> seen;
    for (const Row& row : rows) {
        if (row.size() < 2 || row[0] != family) continue;
        if (seen.insert(row[1]).second) sizes.push_back(row[1]);
    }
    return sizes;
}

// Puts the numeric sizes (as `value_of` reads them) in ascending order of value
// and the others in code-point order, numeric ones first or last.
template <typename ValueOf>
std::vector<std::string> order_sizes(std::vector<std::string> sizes, ValueOf value_of, bool numeric_first)
{
    std::vector<std::pair<double, std::string>> numeric;
    std::vector<std::string> others;
    for (auto& size : sizes) {
        if (const auto v = value_of(size)) numeric.emplace_back(*v, std::move(size));
        else others.push_back(std::move(size));
    }
    // A stable sort leaves sizes of equal value, such as "80" and "80.0", in the order of the
    // file.
    std::stable_sort(numeric.begin(), numeric.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::sort(others.begin(), others.end());  // UTF-8 byte order is code-point order
    std::vector<std::string> out;
    out.reserve(numeric.size() + others.size());
    if (!numeric_first) out.insert(out.end(), others.begin(), others.end());
    for (auto& n : numeric) out.push_back(std::move(n.second));
    if (numeric_first) out.insert(out.end(), others.begin(), others.end());
    return out;
}

}  // namespace

// Built at the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<std::string>& channel_families()
{
    static const std::vector<std::string> families = {"UPE", "UAP", "UNP"};
    return families;
}

const std::vector<std::string>& profile_families()
{
    static const std::vector<std::string> families = {"IPE", "INP", "IPB", "IPBL", "IPBV"};
    return families;
}

// The position links a symbol to its number: entry i describes field i + 2 of a row, counted from
// 0, and index i of row_values. Reordering entries would still compile but put the wrong symbol
// and unit on the values.
const std::array<ValueField, kValueCount>& value_fields()
{
    static const std::array<ValueField, kValueCount> fields = {{
        {"d", "mm"},
        {"bf", "mm"},
        {"tw", "mm"},
        {"tf", "mm"},
        {"k", "mm"},
        {"h", "mm"},
        {"A", "mm²"},
        {"G", "kg/m"},
        {"Ix", "mm⁴"},
        {"Sx", "mm³"},
        {"Zx", "mm³"},
        {"rx", "mm"},
        {"Iy", "mm⁴"},
        {"Sy", "mm³"},
        {"Zy", "mm³"},
        {"ry", "mm"},
        {"a", "mm"},
        {"J", "mm⁴"},
        {"Cw", "mm⁶"},
        {"rts", "mm"},
        {"Lp_ST37", "mm"},
        {"Lr_ST37", "mm"},
        {"Lp_ST44", "mm"},
        {"Lr_ST44", "mm"},
        {"Lp_ST52", "mm"},
        {"Lr_ST52", "mm"},
        {"Qx", "mm³"},
        {"ge", "mm"},
        {"gp", "mm"},
        {"r2", "mm"},
        {"dl", "mm"},
        {"wl", "mm"},
        {"W3", "kg/m"},
    }};
    return fields;
}

// The lead byte fixes the length of a sequence, whose other bytes are then tested. The reported
// offset is that of the lead byte, not of the byte at fault: "A" followed by a cut-off E2 82 gives
// 1. On success bad_offset is left untouched.
bool is_valid_utf8(std::string_view bytes, std::size_t* bad_offset)
{
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    // The bound makes a sequence cut off by the end of the text fail instead of being read past
    // the end.
    auto cont = [&](std::size_t k) { return k < n && (byte(k) & 0xC0) == 0x80; };
    while (i < n) {
        const unsigned char b0 = byte(i);
        bool ok = true;
        std::size_t len = 1;
        // ASCII bytes stand alone. The ranges below leave out 80 to BF, which only continue a
        // sequence, C0 and C1, which could only begin overlong forms, and F5 upwards, which lies
        // beyond Unicode; all of these reach the last branch.
        if (b0 < 0x80) {
        } else if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
            ok = cont(i + 1);
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            ok = cont(i + 1) && cont(i + 2);
            // While ok is still true the second byte is known to exist and may be looked at. E0 80
            // 80, a three-byte spelling of U+0000, is refused here.
            if (ok && b0 == 0xE0) ok = byte(i + 1) >= 0xA0;        // overlong
            if (ok && b0 == 0xED) ok = byte(i + 1) <= 0x9F;        // surrogates
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            ok = cont(i + 1) && cont(i + 2) && cont(i + 3);
            if (ok && b0 == 0xF0) ok = byte(i + 1) >= 0x90;        // overlong
            if (ok && b0 == 0xF4) ok = byte(i + 1) <= 0x8F;        // beyond U+10FFFF
        } else {
            ok = false;
        }
        if (!ok) {
            if (bad_offset) *bad_offset = i;
            return false;
        }
        i += len;
    }
    return true;
}

std::string latin1_to_utf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out.push_back(ch);
        } else {
            // Two bytes are enough for values up to FF: the top two bits go into the lead and the
            // low six into the second, so E9 becomes C3 A9. Hence also the reserve of twice the
            // input.
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

std::vector<Row> parse_profile_lines(std::string_view text, std::size_t min_fields,
                                     std::size_t complete_to)
{
    std::vector<Row> rows;
    const auto lines = split_lines(text);
    // The three headings are counted before blank and "#" lines are dropped, so a comment among
    // the first three lines uses up a heading.
    for (std::size_t n = 3; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        if (line.empty() || line.front() == '#') continue;
        const std::string_view content = strip_white(line);
        if (content.empty()) continue;
        Row fields = split_fields(content);
        if (fields.size() < min_fields) continue;
        // The test keeps resize from cutting rows that are already longer. Padding with "0" and
        // not "-" makes the added values read as known zeros in row_known_values.
        if (fields.size() < complete_to) fields.resize(complete_to, "0");
        rows.push_back(std::move(fields));
    }
    return rows;
}

std::vector<Row> read_channel_data(const std::filesystem::path& folder)
{
    const auto path = folder / kChannelFile;
    if (!file_exists(path)) {
        throw DataFileError("error_file_open", "error_file_open");
    }
    std::string fault;
    const auto bytes = read_bytes(path, fault);
    if (!bytes) throw DataFileError({}, fmt::format("{}: {}", path.u8string(), fault));
    std::size_t bad = 0;
    // There is no fall-back to Latin-1 as in read_profile_data: one undecodable byte refuses the
    // whole file.
    if (!is_valid_utf8(*bytes, &bad)) {
        throw DataFileError({}, fmt::format("{} is not valid UTF-8 text: byte 0x{:02X} at position {} "
                                            "cannot be decoded",
                                            path.u8string(), static_cast<unsigned char>((*bytes)[bad]), bad));
    }
    // With a minimum of 35 fields and no padding, short lines are dropped and each row returned
    // holds all 33 values.
    auto rows = parse_profile_lines(*bytes, kFieldCount, 0);
    if (rows.empty()) {
        throw DataFileError("error_no_valid_data", "error_no_valid_data");
    }
    return rows;
}

std::vector<Row> read_profile_data(const std::filesystem::path& folder)
{
    std::vector<Row> rows;
    // Tells "no file" from "no usable row". It is set before the reading, so a file that is there
    // but unreadable leads to error_no_valid_data, whereas one that cannot even be looked at
    // counts as not found.
    bool found = false;
    for (const char* name : {kProfileFile, kProfileFile2}) {
        const auto path = folder / name;
        bool exists = false;
        try {
            exists = file_exists(path);
        } catch (const DataFileError&) {
            continue;  // cannot even be looked at: no rows, no message
        }
        if (!exists) continue;
        found = true;
        std::string fault;
        const auto bytes = read_bytes(path, fault);
        if (!bytes) continue;  // exists but cannot be read: no rows, no message
        // Each file settles its encoding by itself, so one may be UTF-8 and the other Latin-1. A
        // single invalid byte has the whole file taken as Latin-1.
        const std::string text = is_valid_utf8(*bytes) ? *bytes : latin1_to_utf8(*bytes);
        auto file_rows = parse_profile_lines(text, 2, kFieldCount);
        // Rows of the second file go after those of the first, so find_row prefers ProfileData.txt
        // when both hold the same family and size.
        std::move(file_rows.begin(), file_rows.end(), std::back_inserter(rows));
    }
    if (!found) {
        throw DataFileError("error_no_data_files", "error_no_data_files");
    }
    if (rows.empty()) {
        throw DataFileError("error_no_valid_data", "error_no_valid_data");
    }
    return rows;
}

// Any text read_number accepts counts as numeric here, whereas profile_sizes admits only digits
// and one point.
std::vector<std::string> channel_sizes(const std::vector<Row>& rows, std::string_view family)
{
    return order_sizes(distinct_sizes(rows, family),
                       [](const std::string& s) { return read_number(s); }, false);
}

std::vector<std::string> profile_sizes(const std::vector<Row>& rows, std::string_view family)
{
    return order_sizes(distinct_sizes(rows, family), profile_size_value, true);
}

// The pointer leads into `rows` and holds only while that vector lives and is not changed. Of
// duplicate lines the earliest wins.
const Row* find_row(const std::vector<Row>& rows, std::string_view family, std::string_view size)
{
    for (const Row& row : rows) {
        if (row.size() >= 2 && row[0] == family && row[1] == size) return &row;
    }
    return nullptr;
}

std::array<double, kValueCount> row_values(const Row& row)
{
    std::array<double, kValueCount> values{};
    for (std::size_t i = 0; i < kValueCount; ++i) {
        // Family and size come first, so value 0 is in field 2 and value 32 in field 34, counted
        // from 0.
        const std::size_t field = i + 2;
        if (field < row.size()) values[i] = read_number(row[field]).value_or(0.0);
    }
    return values;
}

std::array<std::optional<double>, kValueCount> row_known_values(const Row& row)
{
    const std::array<double, kValueCount> numbers = row_values(row);
    std::array<std::optional<double>, kValueCount> values{};
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const std::size_t field = i + 2;
        // Only the mark itself empties a value; a missing field or unreadable text stays 0. The
        // white space is stripped here because the splitting leaves it in the fields.
        const bool absent = field < row.size() && strip_white(row[field]) == kAbsentValue;
        if (!absent) values[i] = numbers[i];
    }
    return values;
}

}  // namespace kelvaron::profiles
