#pragma once
// The chevron designer's load-combination window for one storey: the dead,
// live, snow and earthquake loads (or the two brace forces typed directly)
// give the seismic combinations with overstrength, shown with their
// arithmetic; "Save to Project" stores the inputs and the design forces in
// the storey's loads, "Save to Excel" writes the table.
//
// Design forces (compression positive in the combinations):
//   Pu compression = the greatest combination, Pu tension = the magnitude of
//   the most tensile combination of all sets formed (0 when none is tensile),
//   each set formed with X primary and with Y primary.
#include <QMainWindow>
#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/braced/floor_record.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kelvaron::calc::braced::chevron::load_combination_module {

class LoadCombinationModule : public QMainWindow {
    Q_OBJECT
public:
    // By itself: a window over its own one-storey frame.
    LoadCombinationModule();
    // For storey `floor_idx` (from 0) of the designer's list; `callback` runs
    // after a save to the project.
    LoadCombinationModule(QWidget* parent, kelvaron::braced::DataManager* data_manager, int floor_idx,
                          std::function<void()> callback);

    // Load keys of the entry fields, in their order.
    static const QStringList& load_keys();

    QMap<QString, QLineEdit*> inputs;
    QMap<QString, QLabel*> labels;
    QComboBox* load_type = nullptr;
    QComboBox* earthquake_type = nullptr;
    QCheckBox* same_system = nullptr;
    QComboBox* system_x = nullptr;
    QComboBox* system_y = nullptr;
    QLabel* system_x_label = nullptr;
    QLabel* system_y_label = nullptr;
    QLabel* earthquake_label = nullptr;
    QPushButton* calculate_button = nullptr;
    QPushButton* save_project_button = nullptr;
    QPushButton* save_excel_button = nullptr;
    QTableWidget* results_table = nullptr;

    // The held rows: combination, value, unit, calculation.
    std::optional<std::vector<QStringList>> table_data;

public Q_SLOTS:
    void update_ui();
    void update_calculate_button();
    void calculate_button_pushed();
    void save_to_datamanager();
    void save_to_excel();

private:
    void create_components();
    void load_floor_data();
    // Whether every shown load reads as a number (empty = 0) within its rule.
    bool inputs_valid() const;
    int floor_number() const { return floor_idx_ + 1; }

    std::unique_ptr<kelvaron::braced::DataManager> own_data_;
    kelvaron::braced::DataManager* data_manager_ = nullptr;
    int floor_idx_ = 0;
    std::function<void()> callback_;
    // The design forces of the held result.
    double held_compression_ = 0, held_tension_ = 0;
};

}  // namespace kelvaron::calc::braced::chevron::load_combination_module
