#include "calculators/sections/stahl/ProfileCalculator.h"

#include "calculators/sections/stahl/table_texts.h"
#include "framework/registry.h"

namespace kelvaron::calc::sections::stahl::profile_calculator {

using namespace kelvaron::ui;

ProfileCalculator::ProfileCalculator()
    : ProfileTableWindow(profile_table_config("ProfileResults.xlsx"), "profile_type", "profile_size",
                         profiles::profile_families())
{
    add_table_texts(texts);
    texts.add("window_title", "IPE, INP, IPB, IPBL and IPBV Profile Calculator",
              "IPE, INP, IPB, IPBL و IPBV محاسبه\u200cگر پروفیل");
    texts.add("profile_type_label", "Profile Type:", "نوع پروفیل:");
    texts.add("profile_size_label", "Profile Size:", "اندازه پروفیل:");
    // The quotes belong to the message and stay: for the type IPE, fill_placeholder() replaces the
    // two characters "{}" and gives 'IPE'.
    texts.add("error_no_sizes", "No sizes found for profile type '{}'.",
              "هیچ اندازه\u200cای برای نوع پروفیل '{}' یافت نشد.");
    texts.add("error_update_size_menu", "Error updating size menu: {}",
              "خطا در به\u200cروزرسانی منوی اندازه: {}");
    texts.add("error_display_results", "Error displaying results: {}", "خطا در نمایش نتایج: {}");
    texts.add("error_no_selection", "Please select a profile type and size first.",
              "لطفاً ابتدا نوع و اندازه پروفیل را انتخاب کنید.");
    texts.add("error_no_data_files",
              "No profile data files found. Please ensure 'ProfileData.txt' or 'ProfileData2.txt' are "
              "in the same directory as the script.",
              "هیچ فایل داده پروفیلی یافت نشد. لطفاً مطمئن شوید که 'ProfileData.txt' یا "
              "'ProfileData2.txt' در همان دایرکتوری اسکریپت هستند.");
    texts.add("error_no_valid_data", "No valid data found in profile data files.",
              "داده معتبری در فایل\u200cهای داده پروفیل یافت نشد.");
    // Called here and not in the base constructor, where the overrides of read_rows() and
    // sizes_of() could not be reached yet. The texts above have to stand first, as errors met
    // while loading are shown at once.
    build_table_window();
    // The shared configuration leaves the window unshown, so it is shown here, after the load has
    // succeeded or its error has been reported.
    show();
}

std::vector<profiles::Row> ProfileCalculator::read_profile_data() const
{
    try {
        // The qualifier selects the free function; the bare name would find this member function
        // first.
        return profiles::read_profile_data(data_folder());
    } catch (const profiles::DataFileError& e) {
        // With no key there is no text to look up, so the original exception goes on with its own
        // message. With a key, t() supplies the sentence that build_table_window() puts in the
        // error box.
        if (e.key().empty()) throw;
        throw profiles::DataFileError(e.key(), t(QString::fromStdString(e.key())).toStdString());
    }
}

std::vector<std::string> ProfileCalculator::sizes_of(std::string_view family) const
{
    // Works on the rows already held. While there are none, family_changed() returns before
    // calling this, because idle_without_rows() is true for this window.
    return profiles::profile_sizes(rows, family);
}

}  // namespace kelvaron::calc::sections::stahl::profile_calculator

// No catalogue entry: the unit runs only when started by itself.
KELVARON_REGISTER_WINDOW("Stahl", "ProfileCalculator", "ProfileCalculator",
                         kelvaron::calc::sections::stahl::profile_calculator::ProfileCalculator)
