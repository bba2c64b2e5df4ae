#pragma once
// The I-profile table: one IPE, INP, IPB, IPBL or IPBV profile of
// ProfileData.txt and ProfileData2.txt with its 33 values. It has no catalogue
// entry and runs when started by itself.
#include "calculators/sections/stahl/ProfileTableWindow.h"

namespace kelvaron::calc::sections::stahl::profile_calculator {

class ProfileCalculator : public ProfileTableWindow {
    Q_OBJECT
public:
    ProfileCalculator();

    QComboBox*& profile_type_combo = type_combo;
    QComboBox*& profile_size_combo = size_combo;
    std::vector<profiles::Row>& profile_data = rows;

    // The rows of ProfileData.txt, then those of ProfileData2.txt.
    std::vector<profiles::Row> read_profile_data() const;
    void profile_type_dropdown_value_changed() { family_changed(); }
    void profile_size_dropdown_value_changed() { size_changed(); }

protected:
    std::vector<profiles::Row> read_rows() override { return read_profile_data(); }
    std::vector<std::string> sizes_of(std::string_view family) const override;
    bool idle_without_rows() const override { return true; }
};

}  // namespace kelvaron::calc::sections::stahl::profile_calculator
