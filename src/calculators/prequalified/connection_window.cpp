/*
 * Supplies what the bolted connection windows add to CalculatorWindow: selector positions become
 * core enumerators, fields are declared positive and placed on tabs, and core check rows become
 * table cells through the row helpers. Table headers and row names are looked up at the time of
 * use, so they follow the current language.
 */
#include "calculators/prequalified/connection_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace kelvaron::calc::prequalified {

namespace bolted = ::kelvaron::bolted;
using namespace kelvaron::ui;

bolted::ThreadStatus thread_status_at(int position)
{
    // Every position but 0 counts as excluded, including the -1 a combo box reports when nothing
    // is selected.
    return position == 0 ? bolted::ThreadStatus::InShearPlane : bolted::ThreadStatus::ExcludedFromShearPlane;
}

bolted::FillerPlates filler_plates_at(int position)
{
    static const bolted::FillerPlates kFillers[] = {bolted::FillerPlates::None, bolted::FillerPlates::One,
                                                    bolted::FillerPlates::TwoOrMore};
    // The clamp keeps the index inside the array: -1 gives None and 5 gives TwoOrMore.
    return kFillers[std::clamp(position, 0, 2)];
}

ConnectionWindow::ConnectionWindow(WindowConfig config) : CalculatorWindow(std::move(config)) {}

void ConnectionWindow::update_ui_texts()
{
    CalculatorWindow::update_ui_texts();
    if (language_combo && language_combo->count() == 2) {
        // Renaming the current item would otherwise signal listeners as if the user had acted.
        const QSignalBlocker block(language_combo);
        const QStringList items = tl("language_combo");
        for (int i = 0; i < 2; ++i) language_combo->setItemText(i, items.value(i));
    }
}

FieldBuilder<NumberField> ConnectionWindow::tab_field(const QString& name, const QString& en, const QString& fa,
                                                      int tab)
{
    return number(name).label(en, fa).positive().on_tab(tab);
}

void ConnectionWindow::build_with_tabs()
{
    build();
    // The tab bar is styled after build(), because field_tabs must exist by then.
    field_tabs->tabBar()->setStyleSheet(connection_tab_style());
}

void ConnectionWindow::empty_quietly(NumberField field)
{
    const QSignalBlocker block(edit(field));
    edit(field)->clear();
}

QStringList ConnectionWindow::check_cells(const ::kelvaron::seismic::DesignCheckRow& row,
                                          const std::vector<ConnectionRowText>& table) const
{
    const ConnectionRowText& text = row_text(table, row.key);
    return connection_row_cells(row, text, t(text.parameter));
}

std::vector<Sheet> ConnectionWindow::export_sheets() const
{
    return connection_sheets(results_table_data, tl("table_headers"));
}

}  // namespace kelvaron::calc::prequalified
