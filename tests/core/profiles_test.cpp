#include "core/profiles/profile_data.h"

#include "core/common/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <future>
#include <optional>
#include <set>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using namespace kelvaron::profiles;

namespace {

const fs::path kFixtures = fs::path(KELVARON_TEST_FIXTURES) / "profiles";
// The data files shipped in the program folder "Stahl", in the source tree.
const fs::path kShipped = fs::path(KELVARON_TEST_FIXTURES) / ".." / ".." / "assets" / "program" / "Stahl";

std::vector<std::string> families_of(const std::vector<Row>& rows)
{
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.at(0) + " " + r.at(1));
    return out;
}

// The values 3, 4, ..., 35 that most fixture lines hold in fields 3 to 35.
std::array<double, kValueCount> field_numbers(double scale = 1)
{
    std::array<double, kValueCount> v{};
    for (std::size_t i = 0; i < kValueCount; ++i) v[i] = scale * static_cast<double>(i + 3);
    return v;
}

// The error a reader throws, with its key and text.
template <typename Reader>
DataFileError failure_of(Reader reader, const fs::path& folder)
{
    try {
        reader(folder);
    } catch (const DataFileError& e) {
        return e;
    }
    ADD_FAILURE() << "the reader did not fail for " << folder;
    return DataFileError("", "");
}

// A folder of its own under the system's temporary folder, removed afterwards.
struct TempFolder {
    fs::path path;
    explicit TempFolder(const std::string& name)
        : path(fs::temp_directory_path() / ("kelvaron-profiles-" + name + "-" + std::to_string(::getpid())))
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    void write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(path / name, std::ios::binary) << bytes;
    }
};

std::string read_file(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(ProfileLines, FollowTheLineFormat)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {"three headings are skipped whatever they hold", "A,1\nA,2\nA,3\nA,4\n", {{"A", "4"}}},
        {"LF, CR LF and CR end lines", "h\r\nh\rh\nA,1\r\nA,2\rA,3", {{"A", "1"}, {"A", "2"}, {"A", "3"}}},
        {"empty and blank lines are skipped", "h\nh\nh\n\n \t \nA,1\n\u00a0\u3000\n", {{"A", "1"}}},
        {"a line starting with # is a comment", "h\nh\nh\n#A,1\nA,2\n", {{"A", "2"}}},
        {"blanks before # make a profile line", "h\nh\nh\n  #A,1\n", {{"#A", "1"}}},
        {"ends are stripped, fields are not", "h\nh\nh\n\t A , 1 ,x \r\n", {{"A ", " 1 ", "x"}}},
        {"a trailing comma adds an empty field", "h\nh\nh\nA,1,\n", {{"A", "1", ""}}},
        {"a byte-order mark stays on the first heading", "\xEF\xBB\xBFh\nh\nh\nA,1\n", {{"A", "1"}}},
        {"fewer than three lines give nothing", "A,1\nA,2", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_profile_lines(c.text, 2, 0), c.rows) << c.name;
    }
}

TEST(ProfileLines, SkipShortLinesOrCompleteThem)
{
    const std::string text = "h\nh\nh\nIPE\nIPE,80\nIPE,100,1,2\n";
    EXPECT_EQ(parse_profile_lines(text, 3, 0), (std::vector<Row>{{"IPE", "100", "1", "2"}}));

    const auto completed = parse_profile_lines(text, 2, kFieldCount);
    ASSERT_EQ(completed.size(), 2u);
    for (const auto& row : completed) EXPECT_EQ(row.size(), kFieldCount);
    EXPECT_EQ(completed[1][2], "1");
    EXPECT_EQ(completed[1][4], "0");
}

TEST(TextDecoding, Utf8IsCheckedStrictlyAndLatin1AcceptsEveryByte)
{
    struct Case { std::string bytes; bool valid; std::size_t bad; };
    const Case cases[] = {
        {"plain ASCII", true, 0},
        {"\xD8\xA7\xDB\xB1 \xE2\x80\x8C \xF0\x9F\x98\x80", true, 0},
        {"ab\xE9", false, 2},             // Latin-1 é
        {"a\xC0\xAF", false, 1},          // overlong "/"
        {"\xED\xA0\x80", false, 0},       // surrogate
        {"\xF4\x90\x80\x80", false, 0},   // beyond U+10FFFF
        {"\xE2\x82", false, 0},           // cut short
    };
    for (const auto& c : cases) {
        std::size_t bad = 99;
        EXPECT_EQ(is_valid_utf8(c.bytes, &bad), c.valid) << c.bytes;
        if (!c.valid) {
            EXPECT_EQ(bad, c.bad) << c.bytes;
        }
    }
    EXPECT_EQ(latin1_to_utf8("Tr\xE4ger \xB0"), "Tr\u00e4ger \u00b0");
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_TRUE(is_valid_utf8(latin1_to_utf8(all)));
}

