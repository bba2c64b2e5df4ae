/*
 * Builds the window of the channel shear connector calculator: a language row on top, and below it
 * a tab with three columns for inputs, a picture and a results table. The text table is filled
 * first, because the title, labels, lists and buttons are all read from it by key in the current
 * language. The input widgets and buttons are then created through small helpers as hidden
 * children of the central widget, outside the layouts. The constructor connects no signals; it
 * sets up widgets and their starting state.
 */
#include "calculators/composite/composite_section/ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "framework/bar_holder.h"
#include "framework/window/calculator_window.h"
#include "framework/window/selector_box.h"

namespace kelvaron::calc::composite::composite_section::ui {

// Each entry is a key, the English text and the Persian text. The two lists of an entry must keep
// the same item order, so that an index means the same choice in both languages: in "beam_types" 0
// is the internal beam and 1 the edge beam.
void ChannelShearConnectorUI::add_texts()
{
    auto& x = texts;
    x.add("window_title", "Channel Shear Connector Calculator", "محاسبه\u200cگر اتصال برشی کانال");
    x.add("tab_inputs", "Inputs", "ورودی\u200cها");
    x.add("results_label", "Results:", "نتایج:");
    // Five headers for the five columns of results_table; a new column needs a header in both
    // lists, a width and a larger column count in the constructor.
    x.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Calculation Description", "Status"},
          QStringList{"پارامتر", "مقدار", "واحد", "توضیحات محاسبات", "وضعیت"});
    x.add("language_label", "Language:", "زبان:");
    // Persian comes first in both languages, so index 0 is Persian even though English is the
    // first text argument.
    x.add("language_combo", QStringList{"Persian", "English"}, QStringList{"فارسی", "English"});
    x.add("auto_compact_label", "Auto Compact Layout", "فشرده\u200cسازی خودکار چیدمان");
    x.add("be_mode_label", "Effective Width Mode:", "حالت عرض مؤثر:");
    // The list keys are plurals apart from their label keys: "be_modes" fills the combo,
    // "be_mode_label" names it. The combo helper looks up the plural.
    x.add("be_modes", QStringList{"Automatic", "Manual"}, QStringList{"خودکار", "دستی"});
    x.add("be_manual_label", "Effective Width (mm):", "عرض مؤثر (mm):");
    x.add("span_label", "Span Length (mm):", "طول دهانه (mm):");
    x.add("beam_spacing_left_label", "Beam Spacing Left (mm):", "فاصله تیرها سمت چپ (mm):");
    x.add("unequal_spacing_check", "Unequal Spacing?", "فاصله\u200cگذاری نامساوی؟");
    x.add("beam_spacing_right_label", "Beam Spacing Right (mm):", "فاصله تیرها سمت راست (mm):");
    x.add("slab_edge_label", "Slab Edge Distance (mm):", "فاصله لبه دال (mm):");
    x.add("beam_type_label", "Beam Type:", "نوع تیر:");
    x.add("beam_types", QStringList{"Internal Beam", "Edge Beam"}, QStringList{"تیر داخلی", "تیر لبه\u200cای"});
    x.add("manual_isection_check", "Manual I-Section Input?", "ورودی دستی مقطع I؟");
    x.add("section_type_label", "Section Type:", "نوع مقطع:");
    x.add("section_types", QStringList{"Symmetric I-Section", "Asymmetric I-Section"},
          QStringList{"مقطع I متقارن", "مقطع I نامتقارن"});
    x.add("bf_label", "Flange Width bf (mm):", "عرض بال bf (mm):");
    x.add("tf_label", "Flange Thickness tf (mm):", "ضخامت بال tf (mm):");
    x.add("bft_label", "Top Flange Width bf,t (mm):", "عرض بال بالایی bf,t (mm):");
    x.add("tft_label", "Top Flange Thickness tf,t (mm):", "ضخامت بال بالایی tf,t (mm):");
    x.add("bfb_label", "Bottom Flange Width bf,b (mm):", "عرض بال پایینی bf,b (mm):");
    x.add("tfb_label", "Bottom Flange Thickness tf,b (mm):", "ضخامت بال پایینی tf,b (mm):");
    x.add("d_label", "Beam Depth d (mm):", "عمق تیر d (mm):");
    x.add("tw_label", "Web Thickness tw (mm):", "ضخامت جان tw (mm):");
    x.add("fy_label", "Steel Fy (MPa):", "مقاومت تسلیم فولاد Fy (MPa):");
    x.add("as_label", "Steel Area As (mm²):", "سطح مقطع فولاد As (mm²):");
    x.add("fc_label", "Concrete f'c (MPa):", "مقاومت فشاری بتن f'c (MPa):");
    x.add("ts_label", "Slab Thickness ts (mm):", "ضخامت دال ts (mm):");
    x.add("tf_ch_label", "Channel Flange Thickness tf_ch (mm):", "ضخامت بال کانال tf_ch (mm):");
    x.add("tw_ch_label", "Channel Web Thickness tw_ch (mm):", "ضخامت جان کانال tw_ch (mm):");
    x.add("la_label", "Channel Length La (mm):", "طول کانال La (mm):");
    x.add("n_label", "Number of Channels n:", "تعداد کانال\u200cها n:");
    // The three button keys serve as object names too, so renaming one also changes how the button
    // is found by name or style sheet.
    x.add("calculate_button", "Calculate", "محاسبه");
    x.add("save_excel_button", "Save to Excel", "ذخیره در اکسل");
    x.add("clear_button", "Clear", "پاک کردن");
}

