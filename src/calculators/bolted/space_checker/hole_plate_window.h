#pragma once
// The frame the two hole-layout windows of this folder share: bolt holes laid
// out one by one on a rectangular plate, listed and drawn with the force
// direction, checked when a button is pressed (no live validation: every
// button stays enabled). Each field is read with the one number reader; a
// text that is no number is refused naming its field, and the plate values
// are stored only once they are checked.
#include <QString>
#include <optional>
#include <vector>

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
    virtual void plot_plate();
    void update_calculate_button() override;
    void update_ui_texts() override;

protected:
    explicit HolePlateWindow(ui::WindowConfig config);

    // Declarations of the shared fields, in the order of the input panel.
    void declare_plate();
    void declare_hole_fields();  // hole diameter, type, orientation, x, y
    void declare_force_direction(const QStringList& en, const QStringList& fa);
    // The hole list with Add, Edit, Delete (further buttons above Calculate)
    // and the drawing under it.
    void declare_editor_buttons();
    // After build(): disables the orientation and draws.
    void finish_editor();

    // The number in `field`, or nothing after the box naming the field.
    std::optional<double> read_value(ui::NumberField field);
    // Reads and checks the plate (and whatever the window adds to it); stores
    // the values only when every one passes. False after a refusal box.
    virtual bool read_plate();
    // The list line's diameter tag: "d=" or "db=".
    virtual QString diameter_tag() const = 0;
    virtual QString plate_title() const { return "Plate with Bolt Holes and Force Direction"; }
    // Draws one hole (number from 1) and the force.
    virtual void draw_hole(const kelvaron::bolted::HoleRecord& hole, int number) = 0;
    virtual void draw_force() = 0;
    // The force direction chosen (X or Y; Z where the window lists it).
    kelvaron::bolted::ForceDirection chosen_force() const;

    void option_changed(const QString& name, int index) override;

private:
    std::optional<kelvaron::bolted::HoleRecord> read_hole();
    QString hole_line(int i) const;
    ui::RecordList<kelvaron::bolted::HoleRecord>* holes_editor_ = nullptr;
    bool editor_ready_ = false;
};

// The texts both layout windows share.
void add_hole_plate_texts(ui::TextTable& t);

}  // namespace kelvaron::calc::bolted::space_checker
