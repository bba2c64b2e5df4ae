#pragma once
// The profile data files of the folder "Stahl": ChannelData.txt (channels UPE,
// UAP, UNP) and ProfileData.txt with ProfileData2.txt (I profiles IPE, INP,
// IPB, IPBL, IPBV).
//
// Line format of all three files: text, lines ending in LF, CR LF or CR. Lines
// 1 to 3 are headings. Every later line that is neither empty, blank nor
// begins with "#" is a profile line: its white space at both ends is dropped
// and the rest is split at every comma (no quoting, fields not trimmed).
// Field 1 is the family, field 2 the size, fields 3 to 35 the 33 values of
// `value_fields()`; later fields are ignored. A value field "-" marks a value
// the sources do not give (kAbsentValue).
#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron::profiles {

// The field texts of one profile line, UTF-8.
using Row = std::vector<std::string>;

inline constexpr std::size_t kFieldCount = 35;
inline constexpr std::size_t kValueCount = 33;

inline constexpr const char* kChannelFile = "ChannelData.txt";
inline constexpr const char* kProfileFile = "ProfileData.txt";
inline constexpr const char* kProfileFile2 = "ProfileData2.txt";

// The field text of a value the sources do not give.
inline constexpr const char* kAbsentValue = "-";

// The families each window offers, in the order of its selector.
const std::vector<std::string>& channel_families();
const std::vector<std::string>& profile_families();

// One of the 33 values: its symbol and its unit (the windows hold the row
// names).
struct ValueField {
    const char* symbol;
    const char* unit;
};
const std::array<ValueField, kValueCount>& value_fields();

// A reader's failure. key() is the window's message key ("error_file_open",
// "error_no_valid_data" of the channel reader; "error_no_data_files",
// "error_no_valid_data" of the I-profile reader), and what() the same key; or
// key() is empty and what() the system's description of a file that could not
// be read or decoded.
class DataFileError : public std::runtime_error {
public:
    DataFileError(std::string key, const std::string& what)
        : std::runtime_error(what), key_(std::move(key)) {}
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

// Reads <folder>/ChannelData.txt as UTF-8 and returns the lines of at least 35
// fields, in line order. Fails with error_file_open when there is no such
// file, with the system's description when it cannot be read or is not valid
// UTF-8, and with error_no_valid_data when no line qualifies.
std::vector<Row> read_channel_data(const std::filesystem::path& folder);

// Reads <folder>/ProfileData.txt and then <folder>/ProfileData2.txt, each as
// UTF-8 or, when it is not valid UTF-8, as Latin-1. A missing file is passed
// over, one that cannot be read gives no rows. Every line of at least two
// fields becomes a row, completed with "0" fields to 35. Fails with
// error_no_data_files when neither file exists and error_no_valid_data when
// both together give no row.
std::vector<Row> read_profile_data(const std::filesystem::path& folder);

// The rows of one decoded file's text (the line format above). Lines with fewer
// than `min_fields` fields are skipped; with `complete_to` > 0, shorter rows are
// padded with "0" fields up to that many.
std::vector<Row> parse_profile_lines(std::string_view text, std::size_t min_fields,
                                     std::size_t complete_to);

// Whether `bytes` is valid UTF-8 (no overlong forms, surrogates or code points
// beyond U+10FFFF); on failure `bad_offset` receives the offset of the first
// byte that does not decode.
bool is_valid_utf8(std::string_view bytes, std::size_t* bad_offset = nullptr);

// ISO-8859-1 bytes as UTF-8 text: every byte is the code point of its value.
std::string latin1_to_utf8(std::string_view bytes);

// The distinct sizes of a family. Channels: sizes that do not read as a number
// first, by code point, then the numeric ones ascending by value
// ("A1", "65", "80", "100"). I profiles: sizes made only of decimal digits and
// at most one decimal point first, ascending by value, then the others by code
// point ("8.5", "80", "100", "HE 100").
std::vector<std::string> channel_sizes(const std::vector<Row>& rows, std::string_view family);
std::vector<std::string> profile_sizes(const std::vector<Row>& rows, std::string_view family);

// The first row whose family and size equal the given texts exactly, or null.
const Row* find_row(const std::vector<Row>& rows, std::string_view family, std::string_view size);

// Fields 3 to 35 of a row as numbers; a field that is missing or does not read
// as a number counts as 0.
std::array<double, kValueCount> row_values(const Row& row);

// The same values with the ones the sources do not give (field kAbsentValue,
// white space around it allowed) left empty; every other field as row_values
// reads it.
std::array<std::optional<double>, kValueCount> row_known_values(const Row& row);

}  // namespace kelvaron::profiles