TEST(ChannelReader, TakesLinesOfAtLeast35FieldsAfterTheHeadings)
{
    const auto rows = read_channel_data(kFixtures / "channels");
    // Not the three heading lines UPE 1-3, not the comment, nor the 34-field UNP 140.
    EXPECT_EQ(families_of(rows), (std::vector<std::string>{"UPE 100", "#UPE 7", "UNP 120", "UPE 80",
                                                           "UPE 65", "UPE A1", "UPE 100", "upe 90"}));

    // 36 fields (a comma at the end): the values are fields 3 to 35.
    const Row* wide = find_row(rows, "UNP", "120");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->size(), 36u);
    EXPECT_EQ(row_values(*wide), field_numbers());
}

TEST(ChannelReader, FamiliesMatchExactlyAndTheFirstRowWins)
{
    const auto rows = read_channel_data(kFixtures / "channels");
    EXPECT_EQ(channel_sizes(rows, "UPE"), (std::vector<std::string>{"A1", "65", "80", "100"}));
    EXPECT_EQ(channel_sizes(rows, "UNP"), (std::vector<std::string>{"120"}));
    EXPECT_TRUE(channel_sizes(rows, "UAP").empty());
    EXPECT_EQ(find_row(rows, "UPE", "7"), nullptr);  // its family field is "#UPE"
    EXPECT_EQ(find_row(rows, "UPE", "90"), nullptr);  // "upe"

    const Row* first = find_row(rows, "UPE", "100");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(row_values(*first), field_numbers());  // not the later row of ten times the values
}

TEST(ChannelReader, FieldsThatAreNoNumbersCountAsZero)
{
    const auto rows = read_channel_data(kFixtures / "channels");
    const Row* row = find_row(rows, "UPE", "80");
    ASSERT_NE(row, nullptr);
    auto expected = field_numbers();
    expected[0] = 0;  // "abc"
    expected[1] = 0;  // empty between two commas
    expected[2] = 5;  // " 5 "
    EXPECT_EQ(row_values(*row), expected);
}

TEST(ChannelReader, Failures)
{
    auto reader = [](const fs::path& f) { return read_channel_data(f); };

    const auto missing = failure_of(reader, kFixtures / "profiles_only2");
    EXPECT_EQ(missing.key(), "error_file_open");
    EXPECT_STREQ(missing.what(), "error_file_open");  // the window words it

    const auto no_rows = failure_of(reader, kFixtures / "channels_no_rows");
    EXPECT_EQ(no_rows.key(), "error_no_valid_data");
    EXPECT_STREQ(no_rows.what(), "error_no_valid_data");

    // No Latin-1 fallback for channels: the decoding fault itself is the message.
    const auto latin1 = failure_of(reader, kFixtures / "channels_latin1");
    EXPECT_EQ(latin1.key(), "");
    EXPECT_NE(std::string(latin1.what()).find("UTF-8"), std::string::npos) << latin1.what();
    EXPECT_NE(std::string(latin1.what()).find("0xFC"), std::string::npos) << latin1.what();

    TempFolder folder("channel-dir");
    fs::create_directory(folder.path / kChannelFile);
    const auto unreadable = failure_of(reader, folder.path);
    EXPECT_EQ(unreadable.key(), "");
    EXPECT_NE(std::string(unreadable.what()).find("directory"), std::string::npos) << unreadable.what();
}

#ifndef _WIN32  // Windows has no FIFOs
namespace {

// Runs the reader on a folder whose data file is a FIFO with no writer. A
// reader that opens it blocking would wait for ever: after a few seconds the
// test opens the FIFO for writing, which lets such a reader go on, and fails.
template <typename Reader>
void read_beside_a_fifo(Reader reader, const fs::path& fifo)
{
    auto result = std::async(std::launch::async, reader);
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the reader blocked on the FIFO " << fifo;
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    result.get();
}

}  // namespace

