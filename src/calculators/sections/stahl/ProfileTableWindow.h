#pragma once
// What the two profile-table windows of the folder "Stahl" share: they look
// one rolled profile up in their data files and show its 33 values. They run
// in Persian only, with no language row, no inputs, no Calculate button and
// no guide picture; choosing a family and a size shows the table at once, and
// the save button writes the table last shown to the worksheet "Sheet1".
//
// The page has two panels: the left one holds the family and size selectors
// and the save button, the right one the three-column results table.
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "core/profiles/profile_data.h"
#include "framework/window/calculator_window.h"

class QComboBox;
class QLabel;

namespace kelvaron::calc::sections::stahl {

// The first "{}" or, failing that, the first "%s" of a template replaced by `arg`.
QString fill_placeholder(const QString& templ, const QString& arg);

// The window settings the two windows have in common.
ui::WindowConfig profile_table_config(const QString& default_file_name);

class ProfileTableWindow : public ui::CalculatorWindow {
    Q_OBJECT
public:
    // The rows of the data files (an empty list when reading failed).
    std::vector<profiles::Row> rows;

    QLabel* type_label = nullptr;
    QComboBox* type_combo = nullptr;
    QLabel* size_label = nullptr;
    QComboBox* size_combo = nullptr;

    // Persian only: nothing to switch.
    void change_language(int) override {}

protected:
    // `type_name` and `size_name` name the selectors (<name>_label texts,
    // <name>_combo objects).
    ProfileTableWindow(ui::WindowConfig config, QString type_name, QString size_name,
                       std::vector<std::string> families);

    // Builds the window, reads the rows and shows the first profile; the
    // window's constructor calls it once its texts stand.
    void build_table_window();

    // Reads the data files; throws with the message to show.
    virtual std::vector<profiles::Row> read_rows() = 0;
    // The sizes of a family in the window's order.
    virtual std::vector<std::string> sizes_of(std::string_view family) const = 0;
    // Whether the family handler does nothing while no rows are held.
    virtual bool idle_without_rows() const = 0;

    // The family handler: fills the size selector and shows its first size.
    void family_changed();
    // The size handler: shows the table of the selected family and size.
    void size_changed();

    bool inputs_valid(const ui::Inputs&) const override { return true; }
    void option_changed(const QString& name, int index) override;

    // The folder of the window's own unit, where its data files are.
    std::filesystem::path data_folder() const;

private:
    void clear_table();

    const QString type_name_;
    const QString size_name_;
    const std::vector<std::string> families_;
};

}  // namespace kelvaron::calc::sections::stahl
