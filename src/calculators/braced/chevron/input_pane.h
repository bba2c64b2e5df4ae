#pragma once
// The chevron designer's input pane: the tabs "Floors", "Brace", "Beam" and
// "Load" over the designer's storey list, the current storey, and the saves
// that write a tab into the current storey's record.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

#include "core/braced/floor_record.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace kelvaron::calc::braced::chevron::input_pane {

class InputModule;

// "Create Floors": copies of one storey with the chosen properties.
class CopyFloorWindow : public QWidget {
    Q_OBJECT
public:
    CopyFloorWindow(InputModule* pane, QWidget* owner);
    QComboBox* source = nullptr;
    QLineEdit* count = nullptr;
    QComboBox* insert_after = nullptr;
    // "{section}/{key}" -> its check box, in the list's order.
    QMap<QString, QCheckBox*> properties;
    QPushButton* confirm = nullptr;

public Q_SLOTS:
    void confirm_copy();

private:
    InputModule* pane_;
};

// The Floors tab.
class FloorManager : public QObject {
    Q_OBJECT
public:
    FloorManager(QWidget* page, InputModule* pane);
    QComboBox* floor_select = nullptr;
    QLineEdit* similar_floors = nullptr;
    QTableWidget* floors_table = nullptr;
    QVBoxLayout* layout = nullptr;

    void update_floors_table();
    // Rebuilds the selector's items "1" .. count and shows the current storey.
    void refresh_selector();
    // After the storey list changed: pairs the brace types again, refreshes
    // the table and the selector and shows storey `floor_number` (from 1).
    void list_changed(int floor_number);

public Q_SLOTS:
    void add_floor();
    void edit_floor();
    void delete_floor();
    void open_copy_floor_window();
    void on_table_select();

private:
    InputModule* pane_;
};

class InputModule : public QWidget {
    Q_OBJECT
public:
    // `fixed_type`: the one brace arrangement of the designers that fix it.
    InputModule(QWidget* parent, kelvaron::braced::DataManager& data_manager,
                std::optional<kelvaron::braced::BraceType> fixed_type);

    kelvaron::braced::DataManager& data_manager;
    const std::optional<kelvaron::braced::BraceType> fixed_type;
    QString current_floor = QStringLiteral("1");
    QMap<QString, QWidget*> inputs;
    QMap<QString, QLabel*> labels;
    QMap<QString, QStringList> combobox_values;
    QMap<QString, QLabel*> current_floor_labels;
    QCheckBox* same_system_var = nullptr;
    QLabel* qu_display = nullptr;
    QLabel* pu_compression_display = nullptr;
    QLabel* pu_tension_display = nullptr;
    QTabWidget* tabs = nullptr;
    FloorManager* floor_manager = nullptr;
    QPushButton* update_types_button = nullptr;
    // Asked after every change of the storey list (the results pane rebuilds
    // its drawing cache).
    std::function<void()> floors_changed;

    QComboBox* combo(const QString& key) const;
    QLineEdit* edit(const QString& key) const;
    // The current storey's position, or nothing when it names none.
    std::optional<int> current_index() const;
    // The same; when it names none, shows `refusal` and gives nothing.
    std::optional<int> current_index_or_refuse(const QString& refusal);

public Q_SLOTS:
    void switch_floor();
    void on_combobox_select();
    void update_brace_variable_fields();
    void update_beam_variable_fields();
    void update_loads_variable_fields();
    void update_floors_table();
    void run_update_brace_types();
    void load_floor_data(int index);
    void save_brace_data();
    void save_beam_data();
    void save_loads_data();
    void show_guide_image();
    void show_load_combination_guide();
    void update_load_results();

    // The pairing step of the Floors tab: update_brace_types, its warnings in
    // one box titled "هشدار به‌روزرسانی".
    void pair_brace_types();

private:
    void build_brace_tab(QWidget* page);
    void build_beam_tab(QWidget* page);
    void build_load_tab(QWidget* page);
    QWidget* add_row(QVBoxLayout* layout, QWidget* parent, const QString& key, const QString& label,
                     const std::function<QWidget*(QWidget* row)>& make_field);
    QComboBox* add_combo(QVBoxLayout* layout, QWidget* parent, const QString& key, const QString& label,
                         const QStringList& items);
    QLineEdit* add_edit(QVBoxLayout* layout, QWidget* parent, const QString& key, const QString& label);
    void add_text(QVBoxLayout* layout, QWidget* parent, const QString& key, const QString& label);
    // Brace length and slenderness of the current storey's record.
    void refresh_length_and_slenderness(int index, bool with_messages);
    void error(const QString& text);
    void warning(const QString& text);

    QWidget* brace_variable_area_ = nullptr;
    QMap<QString, QWidget*> rows_;  // key -> its row (label above field)
};

}  // namespace kelvaron::calc::braced::chevron::input_pane
