#pragma once
// The frame the two hole-layout windows of this folder share: bolt holes laid
// out one by one on a rectangular plate, listed and drawn with the force
// direction, checked when a button is pressed (no live validation: every
// button stays enabled). Each field is read with the one number reader; a
// text that is no number is refused naming its field, and the plate values
// are stored only once they are checked.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "calculators/bolted/bolt_check_rows.h"
#include "core/bolted/bolt_holes.h"
#include "framework/window/calculator_window.h"

class QListWidget;

namespace kelvaron::ui {
class PlateCanvas;
}

namespace kelvaron::calc::bolted::space_checker {

class HolePlateWindow : public ui::CalculatorWindow {
    Q_OBJECT
public:
    // Holes in list order (numbered from 1): x, y, the diameter of the
    // window (the hole's own or its bolt's), type and orientation.
    std::vector<kelvaron::bolted::HoleRecord> holes;
    // The plate as last read and checked.
    double plate_width = 100.0, plate_height = 50.0, plate_thickness = 10.0;

    // The hole list's widgets (the base's record list) and the drawing under it.
    QListWidget* hole_list = nullptr;
    QLabel* hole_list_label = nullptr;
    ui::PlateCanvas* plate_canvas = nullptr;

    // The fields every layout window declares (names as their edits and selectors).
    ui::NumberField width, height, thickness, hole_diameter, x_coord, y_coord;
    ui::OptionField hole_type, hole_orientation, force_direction;

public Q_SLOTS:
    // The hole list's Add, Edit and Delete; the list again from `holes`.
    void add_hole();
    void edit_hole();
    void delete_hole();
    void update_hole_list();
    void update_hole_orientation();
    void plot_plate();
    void update_calculate_button() override;
    // The switch puts the selectors back on their first items: the slot
    // orientation is off again and the force drawn along x.
    void update_ui_texts() override;

protected:
    // `diameter_tag`: the list line's diameter tag, "d=" or "db=".
    HolePlateWindow(ui::WindowConfig config, QString diameter_tag);

    // Values the window keeps from its fields once they pass: each field must
    // read as a number, then each must be above zero (else `refusal_key`).
    // The windows read their fields themselves (config.fields_read_by_compute):
    // X, Y and the diameter are the next hole's, which only Add and Edit read.
    struct StoredValues {
        std::vector<std::pair<ui::NumberField, double*>> fields;
        QString refusal_key;
    };
    // [0] the plate (W, H, t and whatever the window adds), which Add and
    // Edit read too; then the groups only Calculate reads.
    std::vector<StoredValues> stored;

    // Declarations of the shared fields, in the order of the input panel.
    void declare_plate();
    void declare_hole_fields();  // hole type, orientation, x, y
    void declare_force_direction(const QStringList& en, const QStringList& fa);
    // The hole list with Add, Edit, Delete (further buttons above Calculate)
    // and the drawing under it.
    void declare_editor_buttons();
    // After build(): disables the orientation and draws.
    void finish_editor();

    // Every group of `stored` in order, then the holes: the first refusal in a box.
    void check_at_calculate(const ui::Inputs& in) const override;
    // The values of every group into their members.
    void take_stored(const ui::Inputs& in);
    // The spacing rows as the results table shows them.
    static std::vector<ui::ResultRow> spacing_table_rows(const std::vector<SpacingRow>& rows);

    // Draws one hole (number from 1) and the force.
    virtual void draw_hole(const kelvaron::bolted::HoleRecord& hole, int number) = 0;
    virtual void draw_force() = 0;
    // The force direction chosen (X or Y; Z where the window lists it).
    kelvaron::bolted::ForceDirection chosen_force() const;

    void option_changed(const QString& name, int index) override;

private:
    // "\"<its label>\" must be a number!"
    QString not_a_number(ui::NumberField field) const;
    static void take(const ui::Inputs& in, const StoredValues& group);
    std::optional<QString> refusal_of(const ui::Inputs& in, const StoredValues& group) const;
    // The number in `field`, or nothing after the box naming the field.
    std::optional<double> read_value(ui::NumberField field);
    // Reads, checks and stores the plate; false after a refusal box.
    bool read_plate();
    std::optional<kelvaron::bolted::HoleRecord> read_hole();
    QString hole_line(int i) const;
    const QString diameter_tag_;
    ui::RecordList<kelvaron::bolted::HoleRecord>* holes_editor_ = nullptr;
    bool editor_ready_ = false;
};

// The texts both layout windows share.
void add_hole_plate_texts(ui::TextTable& t);

}  // namespace kelvaron::calc::bolted::space_checker
