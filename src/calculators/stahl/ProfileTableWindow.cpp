/*
 * Shows the tabulated values of one steel profile, chosen by family and then by size.
 * build_table_window has to run after construction: it builds the frame, adds the two selectors,
 * reads the rows and starts the first lookup. From then on a new family refills the size list and
 * leads to the size handler, which finds the matching row and fills the results table. The rows
 * are read once and shared by both handlers, so nothing is calculated and the calculate button
 * stays hidden. Failures in a handler end in a message box and an empty table.
 */
#include "calculators/stahl/ProfileTableWindow.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "framework/program_folder.h"

namespace kelvaron::calc::stahl {

using namespace kelvaron::ui;

// Fills one placeholder only: the first "{}", or the first "%s" if the text has no "{}". "No sizes
// for {}" with "IPE" gives "No sizes for IPE"; a text with neither marker comes back unchanged.
// Both markers are two characters long, hence the 2 in the replacement.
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
    c.geometry = QRect(10, 50, 900, 600);
    // Two panels of at least 400 on the page: the results beside the selectors.
    c.picture_panel = false;
    c.panel_widths = {400, 400};
    c.ending = WindowEnding::NotShown;  // shown once the rows are read
    c.loader = PictureLoader::None;
    c.column_widths = {200, 100, 50};
    c.table_width = 400;
    c.initial_rows = 0;
    c.default_file_name = default_file_name;
    c.sheet_name = "Sheet1";
    return c;
}

// Only keeps the names and families. The object names and text keys are later built from the two
// names, so type_name "x" needs the text "x_label".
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

void ProfileTableWindow::place_buttons(QGridLayout* grid, int)
{
    // The selectors take rows 0 and 1 (added after the frame is built); the
    // save button row 2, across both columns.
    grid->addWidget(save_button, 2, 0, 1, 2, Qt::AlignRight);
}

void ProfileTableWindow::build_table_window()
{
    build();
    calculate_button->hide();

    left_grid->setColumnMinimumWidth(0, 150);
    left_grid->setColumnMinimumWidth(1, 150);
    // Rows 0 to 4 get at least 40 pixels each, any later row no minimum.
    for (int r = 0; r < left_grid->rowCount(); ++r) left_grid->setRowMinimumHeight(r, r <= 4 ? 40 : 0);

    type_label = new QLabel(left_panel);
    type_label->setObjectName(type_name_ + "_label");
    type_combo = new QComboBox(left_panel);
    type_combo->setObjectName(type_name_ + "_combo");
    for (const auto& f : families_) type_combo->addItem(QString::fromStdString(f));
    size_label = new QLabel(left_panel);
    size_label->setObjectName(size_name_ + "_label");
    size_combo = new QComboBox(left_panel);
    size_combo->setObjectName(size_name_ + "_combo");
    left_grid->addWidget(type_label, 0, 0, Qt::AlignLeft);
    left_grid->addWidget(type_combo, 0, 1, Qt::AlignRight);
    left_grid->addWidget(size_label, 1, 0, Qt::AlignLeft);
    left_grid->addWidget(size_combo, 1, 1, Qt::AlignRight);
    labels.insert(type_name_, type_label);
    labels.insert(size_name_, size_label);
    combos.insert(type_name_, type_combo);
    combos.insert(size_name_, size_combo);
    // The labels did not exist while build() ran, so their texts are set here.
    update_ui_texts();
    save_button->setEnabled(true);

    // The save button answers with this window's own refusal.
    disconnect(save_button, &QPushButton::clicked, this, nullptr);
    // The disconnect before this removes every link from the button's click to this window, so a
    // click runs save_table alone and not a second save as well.
    connect(save_button, &QPushButton::clicked, this, [this] { save_table(); });
    // Connected after the families were added: the first addItem changes the current index and
    // would otherwise call the handler before any row is read.
    connect(type_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { family_changed(); });
    connect(size_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { size_changed(); });

    // If reading fails, the window stays usable but has no rows, and the size list is left empty.
    try {
        rows = read_rows();
    } catch (const std::exception& e) {
        error_box(QString::fromStdString(e.what()));
        rows.clear();
        return;
    }
    // The first family was selected before the handlers were connected, so its sizes and values
    // have to be requested here.
    family_changed();
}

// The null checks cover a call made before build_table_window has created the labels.
void ProfileTableWindow::update_ui_texts()
{
    CalculatorWindow::update_ui_texts();
    if (type_label) type_label->setText(t(type_name_ + "_label"));
    if (size_label) size_label->setText(t(size_name_ + "_label"));
}

// Overrides the usual enabling: there is nothing to calculate, and save stays enabled because
// save_table itself answers when there is nothing to save.
void ProfileTableWindow::update_calculate_button()
{
    calculate_button->setEnabled(false);
    if (save_button) save_button->setEnabled(true);
}

void ProfileTableWindow::clear_table() { results_table->setRowCount(0); }

void ProfileTableWindow::family_changed()
{
    // A window that answers true to idle_without_rows stays silent when no rows were read;
    // otherwise an empty size list is reported below.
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
            // Clearing and refilling would each change the index and run size_changed on a
            // half-filled list. With signals blocked, it runs once, by the explicit call after
            // this block.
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
        // The row is looked up by the two displayed texts, so the selector items must match the
        // texts find_row compares with.
        const profiles::Row* row =
            profiles::find_row(rows, type_combo->currentText().toStdString(), size_combo->currentText().toStdString());
        if (!row) {
            clear_table();
            return;
        }
        const auto values = profiles::row_values(*row);
        const QStringList names = tl("param_names");
        std::vector<ResultRow> shown;
        for (std::size_t i = 0; i < profiles::kValueCount; ++i) {
            // A names list shorter than kValueCount leaves the name cell empty instead of reading
            // past its end.
            const QString name = static_cast<int>(i) < names.size() ? names[static_cast<int>(i)] : QString();
            shown.push_back(ResultRow{{name, num(values[i]), QString::fromUtf8(profiles::value_fields()[i].unit)}, {}, -1});
        }
        show_and_hold(std::move(shown));
    } catch (const std::exception& e) {
        error_box(fill_placeholder(t("error_display_results"), QString::fromStdString(e.what())));
        clear_table();
    }
}

void ProfileTableWindow::save_table()
{
    // Without held results the user gets this window's own message and save_results is not
    // reached.
    if (!results_table_data.held) {
        error_box(t("error_no_selection"));
        return;
    }
    save_results();
}

}  // namespace kelvaron::calc::stahl