TEST(DataFiles, AFifoIsNeverOpened)
{
    TempFolder folder("fifo");
    const fs::path channel_fifo = folder.path / kChannelFile;
    const fs::path profile_fifo = folder.path / kProfileFile;
    ASSERT_EQ(::mkfifo(channel_fifo.c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(profile_fifo.c_str(), 0644), 0);

    // Channels: the file-open message, as for a missing file.
    read_beside_a_fifo([&] {
        auto reader = [](const fs::path& f) { return read_channel_data(f); };
        EXPECT_EQ(failure_of(reader, folder.path).key(), "error_file_open");
    }, channel_fifo);

    // I profiles: a FIFO is no data file; with the second file beside it the
    // rows are those of the second file.
    read_beside_a_fifo([&] {
        auto reader = [](const fs::path& f) { return read_profile_data(f); };
        EXPECT_EQ(failure_of(reader, folder.path).key(), "error_no_data_files");
    }, profile_fifo);
    folder.write(kProfileFile2, read_file(kFixtures / "profiles_only2" / kProfileFile2));
    read_beside_a_fifo([&] {
        EXPECT_EQ(families_of(read_profile_data(folder.path)),
                  (std::vector<std::string>{"IPBL 200", "IPBV 100"}));
    }, profile_fifo);
}
#endif  // FIFOs

TEST(ProfileReader, ReadsBothFilesFirstFileFirst)
{
    const auto rows = read_profile_data(kFixtures / "profiles_both");
    // "IPE" alone has no comma and is skipped; the heading IPE 1 is not read.
    EXPECT_EQ(families_of(rows),
              (std::vector<std::string>{"IPE 100", "IPE 80", "IPE 8.5", "IPE HE 100", "INP 200", "IPB 300",
                                        "IPB 300", "IPE 100", "IPB 320"}));
    for (const auto& row : rows) EXPECT_GE(row.size(), kFieldCount);

    // A size in both files shows the row of ProfileData.txt.
    EXPECT_EQ(row_values(*find_row(rows, "IPB", "300")), field_numbers());
    EXPECT_EQ(row_values(*find_row(rows, "IPE", "100")), field_numbers());
}

TEST(ProfileReader, CompletesShortLinesWithZeros)
{
    const auto rows = read_profile_data(kFixtures / "profiles_both");
    const Row* bare = find_row(rows, "IPE", "80");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->size(), kFieldCount);
    EXPECT_EQ(row_values(*bare), (std::array<double, kValueCount>{}));

    std::array<double, kValueCount> partial{};
    partial[0] = 7;
    partial[1] = 8;  // " 8 "; "x" counts as 0
    EXPECT_EQ(row_values(*find_row(rows, "INP", "200")), partial);
}

TEST(ProfileReader, ReadsLatin1WhenAFileIsNotUtf8)
{
    const auto rows = read_profile_data(kFixtures / "profiles_both");
    const Row* row = find_row(rows, "IPB", "320");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row_values(*row), field_numbers());
    ASSERT_EQ(row->size(), 36u);
    EXPECT_EQ(row->back(), "Stahltr\u00e4ger \u00b0");
}

TEST(ProfileReader, SizesNumericFirst)
{
    const auto rows = read_profile_data(kFixtures / "profiles_both");
    EXPECT_EQ(profile_sizes(rows, "IPE"), (std::vector<std::string>{"8.5", "80", "100", "HE 100"}));
    EXPECT_EQ(profile_sizes(rows, "IPB"), (std::vector<std::string>{"300", "320"}));
    EXPECT_TRUE(profile_sizes(rows, "IPBV").empty());

    // Numeric means digits with at most one point removed: not a blank, a sign or an exponent.
    const std::vector<Row> odd = {{"IPE", "80 "}, {"IPE", "-5"}, {"IPE", "1e2"}, {"IPE", ".5"},
                                  {"IPE", "1.2.3"}, {"IPE", "\u06F1\u06F2"}, {"IPE", "80"}};
    const auto sizes = profile_sizes(odd, "IPE");
    ASSERT_EQ(sizes.size(), odd.size());
    EXPECT_EQ(std::vector<std::string>(sizes.begin(), sizes.begin() + 3),
              (std::vector<std::string>{".5", "\u06F1\u06F2", "80"}));
    EXPECT_EQ(std::set<std::string>(sizes.begin() + 3, sizes.end()),
              (std::set<std::string>{"80 ", "-5", "1e2", "1.2.3"}));
}

