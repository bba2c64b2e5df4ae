#pragma once
// An earlier frame of the channel connector window: the language row, an
// empty input panel, an empty picture box and an empty results table, with
// the input widgets built but placed nowhere. Nothing is connected and no
// catalogue entry opens it; the working window is ChannelShearCalculator.
#include <QMainWindow>
#include <QString>

#include "framework/window/text_table.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace kelvaron::calc::composite::composite_section::ui {

class ChannelShearConnectorUI : public QMainWindow {
public:
    ChannelShearConnectorUI();

    QString language = "fa";
    ::kelvaron::ui::TextTable texts;
    bool results_table_data = false;  // nothing is ever held

    QLabel* language_label = nullptr;
    QComboBox* language_combo = nullptr;
    QCheckBox* auto_compact_check = nullptr;
    QTabWidget* tab_widget = nullptr;
    QLabel* image_label = nullptr;
    QLabel* results_label = nullptr;
    QTableWidget* results_table = nullptr;

    // Built, never placed.
    QComboBox *be_mode_combo = nullptr, *beam_type_combo = nullptr, *section_type_combo = nullptr;
    QCheckBox *unequal_spacing_check = nullptr, *manual_isection_check = nullptr;
    QLineEdit *be_manual_edit = nullptr, *span_edit = nullptr, *beam_spacing_left_edit = nullptr,
              *beam_spacing_right_edit = nullptr, *slab_edge_edit = nullptr, *bf_edit = nullptr, *tf_edit = nullptr,
              *bft_edit = nullptr, *tft_edit = nullptr, *bfb_edit = nullptr, *tfb_edit = nullptr, *d_edit = nullptr,
              *tw_edit = nullptr, *fy_edit = nullptr, *as_edit = nullptr, *fc_edit = nullptr, *ts_edit = nullptr,
              *tf_ch_edit = nullptr, *tw_ch_edit = nullptr, *la_edit = nullptr, *n_edit = nullptr;
    QPushButton *calculate_button = nullptr, *save_excel_button = nullptr, *clear_button = nullptr;

private:
    void add_texts();
    QString t(const QString& key) const { return texts.text(language, key); }
};

}  // namespace kelvaron::calc::composite::composite_section::ui
