#pragma once
// The frame the four bolt-group windows share: a group of bolts on one
// rectangular plate, added, edited, deleted, listed and drawn, with the
// buttons' live enabling and the two result tables' export. A window
// derives from BoltGroupWindow with its variant, declares the editor's
// fields with the declare_* helpers in the order of its input panel among
// its own fields, calls build() and then finish_editor().
//
// The variants differ (tabled in variant_of()): the bolt record's fields,
// the option lists, the add/edit checks, the live enabling, the list line,
// the drawing's title and the grade-to-Fu rule.
#include <QString>
#include <QStringList>
#include <vector>

#include <QSizeF>
#include <optional>

#include "calculators/bolted/bolt_group/bolt_group_export.h"
#include "core/bolted/bolt_holes.h"
#include "core/bolted/group_spacing.h"
#include "framework/window/calculator_window.h"

class QListWidget;
class QListWidgetItem;
class QTableWidget;

namespace kelvaron::ui {
class PlateCanvas;
}

namespace kelvaron::calc::bolted::bolt_group {

enum class GroupVariant {
    ShearTension,  // bearing bolts under tension and shear
    SlipCritical,  // slip-critical bolts under tension and shear
    TorsionShear,  // eccentric group under torque and shear
    Torsion,       // group under torque alone
};

// One bolt of the group. Coordinates in mm from the plate's lower-left
// corner; option fields hold the option's position in its list.
struct BoltRecord {
    double x = 0.0;
    double y = 0.0;
    QString size;          // "M16" ... "M36" or "Custom"; empty in the shear-tension window
    double db = 0.0;       // the bolt's diameter, mm
    int hole_type = 0;     // bolt_types: 0 standard, 1 oversized, 2 short slot, 3 long slot
    int strength = 0;      // bolt_strengths
    int thread = 0;        // thread_conditions (shear-tension) or thread_positions (torsion-shear)
    int surface = 0;       // surface_classes (slip-critical)
    int fillers = 0;       // filler_plates (slip-critical)
    int slip_planes = 1;   // (slip-critical)
    int orientation = 0;   // orientations: 0 along X, 1 along Y
    double fu = 830.0;     // bolt Fu typed with the bolt (torsion windows), MPa
    bool custom_size() const { return size == "Custom"; }
};

// The core's view of a record's hole.
kelvaron::bolted::HoleRecord hole_of(const BoltRecord& bolt);

// The frame of the four bolt-group windows in the catalogue's folder
// `folder_path`: inputs, list and drawing, then the two tables.
ui::WindowConfig group_window_config(const QString& folder_path);
// The texts the four windows share: the spacing tables' titles and the
// refusals of an empty group and of coordinates too large to measure.
void add_group_texts(ui::TextTable& t);
class BoltGroupWindow : public ui::CalculatorWindow {
    Q_OBJECT
public:
    const GroupVariant variant;
    const ExportVariant export_variant;
    std::vector<BoltRecord> bolts;
    // The held resistance rows, as saved (the spacing table is the base's
    // held result); the sheet takes them in the language of the save.
    std::vector<ui::ResultRow> pn_table_data;
    // Under the spacing table: the resistance table and the critical bolt's
    // summary, which shows the prompt result_label_text until a calculation
    // and again after a language switch.
    QTableWidget* pn_table = nullptr;
    QLabel* result_label = nullptr;
    // The last calculation's critical bolt, from 1 (0: it stopped without
    // resistance rows), and whether a spacing check failed.
    std::optional<int> critical_bolt_idx;
    bool spacing_failed = false;
    // The bolt list's widgets (the base's record list) and the drawing under it.
    QListWidget* bolt_list = nullptr;
    QLabel* bolt_list_label = nullptr;
    ui::PlateCanvas* plate_canvas = nullptr;
    QPushButton* add_bolt_button = nullptr;
    QPushButton* edit_bolt_button = nullptr;
    QPushButton* delete_bolt_button = nullptr;

public Q_SLOTS:
    // The bolt list's Add, Edit and Delete; the list again from `bolts`.
    void add_bolt_button_pushed();
    void edit_bolt_button_pushed();
    void delete_bolt_button_pushed();
    void bolt_list_value_changed(QListWidgetItem* current, QListWidgetItem* previous);
    void update_bolt_list();
    void plot_plate();
    void update_orientation_combo();
    void update_custom_diameter();
    void update_fu();
    void update_buttons() { update_calculate_button(); }

protected:
    BoltGroupWindow(ui::WindowConfig config, GroupVariant variant, ExportVariant export_variant);