TEST(ProfileReader, WhichFilesArePresent)
{
    auto reader = [](const fs::path& f) { return read_profile_data(f); };

    EXPECT_EQ(families_of(read_profile_data(kFixtures / "profiles_only2")),
              (std::vector<std::string>{"IPBL 200", "IPBV 100"}));

    const auto none = failure_of(reader, kFixtures / "channels");
    EXPECT_EQ(none.key(), "error_no_data_files");
    EXPECT_STREQ(none.what(), "error_no_data_files");  // the window words it

    const auto empty = failure_of(reader, kFixtures / "profiles_headings_only");
    EXPECT_EQ(empty.key(), "error_no_valid_data");
    EXPECT_STREQ(empty.what(), "error_no_valid_data");

    // A file that exists but cannot be read gives no rows and no message.
    TempFolder folder("profile-dir");
    fs::create_directory(folder.path / kProfileFile);
    EXPECT_EQ(failure_of(reader, folder.path).key(), "error_no_valid_data");
    folder.write(kProfileFile2, read_file(kFixtures / "profiles_only2" / kProfileFile2));
    EXPECT_EQ(read_profile_data(folder.path).size(), 2u);
}

// The files that ship in the folder "Stahl".
TEST(ShippedProfileData, EveryLineIsCompleteAndReadsAsNumbers)
{
    auto index_of = [](const char* symbol) {
        const auto& f = value_fields();
        return static_cast<std::size_t>(
            std::find_if(f.begin(), f.end(), [&](const ValueField& v) { return std::string(v.symbol) == symbol; }) -
            f.begin());
    };
    // Fields without a source (see tools/profiles/README.md): marked absent,
    // never written as a number that would read as a value.
    const std::set<std::size_t> absent = {index_of("r2"), index_of("dl"), index_of("wl"), index_of("W3")};
    const std::set<std::string> without_centroid = {"UNP 50", "UNP 65"};

    std::set<std::string> seen;
    for (const char* name : {kChannelFile, kProfileFile, kProfileFile2}) {
        const std::string text = read_file(kShipped / name);
        ASSERT_FALSE(text.empty()) << name;
        ASSERT_TRUE(is_valid_utf8(text)) << name;
        const auto raw = parse_profile_lines(text, 1, 0);
        ASSERT_FALSE(raw.empty()) << name;
        for (const auto& row : raw) {
            const std::string label = row.at(0) + " " + (row.size() > 1 ? row[1] : "");
            ASSERT_EQ(row.size(), kFieldCount) << name << ": " << label;
            EXPECT_TRUE(seen.insert(label).second) << "twice: " << label;
            const auto values = row_values(row);
            const auto known = row_known_values(row);
            for (std::size_t i = 0; i < kValueCount; ++i) {
                const char* symbol = value_fields()[i].symbol;
                const bool not_given = absent.count(i) ||
                                       (without_centroid.count(label) && (symbol == std::string("a") ||
                                                                         symbol == std::string("Sy")));
                if (not_given) {
                    EXPECT_EQ(row[i + 2], kAbsentValue) << label << " " << symbol;
                    EXPECT_FALSE(known[i].has_value()) << label << " " << symbol;
                } else {
                    EXPECT_TRUE(kelvaron::read_number(row[i + 2]).has_value()) << label << " " << symbol;
                    EXPECT_GT(values[i], 0.0) << label << " " << symbol;
                    EXPECT_EQ(known[i], values[i]) << label << " " << symbol;
                }
            }
            // Lateral-torsional lengths: Lp below Lr, both shorter for a stronger steel.
            const std::size_t lp = index_of("Lp_ST37");
            for (std::size_t g = 0; g < 3; ++g) EXPECT_LT(values[lp + 2 * g], values[lp + 2 * g + 1]) << label;
            EXPECT_GT(values[lp], values[lp + 2]) << label;
            EXPECT_GT(values[lp + 2], values[lp + 4]) << label;
        }
    }
}

TEST(ShippedProfileData, EveryFamilyWithDataHasSizes)
{
    const auto channels = read_channel_data(kShipped);
    for (const auto& family : channel_families()) {
        EXPECT_FALSE(channel_sizes(channels, family).empty()) << family;
    }
    const auto profiles = read_profile_data(kShipped);
    for (const auto& family : profile_families()) {
        const auto sizes = profile_sizes(profiles, family);
        EXPECT_FALSE(sizes.empty()) << family;
        for (const auto& size : sizes) ASSERT_NE(find_row(profiles, family, size), nullptr) << family << size;
    }
}

