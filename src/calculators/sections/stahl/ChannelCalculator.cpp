/*
 * Looks up one rolled channel by type and size and shows its tabulated values. The constructor
 * prepares the texts and hands over to build_table_window(), which reads the rows through
 * read_channel_data() and fills the selectors. From then on a change of type asks sizes_of() for
 * the sizes among the rows held, and a change of size redraws the table.
 */
#include "calculators/sections/stahl/ChannelCalculator.h"

#include "calculators/sections/stahl/table_texts.h"
#include "framework/registry.h"

namespace kelvaron::calc::sections::stahl::channel_calculator {

using namespace kelvaron::ui;

ChannelCalculator::ChannelCalculator()
    : ProfileTableWindow(profile_table_config("ChannelResults.xlsx"), "channel_type", "channel_size",
                         profiles::channel_families())
{
    // This window writes the placeholder of every text as "%s".
    for (const char* key : {"error_calculation", "error_image", "error_image_not_found", "save_success", "save_error"}) {
        for (const char* lang : {"en", "fa"}) {
            // The replacement works on a copy, so set() has to write it back. These keys must
            // already be in the table when the loop runs.
            QString text = texts.text(lang, key);
            texts.set(lang, key, text.replace("{}", "%s"));
        }
    }
    add_table_texts(texts);
    texts.add("window_title", "Channel Profile Calculator UPE, UAP and UNP",
              "محاسبه مشخصات مقاطع ناودانی UPE، UAP و UNP");
    texts.add("channel_type_label", "Channel Type:", "نوع مقطع:");
    texts.add("channel_size_label", "Channel Size:", "اندازه مقطع:");
    // fill_placeholder() tries "{}" first and then "%s", so for the type UPE this reads "No sizes
    // found for channel type UPE."
    texts.add("error_no_sizes", "No sizes found for channel type %s.",
              "هیچ اندازه\u200cای برای نوع مقطع %s یافت نشد.");
    texts.add("error_update_size_menu", "Error updating size menu: %s",
              "خطا در به\u200cروزرسانی منوی اندازه: %s");
    texts.add("error_display_results", "Error displaying results: %s", "خطا در نمایش نتایج: %s");
    texts.add("error_no_selection", "Please select channel type and size first.",
              "ابتدا نوع و اندازه مقطع را انتخاب کنید.");
    texts.add("error_file_open",
              "Cannot open ChannelData.txt. Make sure the file exists in the current directory.",
              "نمی\u200cتوان فایل ChannelData.txt را باز کرد. مطمئن شوید فایل در دایرکتوری جاری وجود دارد.");
    texts.add("error_no_valid_data", "No valid data found in ChannelData.txt.",
              "هیچ داده معتبری در ChannelData.txt یافت نشد.");
    // Must follow the texts, since a failed read reports its error from here. It also calls the
    // virtual read_rows() and sizes_of(), which reach this class's versions only once the base
    // constructor has finished.
    build_table_window();
    // Reached after a failed read too, because build_table_window() catches the exception and
    // leaves the rows empty.
    showMaximized();
}

std::vector<profiles::Row> ChannelCalculator::read_channel_data() const
{
    try {
        return profiles::read_channel_data(data_folder());
    } catch (const profiles::DataFileError& e) {
        // An error without a key passes on unchanged. Otherwise the key selects a text of this
        // window, and a new exception carries that text as its message.
        if (e.key().empty()) throw;
        throw profiles::DataFileError(e.key(), t(QString::fromStdString(e.key())).toStdString());
    }
}

std::vector<std::string> ChannelCalculator::sizes_of(std::string_view family) const
{
    // An empty result makes family_changed() report error_no_sizes and clear both the size
    // selector and the table.
    return profiles::channel_sizes(rows, family);
}

}  // namespace kelvaron::calc::sections::stahl::channel_calculator

KELVARON_REGISTER_WINDOW("Stahl", "ChannelCalculator", "ChannelCalculator",
                         kelvaron::calc::sections::stahl::channel_calculator::ChannelCalculator)