ChannelShearConnectorUI::ChannelShearConnectorUI()
{
    // Must come before the first t() or texts.list() call below, which would otherwise look in a
    // table without these entries.
    add_texts();
    setWindowTitle(t("window_title"));
    setGeometry(10, 50, 1450, 750);
    setFont(QFont("Arial", 13));
    // Spelled from the global namespace because this code sits in a namespace that is itself
    // called ui; a plain ui:: would be looked up there.
    setStyleSheet(::kelvaron::ui::light_style("#F0F4F8"));

    // Built in a holder ready for the launcher's bar, so that hosting the
    // window does not move its content.
    QWidget* central = make_bar_holder(this);
    auto* main = new QVBoxLayout(central);
    main->setContentsMargins(15, 15, 15, 15);
    main->setSpacing(12);

    auto* language_row = new QGridLayout;
    language_label = new QLabel(t("language_label"), central);
    language_combo = new kelvaron::ui::SelectorBox(central);
    language_combo->setObjectName("language_combo");
    language_combo->addItems(texts.list(language, "language_combo"));
    auto_compact_check = new QCheckBox(t("auto_compact_label"), central);
    auto_compact_check->setChecked(true);
    language_row->addWidget(language_label, 0, 0);
    language_row->addWidget(language_combo, 0, 1, Qt::AlignRight);
    language_row->addWidget(auto_compact_check, 0, 2, Qt::AlignRight);
    main->addLayout(language_row);

    tab_widget = new QTabWidget(central);
    tab_widget->setFont(QFont("Arial", 15));
    auto* page = new QWidget(tab_widget);
    // A child widget takes its parent's font in Qt, so without this line the page would get the
    // larger 15 point font meant for the tabs.
    page->setFont(QFont("Arial", 13));
    auto* grid = new QGridLayout(page);
    // These are minimum widths, and fixed content can push a column beyond them: the picture needs
    // 350 + 20 + 20 = 390, more than 360, and the table 650 + 20 + 20 = 690, more than 450.
    const int widths[] = {450, 360, 450};
    for (int c = 0; c < 3; ++c) grid->setColumnMinimumWidth(c, widths[c]);
    // Makes one column: a frame owned by the page with its layout already installed. Both are
    // returned, since the caller puts the frame in the grid and the content in the layout.
    const auto panel = [&](int spacing) {
        auto* frame = new QFrame(page);
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(20, 20, 20, 20);
        layout->setSpacing(spacing);
        return std::pair{frame, layout};
    };
    auto [inputs, inputs_layout] = panel(8);
    (void)inputs_layout;
    grid->addWidget(inputs, 0, 0);
    auto [picture, picture_layout] = panel(8);
    image_label = new QLabel(picture);
    image_label->setObjectName("image_label");
    image_label->setFixedSize(350, 450);
    image_label->setFrameShape(QFrame::Box);
    // A picture is stretched to the label's fixed 350 by 450 whatever its own proportions, so one
    // of another shape would look distorted.
    image_label->setScaledContents(true);
    image_label->setAlignment(Qt::AlignCenter);
    picture_layout->addWidget(image_label);
    // The expanding spacer takes the spare height, which keeps the picture at the top of its
    // column.
    picture_layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addWidget(picture, 0, 1);
    auto [results, results_layout] = panel(12);
    results_label = new QLabel(t("results_label"), results);
    // The column count must agree with the header list, the columns array and the loop bound
    // below.
    results_table = new QTableWidget(21, 5, results);
    results_table->setObjectName("results_table");
    results_table->setHorizontalHeaderLabels(texts.list(language, "table_headers"));
    // The widths add up to 510 of the fixed 650, which leaves 140 for the row header, frame and
    // scroll bar.
    const int columns[] = {150, 100, 60, 100, 100};
    for (int c = 0; c < 5; ++c) results_table->setColumnWidth(c, columns[c]);
    results_table->setFixedWidth(650);
    results_layout->addWidget(results_label);
    results_layout->addWidget(results_table);
    results_layout->addStretch();
    grid->addWidget(results, 0, 2);
    tab_widget->addTab(page, t("tab_inputs"));
    main->addWidget(tab_widget);

    // The input widgets: built with their texts, hidden, in no layout.
    const auto combo = [&](const QString& key) {
        auto* c = new kelvaron::ui::SelectorBox(central);
        c->addItems(texts.list(language, key));
        // A child hidden explicitly stays hidden when its parent is shown. Without this the
        // widget, being in no layout, would appear over the window's corner; code that places it
        // must also show it.
        c->hide();
        return c;
    };
    const auto box = [&](const QString& key) {
        auto* b = new QCheckBox(t(key), central);
        b->hide();
        return b;
    };
    const auto edit = [&](const QString& name) {
        // The parent owns the widget, so Qt deletes it along with central and the member pointers
        // must not be deleted by hand.
        auto* e = new QLineEdit(central);
        // The name "span" gives the object name "span_edit", the same as the member; keep the two
        // in step.
        e->setObjectName(name + "_edit");
        e->hide();
        return e;
    };
    be_mode_combo = combo("be_modes");
    be_manual_edit = edit("be_manual");
    span_edit = edit("span");
    beam_spacing_left_edit = edit("beam_spacing_left");
    unequal_spacing_check = box("unequal_spacing_check");
    beam_spacing_right_edit = edit("beam_spacing_right");
    slab_edge_edit = edit("slab_edge");
    beam_type_combo = combo("beam_types");
    manual_isection_check = box("manual_isection_check");
    section_type_combo = combo("section_types");
    bf_edit = edit("bf");
    tf_edit = edit("tf");
    bft_edit = edit("bft");
    tft_edit = edit("tft");
    bfb_edit = edit("bfb");
    tfb_edit = edit("tfb");
    d_edit = edit("d");
    tw_edit = edit("tw");
    fy_edit = edit("fy");
    as_edit = edit("as");
    fc_edit = edit("fc");
    ts_edit = edit("ts");
    tf_ch_edit = edit("tf_ch");
    tw_ch_edit = edit("tw_ch");
    la_edit = edit("la");
    n_edit = edit("n");
    // One key gives both the caption and the object name, and the flag sets whether the button can
    // be pressed at the start.
    const auto button = [&](const QString& key, bool enabled) {
        auto* b = new QPushButton(t(key), central);
        b->setObjectName(key);
        b->setEnabled(enabled);
        b->hide();
        return b;
    };
    // Calculate and Save start disabled and Clear enabled, so the first two need an explicit
    // setEnabled(true) before they respond.
    calculate_button = button("calculate_button", false);
    save_excel_button = button("save_excel_button", false);
    clear_button = button("clear_button", true);
}

}  // namespace kelvaron::calc::composite::composite_section::ui
