#pragma once
// What the two bolted prequalified connection windows (extended end plates,
// bolted flange plates) share beyond their texts: the positive fields on
// their tabs, the tab look, the language selector naming its items in the
// current language, the check rows as nine cells and the held rows saved
// under the current headers.
#include <vector>

#include "calculators/prequalified/connection_rows.h"
#include "core/bolted/bolt_holes.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::prequalified {

// The selector positions of the threads ("in the shear plane" first) and of
// the filler plates (none, one, two or more).
::kelvaron::bolted::ThreadStatus thread_status_at(int position);
::kelvaron::bolted::FillerPlates filler_plates_at(int position);

class ConnectionWindow : public ui::CalculatorWindow {
    Q_OBJECT
public:
    // The language selector names its items in the current language; the
    // choice stays where it is.
    void update_ui_texts() override;

protected:
    explicit ConnectionWindow(ui::WindowConfig config);

    // A field that must be positive, on the field tab `tab`.
    ui::FieldBuilder<ui::NumberField> tab_field(const QString& name, const QString& en, const QString& fa, int tab);
    // build(), then the field tabs take connection_tab_style().
    void build_with_tabs();
    // Empties a field without its change signal.
    void empty_quietly(ui::NumberField field);
    // The nine cells of a core row, its name in the current language.
    QStringList check_cells(const ::kelvaron::seismic::DesignCheckRow& row,
                            const std::vector<ConnectionRowText>& table) const;
    // The held rows under the headers of the current language, in "Sheet1".
    std::vector<ui::Sheet> export_sheets() const override;
};

}  // namespace kelvaron::calc::prequalified
