#pragma once
// The channel table: one UPE, UAP or UNP channel of ChannelData.txt with its
// 33 values. Catalogue entry "Channel Calculator".
#include "calculators/sections/stahl/ProfileTableWindow.h"

namespace kelvaron::calc::sections::stahl::channel_calculator {

class ChannelCalculator : public ProfileTableWindow {
    Q_OBJECT
public:
    ChannelCalculator();

    QComboBox*& channel_type_combo = type_combo;
    QComboBox*& channel_size_combo = size_combo;
    std::vector<profiles::Row>& channel_data = rows;

    // The rows of ChannelData.txt in the window's folder.
    std::vector<profiles::Row> read_channel_data() const;
    void channel_type_dropdown_value_changed() { family_changed(); }
    void channel_size_dropdown_value_changed() { size_changed(); }

protected:
    std::vector<profiles::Row> read_rows() override { return read_channel_data(); }
    std::vector<std::string> sizes_of(std::string_view family) const override;
    bool idle_without_rows() const override { return false; }
};

}  // namespace kelvaron::calc::sections::stahl::channel_calculator