    // --- the editor's fields, declared in the window's panel order ---------
    void declare_plate();            // width, height, thickness
    void declare_coordinates();      // x_coord, y_coord
    void declare_diameter();         // typed (shear-tension) or the size list with its custom field
    void declare_hole_type();
    void declare_strength();
    void declare_thread();           // thread condition or thread position, where the variant has one
    void declare_surface_and_fillers();  // slip-critical: surface class, filler plates
    void declare_slip_planes();      // slip-critical
    void declare_bolt_fu();          // torsion windows: fu
    void declare_orientation();
    void declare_editor_buttons();   // the bolt list, Add, Edit, Delete (further buttons), drawing
    // After build(): connects the list, draws the empty plate, runs the enabling.
    void finish_editor();

    // --- the result -----------------------------------------------------------
    // What compute() gives besides the spacing rows; calculated() shows it
    // and holds it, so that a save's calculation in another language leaves
    // the shown result alone.
    struct GroupResult {
        std::vector<ui::ResultRow> shown;  // the resistance rows as shown
        std::vector<ui::ResultRow> saved;  // as saved (full precision); empty: as shown
        QString summary;                   // in the calculation's language
        QString refusal;                   // a box after the rows are shown
        int critical = 0;                  // from 1; 0: no resistance rows
        bool spacing_failed = false;
    };
    GroupResult group_result;
    // The resistance sheet's columns written at full precision.
    QVector<int> pn_number_columns;
    // A new result from a spacing check: group_result emptied but for the
    // check's flag; the spacing rows in both languages, in the variant's wording.
    std::vector<ui::ResultRow> begin_result(const kelvaron::bolted::GroupSpacingResult& spacing);

    // --- what the window's own parts read -----------------------------------
    // The number in a field, or nothing (empty or not a number).
    std::optional<double> number_in(const QString& field) const;
    bool field_empty(const QString& field) const;
    // The number in a field, `empty` when the field is empty or absent; a
    // text that is no number reads 0 and, if `unreadable` is still empty,
    // is named there.
    double read_or(const QString& field, double empty, QString& unreadable) const;
    // The spacing check's input: the group's holes on a W x H x t plate
    // (other settings at their defaults).
    kelvaron::bolted::GroupSpacingInput spacing_input(double width, double height, double thickness) const;
    // A typed plate size for the drawing: W, H (100, 80 when unreadable).
    QSizeF plate_for_drawing() const;
    // Whether the last calculation holds a result (the save button's rule).
    virtual bool result_held() const { return results_table_data.held; }
    // Further buttons of the window enabled with its inputs (beyond the editor's).
    virtual void window_buttons_changed(bool fields_valid) { (void)fields_valid; }
    // The window's own fields judged by the live enabling (shear-tension:
    // fu, tu, vx, vy; slip-critical: tu, vx, vy).
    QStringList judged_window_fields;

    // --- hooks of the base ---------------------------------------------------
    bool inputs_valid(const ui::Inputs& in) const override;
    void validation_changed(bool valid) override;
    void option_changed(const QString& name, int index) override;
    // The plate drawn again with the new language's titles.
    void update_ui_texts() override;
    // The spacing sheet, then the resistance sheet under the titles of the
    // text list "table_headers_pn", both in the language of the save.
    std::vector<ui::Sheet> export_sheets() const override;
    // The resistance table and the summary under the spacing table.
    void fill_panel(ui::PanelPart part, QVBoxLayout* layout) override;
    // The resistance rows, the summary and a refusal after them.
    void calculated() override;

    // The record the inputs describe, or nothing after showing the refusal box.
    std::optional<BoltRecord> read_bolt();
    // The list line of bolt `i` (from 0) in the current language.
    QString list_line(int i) const;
    // Loads a record into the inputs (selection).
    void load_bolt(const BoltRecord& b);

private:
    bool editor_ready_ = false;
    QString summary_, summary_language_;  // the shown summary and its language
    ui::RecordList<BoltRecord>* bolts_editor_ = nullptr;
    bool fields_valid() const;
    QStringList failing_live_fields() const;  // slip-critical live check
    bool any_unreadable(const QStringList& fields) const;
    QString label_text(const QString& field) const;
    double grade_fu(int strength) const;
};

}  // namespace kelvaron::calc::bolted::bolt_group
