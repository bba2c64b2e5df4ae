#include "calculators/sections/stahl/ProfileTableWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "framework/program_folder.h"

namespace kelvaron::calc::sections::stahl {

using namespace kelvaron::ui;

QString fill_placeholder(const QString& templ, const QString& arg)
{
    for (const char* marker : {"{}", "%s"}) {
        const int at = templ.indexOf(QLatin1String(marker));
        if (at >= 0) {
            QString out = templ;
            out.replace(at, 2, arg);
            return out;
        }
    }
    return templ;
}

WindowConfig profile_table_config(const QString& default_file_name)
{
    WindowConfig c;
    c.folder_path = "Stahl";
    c.language_row = false;
    // 900 by 600 would cut the table: its three columns (200, 100 and 50 at
    // least), the row numbers and the scroll bar need more than 400.
    c.geometry = QRect(10, 50, 1000, 600);
    // Two panels of at least 400 on the page: the results beside the selectors.
    c.layout.frame = Frame::TwoPanels;
    c.layout.panel_widths = {400, 400};
    c.ending = WindowEnding::NotShown;  // shown once the rows are read
    c.loader = PictureLoader::None;
    c.layout.column_widths = {200, 100, 50};
    c.layout.table_width = 0;  // the panel's width, 400 at least
    c.layout.initial_rows = 0;
    c.layout.label_column_width = 150;
    c.layout.field_column_width = 150;
    c.layout.sized_rows = 5;
    c.language_items = LanguageItems::PersianEnglish;
    // Choosing a family and a size shows the table at once; the save button
    // refuses while nothing was shown.
    c.flow = Flow::LookUp;
    c.save.no_result_key = "error_no_selection";
    c.default_file_name = default_file_name;
    c.sheet_name = "Sheet1";
    return c;
}

ProfileTableWindow::ProfileTableWindow(WindowConfig config, QString type_name, QString size_name,
                                       std::vector<std::string> families)
    : CalculatorWindow(std::move(config)),
      type_name_(std::move(type_name)),
      size_name_(std::move(size_name)),
      families_(std::move(families))
{
}

std::filesystem::path ProfileTableWindow::data_folder() const
{
    return std::filesystem::path(unit_folder(config.folder_path).toStdU16String());
}

void ProfileTableWindow::build_table_window()
{
    QStringList families;
    for (const auto& f : families_) families << QString::fromStdString(f);
    option(type_name_).items(families, families);
    option(size_name_);  // its items come from the data files
    build();
    type_label = labels[type_name_];
    type_combo = combos[type_name_];
    size_label = labels[size_name_];
    size_combo = combos[size_name_];
    // Persian only: the table reads from the right, its names right-aligned
    // and a name's Latin symbol after its words, as Persian text runs.
    results_table->setLayoutDirection(Qt::RightToLeft);
    try {
        rows = read_rows();
    } catch (const std::exception& e) {
        error_box(QString::fromStdString(e.what()));
        rows.clear();
        return;
    }
    family_changed();
}

void ProfileTableWindow::option_changed(const QString& name, int)
{
    if (name == type_name_) family_changed();
    else size_changed();
}

void ProfileTableWindow::clear_table() { results_table->setRowCount(0); }

void ProfileTableWindow::family_changed()
{
    if (idle_without_rows() && rows.empty()) return;
    try {
        const QString family = type_combo->currentText();
        const std::vector<std::string> sizes = sizes_of(family.toStdString());
        if (sizes.empty()) {
            error_box(fill_placeholder(t("error_no_sizes"), family));
            size_combo->clear();  // runs the size handler, which finds no row
            clear_table();
            return;
        }
        {
            const QSignalBlocker block(size_combo);
            size_combo->clear();
            for (const auto& s : sizes) size_combo->addItem(QString::fromStdString(s));
            size_combo->setCurrentIndex(0);
        }
        size_changed();
    } catch (const std::exception& e) {
        error_box(fill_placeholder(t("error_update_size_menu"), QString::fromStdString(e.what())));
        clear_table();
    }
}

void ProfileTableWindow::size_changed()
{
    try {
        const profiles::Row* row =
            profiles::find_row(rows, type_combo->currentText().toStdString(), size_combo->currentText().toStdString());
        if (!row) {
            clear_table();
            return;
        }
        const auto values = profiles::row_known_values(*row);
        std::vector<ResultRow> shown;
        for (std::size_t i = 0; i < profiles::kValueCount; ++i) {
            // A value the sources do not give is a dash, not a 0.00 that reads as a value.
            const RowValue value = values[i] ? quantity(*values[i]) : not_applicable("\u2014", "\u2014");
            ResultRow r = result("param_names", static_cast<int>(i), value,
                                 QString::fromUtf8(profiles::value_fields()[i].unit));
            r.cells.prepend(row_name(r));
            shown.push_back(std::move(r));
        }
        show_and_hold(std::move(shown));
    } catch (const std::exception& e) {
        error_box(fill_placeholder(t("error_display_results"), QString::fromStdString(e.what())));
        clear_table();
    }
}

}  // namespace kelvaron::calc::sections::stahl
