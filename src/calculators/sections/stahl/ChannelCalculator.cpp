#include "calculators/sections/stahl/ChannelCalculator.h"

#include "calculators/sections/stahl/table_texts.h"
#include "framework/registry.h"

namespace kelvaron::calc::stahl::channel_calculator {

using namespace kelvaron::ui;

ChannelCalculator::ChannelCalculator()
    : ProfileTableWindow(profile_table_config("ChannelResults.xlsx"), "channel_type", "channel_size",
                         profiles::channel_families())
{
    // This window writes the placeholder of every text as "%s".
    for (const char* key : {"error_calculation", "error_image", "error_image_not_found", "save_success", "save_error"}) {
        for (const char* lang : {"en", "fa"}) {
            QString text = texts.text(lang, key);
            texts.set(lang, key, text.replace("{}", "%s"));
        }
    }
    add_table_texts(texts);
    texts.add("window_title", "Channel Profile Calculator UPE, UAP and UNP",
              "محاسبه مشخصات مقاطع ناودانی UPE، UAP و UNP");
    texts.add("channel_type_label", "Channel Type:", "نوع مقطع:");
    texts.add("channel_size_label", "Channel Size:", "اندازه مقطع:");
    texts.add("error_no_sizes", "No sizes found for channel type %s.",
              "هیچ اندازه\u200cای برای نوع مقطع %s یافت نشد.");
    texts.add("error_update_size_menu", "Error updating size menu: %s",
              "خطا در به\u200cروزرسانی منوی اندازه: %s");
    texts.add("error_display_results", "Error displaying results: %s", "خطا در نمایش نتایج: %s");
    texts.add("error_no_selection", "Please select channel type and size first.",
              "ابتدا نوع و اندازه مقطع را انتخاب کنید.");
    for (const char* key : {"error_file_open", "error_no_valid_data"}) {
        texts.add(key, QString::fromStdString(profiles::channel_message(key, "en")),
                  QString::fromStdString(profiles::channel_message(key, "fa")));
    }
    build_table_window();
    showMaximized();
}

std::vector<profiles::Row> ChannelCalculator::read_channel_data() const
{
    return profiles::read_channel_data(data_folder(), language.toStdString());
}

std::vector<std::string> ChannelCalculator::sizes_of(std::string_view family) const
{
    return profiles::channel_sizes(rows, family);
}

}  // namespace kelvaron::calc::stahl::channel_calculator

KELVARON_REGISTER_WINDOW("Stahl", "ChannelCalculator", "ChannelCalculator",
                         kelvaron::calc::stahl::channel_calculator::ChannelCalculator)