// A field "-" is a value the sources do not give; any other field reads as
// row_values reads it (a non-number, an empty field too, as 0).
TEST(ProfileValues, TheAbsentMarkAloneLeavesAValueEmpty)
{
    struct Case {
        const char* field;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"-", std::nullopt}, {" - ", std::nullopt}, {"--", 0.0}, {"-5", -5.0},
        {"0", 0.0},          {"", 0.0},             {"abc", 0.0}, {"12.5", 12.5},
    };
    for (const Case& c : cases) {
        Row row(kFieldCount, "1");
        row[0] = "UAP";
        row[2 + 13] = c.field;  // Sy
        const auto known = row_known_values(row);
        EXPECT_EQ(known[13], c.value) << "'" << c.field << "'";
        EXPECT_EQ(known[12], 1.0);
        EXPECT_EQ(row_values(row)[13], c.value.value_or(0.0)) << "'" << c.field << "'";
    }
    // A row shorter than 35 fields: the missing values count as 0, as before.
    const auto short_row = row_known_values(Row{"UAP", "80", "7"});
    EXPECT_EQ(short_row[0], 7.0);
    EXPECT_EQ(short_row[32], 0.0);
}

// The nine UAP sizes of uap-dimensions.csv ship in ChannelData.txt with the
// listed dimensions and mass, and each area derived from the plates carries
// the listed mass within 0.5 % at 7850 kg/m3.
// By hand, UAP 80 (80 x 45, tw 5, tf 8, r 8): flanges 2 x 45 x 8 = 720, web
// (80 - 16) x 5 = 320, fillets 2 x (1 - pi/4) x 64 = 27.47: A = 1067.5 mm2,
// 1067.5e-6 x 7850 = 8.380 kg/m against the listed 8.38. Ix: flanges
// 2 x (45 x 8^3/12 + 360 x 36^2) = 936960, web 5 x 64^3/12 = 109227, fillets
// 2 x 13.735 x (32 - 1.787)^2 = 25075 (centroid 8 x (10 - 3 pi)/(12 - 3 pi) =
// 1.787 from the faces): Ix = 1071262 -> 1071000 mm4.
TEST(ShippedProfileData, UapAreasMatchTheListedMass)
{
    constexpr double kSteelDensity = 7850.0;  // kg/m3
    std::ifstream csv(fs::path(KELVARON_TEST_FIXTURES) / ".." / ".." / "tools" / "profiles" / "uap-dimensions.csv");
    ASSERT_TRUE(csv) << "uap-dimensions.csv";
    std::string line;
    std::getline(csv, line);  // heading
    const auto rows = read_channel_data(kShipped);
    std::vector<std::string> listed;
    while (std::getline(csv, line)) {
        if (line.empty()) continue;
        std::vector<std::string> f;
        std::stringstream in(line);
        for (std::string cell; std::getline(in, cell, ',');) f.push_back(cell);
        ASSERT_EQ(f.size(), 8u) << line;
        listed.push_back(f[1]);
        const Row* row = find_row(rows, "UAP", f[1]);
        ASSERT_NE(row, nullptr) << "UAP " << f[1];
        const auto v = row_known_values(*row);
        // d, bf, tw, tf, k and G as listed
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(v[i], kelvaron::read_number(f[2 + i])) << "UAP " << f[1] << " " << i;
        const double mass = *kelvaron::read_number(f[7]);
        EXPECT_EQ(v[7], mass) << "UAP " << f[1];
        ASSERT_TRUE(v[6].has_value());
        const double from_area = *v[6] * 1e-6 * kSteelDensity;
        EXPECT_NEAR(from_area / mass, 1.0, 0.005) << "UAP " << f[1] << ": A = " << *v[6];
        // Every property the channel window shows is derived: only the four
        // fields without any source stay empty.
        for (std::size_t i = 0; i < kValueCount; ++i) EXPECT_EQ(v[i].has_value(), i < 29) << "UAP " << f[1] << " " << i;
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"80", "100", "130", "150", "175", "200", "220", "250", "300"}));
    EXPECT_EQ(channel_sizes(rows, "UAP"), listed);
    const Row* uap80 = find_row(rows, "UAP", "80");
    EXPECT_EQ(row_known_values(*uap80)[6], 1067.0);      // A, 4 significant figures of 1067.5
    EXPECT_EQ(row_known_values(*uap80)[8], 1071000.0);   // Ix
}
