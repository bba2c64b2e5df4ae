/*
 * Builds the four-page form where a storey's floors, brace, beam and load data are typed, checked
 * and written to the shared data manager. The fields live in maps under text keys, so pages share
 * them: h and L_beam stand on the Beam page, but the brace save reads them too. Choosing a storey
 * runs switch_floor, then load_floor_data, which empties the form, fills it from the stored record
 * and calls the update functions that show or hide rows. Saves go the other way: they copy the
 * record, check the fields, fill the copy and store it whole. The stored floor number is text
 * counted from 1, while records are indexed from 0.
 */
#include "calculators/braced/chevron/input_pane.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

#include "calculators/braced/chevron/chevron_texts.h"
#include "core/braced/section_properties.h"
#include "core/common/numbers.h"
#include "framework/dialogs.h"
#include "framework/program_folder.h"
#include "framework/window/guide_picture.h"
#include "framework/window/selector_box.h"
#include "framework/window/vertical_scroll.h"

namespace kelvaron::calc::braced::chevron::input_pane {

using kelvaron::braced::BraceType;
using kelvaron::braced::InputType;

namespace {

// Limits of the storey height and the spans the saves accept, mm.
constexpr double kMaxHeight = 10000.0;
// Also the ceiling for a typed L_brace in save_beam_data. The refusal messages spell out 10000 and
// 15000 as text, so a change of either limit has to be made there as well.
constexpr double kMaxSpan = 15000.0;
// qu = 1.2·qD + qL + 0.2·qS of the indirect beam load.
constexpr double kDeadFactor = 1.2;
// With qD = 20, qL = 10 and qS = 5 the sum is 1.2·20 + 10 + 0.2·5 = 35 kN/m. The live preview and
// the beam save both use these constants, which keeps the figure shown equal to the figure stored.
constexpr double kSnowFactor = 0.2;

// Folder of the designer's units and its guide pictures.
const QString kDesignerFolder = QStringLiteral("SeismicChapter/Brace/CBF");
// The section guide is shown 500 px square.
constexpr int kGuidePictureSide = 500;

// Brace-tab section fields, in their order of building.
const QStringList kBraceVariableKeys{
    "ConnectionType", "Axis", "Fy", "Ag", "Pn", "K", "E", "Ix", "Iy", "rx", "ry", "Zx", "Zy", "x_c", "y_c",
    "c_tensile", "c_compressive", "KLr", "Fe", "Fcr", "state", "warnings", "lambda_md", "lambda_hd", "h_tw",
    "b_tf", "bl_t", "bs_t", "bl", "bs", "t_box", "hw", "tw", "bf", "tf", "modify_brace_role"};

using texts::two;
// An empty result means the text is no number. Callers test for blank text before calling, because
// a blank means different things to them: zero in the previews, a refusal in the brace and beam
// saves, and zero or no value in the load save.
std::optional<double> number_of(const QString& text) { return read_number(text.toStdString()); }

// Carries a missing input through as a missing length, so callers can pass optional record values
// or half-typed fields straight in. The result can be empty with both values given too, so it must
// be tested in either case.
std::optional<double> automatic_length(std::optional<double> h, std::optional<double> l_beam)
{
    if (!h || !l_beam) return std::nullopt;
    return kelvaron::braced::automatic_brace_length(*h, *l_beam);
}

}  // namespace

// ---------------------------------------------------------------------------

InputModule::InputModule(QWidget* parent, kelvaron::braced::DataManager& dm, std::optional<BraceType> fixed)
    : QWidget(parent), data_manager(dm), fixed_type(fixed)
{
    setObjectName("input_pane");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    tabs = new QTabWidget(this);
    tabs->setObjectName("input_tabs");
    // Captions in Arial 11, never cut short.
    tabs->tabBar()->setFont(QFont(QStringLiteral("Arial"), 11));
    tabs->tabBar()->setElideMode(Qt::ElideNone);
    outer->addWidget(tabs);
    // Pages and captions are paired by index: 0 Floors, 1 Brace, 2 Beam, 3 Load. The build calls
    // below use the same numbers, so a new page has to be entered in the captions, the array size,
    // the loop bound and those calls together.
    QWidget* pages[4];
    const QStringList captions{"Floors", "Brace", "Beam", "Load"};
    for (int i = 0; i < 4; ++i) {
        auto* scroll = new QScrollArea(tabs);
        scroll->setWidgetResizable(true);
        pages[i] = new QWidget(scroll);
        pages[i]->setObjectName(captions[i].toLower() + "_page");
        scroll->setWidget(pages[i]);
        // Up and down only: the pane is as wide as its widest page needs.
        kelvaron::ui::scroll_vertically_only(scroll);
        tabs->addTab(scroll, captions[i]);
    }
    // The order matters. load_floor_data fills fields of the Brace, Beam and Load pages and runs
    // the visibility updates, which look up selectors by key, so it must come after the three
    // build functions. An exception ends the set-up with a message and leaves standing what was
    // built before it.
    try {
        floor_manager = new FloorManager(pages[0], this);
        build_brace_tab(pages[1]);
        build_beam_tab(pages[2]);
        build_load_tab(pages[3]);
        update_loads_variable_fields();
        load_floor_data(0);
        // The activated signal comes when the user picks an item, not when code sets the index.
        // The selector can therefore be changed by the program without starting a storey switch.
        // current_floor must be set before switch_floor, which reads it and takes no argument.
        connect(floor_manager->floor_select, qOverload<int>(&QComboBox::activated), this, [this] {
            current_floor = floor_manager->floor_select->currentText();
            switch_floor();
        });
        // Made last because it is added to the floor manager's own layout, which exists once the
        // manager has been built. It stands below whatever the manager has put there so far.
        update_types_button = new QPushButton("Update Brace Types", pages[0]);
        update_types_button->setObjectName("update_brace_types_button");
        floor_manager->layout->addWidget(update_types_button, 0, Qt::AlignRight);
        connect(update_types_button, &QPushButton::clicked, this, &InputModule::run_update_brace_types);
    } catch (const std::exception& e) {
        error("Error creating components: " + texts::failure_of(e));
    }
}

// Gives null for an unknown key or for a key whose field is of another kind. Callers in this class
// use the pointer without a test, so the key must be one that was registered through add_combo.
// The same holds for edit() and add_edit.
QComboBox* InputModule::combo(const QString& key) const { return qobject_cast<QComboBox*>(inputs.value(key)); }
QLineEdit* InputModule::edit(const QString& key) const { return qobject_cast<QLineEdit*>(inputs.value(key)); }

// Turns the floor number held as text into a record index: with three storeys "3" gives 2, while
// "0", "4" and text that is no whole number give nothing. The size is asked at each call, so a
// storey removed since the last selection is noticed.
std::optional<int> InputModule::current_index() const
{
    bool ok = false;
    const int n = current_floor.toInt(&ok);
    if (!ok || n < 1 || n > int(data_manager.size())) return std::nullopt;
    return n - 1;
}

// For actions the user started, where a missing storey has to be explained. Refreshes that run by
// themselves call current_index instead and stay silent.
std::optional<int> InputModule::current_index_or_refuse(const QString& refusal)
{
    const auto index = current_index();
    if (!index) error(refusal);
    return index;
}

void InputModule::error(const QString& text) { ui::show_message(this, ui::BoxKind::Critical, "Error", text); }
void InputModule::warning(const QString& text) { ui::show_message(this, ui::BoxKind::Warning, "Warning", text); }

// Registers the three parts of a row under one key: the caption, which can be reworded for another
// section shape, the field, which is read and filled, and the row, which is hidden or shown as a
// whole. Keys must be unique across the pages, since a second row with the same key would take the
// first one's place in the maps. The widgets belong to their Qt parents, not to the maps.
QWidget* InputModule::add_row(QVBoxLayout* layout, QWidget* parent, const QString& key, const QString& label,
                              const std::function<QWidget*(QWidget* row)>& make_field)
{
    // The field is made in its row, so that it is styled once: a field moved
    // into its row afterwards would be styled again with all its parts.
    auto* row = new QWidget(parent);
    row->setObjectName(key + "_row");
    auto* l = new QVBoxLayout(row);
    l->setContentsMargins(5, 1, 5, 1);
    l->setSpacing(0);
    auto* caption = new QLabel(label, row);
    caption->setObjectName(key + "_label");
    l->addWidget(caption);
    QWidget* field = make_field(row);
    l->addWidget(field);
    labels[key] = caption;
    inputs[key] = field;
    rows_[key] = row;
    layout->addWidget(row);
    return field;
}

// The cast back to a selector holds because the maker passed to add_row returns one and add_row
// hands back that same object. Filling an empty selector can select its first item, so a field
// that should start without a choice has to be set to -1 afterwards.
QComboBox* InputModule::add_combo(QVBoxLayout* layout, QWidget* parent, const QString& key, const QString& label,
                                  const QStringList& items)
{
    combobox_values[key] = items;
    return static_cast<QComboBox*>(add_row(layout, parent, key, label, [&](QWidget* row) {
        auto* c = new kelvaron::ui::SelectorBox(row);
        c->setObjectName(key + "_combo");
        c->addItems(items);
        c->setMinimumWidth(220);
        return c;
    }));
}

// The empty list records that the key has a field but no choices, so combobox_values has an entry
// for typed fields as well as for selectors.
QLineEdit* InputModule::add_edit(QVBoxLayout* layout, QWidget* parent, const QString& key, const QString& label)
{
    combobox_values[key] = QStringList();
    return static_cast<QLineEdit*>(add_row(layout, parent, key, label, [&](QWidget* row) {
        auto* e = new QLineEdit(row);
        e->setObjectName(key + "_edit");
        e->setMinimumWidth(220);
        return e;
    }));
}

// For values the program reports and the user does not type. They are cleared and filled by
// load_floor_data like the other fields, but edit() gives null for them because they are no line
// edits.
void InputModule::add_text(QVBoxLayout* layout, QWidget* parent, const QString& key, const QString& label)
{
    combobox_values[key] = QStringList();
    add_row(layout, parent, key, label, [&](QWidget* row) {
        auto* t = new QPlainTextEdit(row);
        t->setObjectName(key + "_text");
        t->setReadOnly(true);
        // Two lines high and fifty characters wide in the box's own font (the
        // designer's Arial 11), not the application's: the launcher's
        // Vazirmatn would make the pane too wide for a laptop screen.
        t->ensurePolished();
        const QFontMetrics metrics(t->font());
        // The height is fixed as well as the width, so a long list of warnings scrolls inside the
        // box and does not push the rows under it down.
        t->setFixedHeight(2 * metrics.lineSpacing() + 12);
        t->setFixedWidth(50 * metrics.averageCharWidth());
        return t;
    });
}

// Lays out the selectors that apply to each shape first, then an area whose rows depend on the
// shape and the brace type, then the buttons. The rows of that area are all made once here and are
// afterwards only shown, hidden, reordered and relabelled.
void InputModule::build_brace_tab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(2);
    auto* floor_label = new QLabel("Current Floor: " + current_floor, page);
    floor_label->setObjectName("brace_current_floor_label");
    current_floor_labels["brace"] = floor_label;
    layout->addWidget(floor_label);
    add_combo(layout, page, "SupportType", "Support Type:", texts::support_items());
    add_combo(layout, page, "SystemBraceType", "Brace System Type:", texts::system_items());
    // A pane fixed to one brace type offers that type alone. update_brace_variable_fields relies
    // on this: with a fixed type it selects item 0 and does not refill the list.
    const QStringList type_items =
        fixed_type ? QStringList{texts::text_of(*fixed_type)} : texts::brace_type_items();
    add_combo(layout, page, "BraceType", "Brace Type:", type_items);
    add_combo(layout, page, "InputType", "Input Type:", texts::input_type_items());
    // A storey whose section is given by its properties (Ag, r) and not by
    // one of the four shapes ("Manual", as a new storey holds) picks none of
    // the items: the selector then reads "Manual".
    combo("InputType")->setPlaceholderText(texts::text_of(InputType::Manual));
    add_combo(layout, page, "SectionType", "Section Type (Ry):", texts::section_type_items());
    for (const char* key : {"SupportType", "SystemBraceType", "BraceType", "InputType", "SectionType"})
        connect(combo(key), qOverload<int>(&QComboBox::activated), this, &InputModule::on_combobox_select);

    // The changing rows get a widget of their own because update_brace_variable_fields throws away
    // its layout and makes a new one. The page's own layout, with the selectors above and the
    // buttons below, is not touched by that.
    brace_variable_area_ = new QWidget(page);
    brace_variable_area_->setObjectName("brace_variable_area");
    auto* area = new QVBoxLayout(brace_variable_area_);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(2);
    layout->addWidget(brace_variable_area_);
    const QMap<QString, QString> captions{
        {"Fy", "Fy (MPa):"}, {"Ag", "Ag (mm²):"}, {"Pn", "Pn (kN):"}, {"K", "K:"}, {"E", "E (MPa):"},
        {"Ix", "Ix (mm⁴):"}, {"Iy", "Iy (mm⁴):"}, {"rx", "rx (mm):"}, {"ry", "ry (mm):"}, {"Zx", "Zx (mm³):"},
        {"Zy", "Zy (mm³):"}, {"x_c", "x_c (mm):"}, {"y_c", "y_c (mm):"}, {"c_tensile", "c_tensile (mm):"},
        {"c_compressive", "c_compressive (mm):"}, {"KLr", "KL/r (mm):"}, {"Fe", "Fe (MPa):"}, {"Fcr", "Fcr (MPa):"},
        {"state", "Buckling State:"}, {"warnings", "Warnings:"}, {"lambda_md", "λ_md:"}, {"lambda_hd", "λ_hd:"},
        {"h_tw", "h/tw:"}, {"b_tf", "b/tf:"}, {"bl_t", "bl/t (Single Angle):"}, {"bs_t", "bs/t (Single Angle):"},
        {"bl", "bl (mm):"}, {"bs", "bs (mm):"}, {"t_box", "t (mm):"}, {"hw", "hw (mm):"}, {"tw", "tw (mm):"},
        {"bf", "bf (mm):"}, {"tf", "tf (mm):"}};
    // These keys get a read-only text box, the other keys without a selector get a line edit.
    // load_floor_data casts to the same kinds when it fills them, so moving a key from one kind to
    // the other needs a change there too.
    const QStringList text_keys{"warnings", "lambda_md", "lambda_hd", "h_tw", "b_tf", "bl_t", "bs_t"};
    // Each key gets its row whether or not the current shape uses it, and each row starts hidden.
    // load_floor_data can thus write to a field without asking if it is visible, and a change of
    // shape creates no widgets.
    for (const QString& key : kBraceVariableKeys) {
        if (key == "ConnectionType") add_combo(area, brace_variable_area_, key, "Connection Type:", texts::connection_items());
        else if (key == "Axis") add_combo(area, brace_variable_area_, key, "Axis:", texts::axis_items());
        else if (key == "modify_brace_role")
            add_combo(area, brace_variable_area_, key, "Modify Brace Role:", texts::role_items());
        else if (text_keys.contains(key)) add_text(area, brace_variable_area_, key, captions[key]);
        else add_edit(area, brace_variable_area_, key, captions[key]);
        rows_[key]->hide();
    }
    // No choice is shown until a record is loaded, so an item that merely stands first in its list
    // cannot be taken for one the user picked.
    combo("ConnectionType")->setCurrentIndex(-1);
    combo("Axis")->setCurrentIndex(-1);
    combo("modify_brace_role")->setCurrentIndex(-1);

    auto* save = new QPushButton("Save Brace Data", page);
    save->setObjectName("save_brace_button");
    auto* guide = new QPushButton("Show Section Guide", page);
    guide->setObjectName("show_section_guide_button");
    layout->addWidget(save, 0, Qt::AlignLeft);
    layout->addWidget(guide, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(save, &QPushButton::clicked, this, &InputModule::save_brace_data);
    connect(guide, &QPushButton::clicked, this, &InputModule::show_guide_image);
}

// Holds the storey's only h and L_beam fields. save_brace_data reads these two and qu from here by
// key, so the brace save depends on what is typed on this page even when it has not been saved.
void InputModule::build_beam_tab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(2);
    auto* floor_label = new QLabel("Current Floor: " + current_floor, page);
    floor_label->setObjectName("beam_current_floor_label");
    current_floor_labels["beam"] = floor_label;
    layout->addWidget(floor_label);
    add_edit(layout, page, "h", "Column Height (mm):");
    add_edit(layout, page, "L_beam", "Beam Length (mm):");
    add_edit(layout, page, "Z_b", "Z_b (mm³):");
    add_edit(layout, page, "F_yb", "F_yb (MPa):");
    add_combo(layout, page, "quType", "qu Type:", texts::qu_type_items());
    add_combo(layout, page, "L_brace_mode", "L_brace Calculation Mode:", texts::length_mode_items());
    add_edit(layout, page, "qu", "qu (kN/m):");
    add_edit(layout, page, "qD", "qD (kN/m):");
    add_edit(layout, page, "qL", "qL (kN/m):");
    add_edit(layout, page, "qS", "qS (kN/m):");
    add_edit(layout, page, "L_brace", "L_brace (mm):");
    // Which of these rows apply follows from the two mode selectors. They stay hidden until
    // update_beam_variable_fields has run, which first happens while the constructor loads the
    // first storey.
    for (const char* key : {"qu", "qD", "qL", "qS", "L_brace"}) rows_[key]->hide();
    qu_display = new QLabel("qu (Calculated): Not entered", page);
    qu_display->setObjectName("qu_display");
    qu_display->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Room for about twenty characters is kept at the least, measured in the label's present font.
    // The label can still grow with a longer text.
    qu_display->setMinimumWidth(20 * qu_display->fontMetrics().averageCharWidth());
    qu_display->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(qu_display, 0, Qt::AlignLeft);
    auto* save = new QPushButton("Save Beam Data", page);
    save->setObjectName("save_beam_button");
    layout->addWidget(save, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(save, &QPushButton::clicked, this, &InputModule::save_beam_data);
    // Both selectors lead to the same refresh, because the load preview, the brace length and the
    // rows shown are worked out together there. The signal's index is dropped, as the function
    // reads the selectors itself.
    connect(combo("quType"), qOverload<int>(&QComboBox::activated), this, &InputModule::update_beam_variable_fields);
    connect(combo("L_brace_mode"), qOverload<int>(&QComboBox::activated), this,
            &InputModule::update_beam_variable_fields);
}

// The two Pu fields can be typed directly, while D to Ev feed the load combinations. The labels
// under them show the stored Pu values, not the text in the fields, so they change after a load or
// a save and not during typing.
void InputModule::build_load_tab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(2);
    auto* floor_label = new QLabel("Current Floor: " + current_floor, page);
    floor_label->setObjectName("load_current_floor_label");
    current_floor_labels["load"] = floor_label;
    layout->addWidget(floor_label);
    add_combo(layout, page, "LoadCombinationMode", "Load Combination Mode:", texts::load_mode_items());
    add_combo(layout, page, "EarthquakeType", "Earthquake Type:", texts::earthquake_items());
    add_combo(layout, page, "SystemTypeX", "Structural System Type (X):", texts::lateral_system_items());
    add_combo(layout, page, "SystemTypeY", "Structural System Type (Y):", texts::lateral_system_items());
    same_system_var = new QCheckBox("Same Structural System in X and Y", page);
    same_system_var->setObjectName("same_system_check");
    same_system_var->setChecked(true);
    layout->addWidget(same_system_var);
    const QStringList keys{"Pu_compression", "Pu_tension", "D", "L_load", "S", "Ex", "Ey", "Ev"};
    const QStringList captions{"Pu Compression (kN):",     "Pu Tension (kN):",        "Dead Load D (kN):",
                               "Live Load L (kN):",        "Snow Load S (kN):",       "Earthquake Load Ex (kN):",
                               "Earthquake Load Ey (kN):", "Vertical Earthquake Load Ev (kN):"};
    // Keys and captions are two parallel lists matched by position. An entry added to or moved in
    // one of them must be treated the same way in the other, or a field would stand under the
    // wrong caption.
    for (int i = 0; i < keys.size(); ++i) add_edit(layout, page, keys[i], captions[i]);
    pu_compression_display = new QLabel("Pu Compression: Not calculated", page);
    pu_compression_display->setObjectName("pu_compression_display");
    pu_tension_display = new QLabel("Pu Tension: Not calculated", page);
    pu_tension_display->setObjectName("pu_tension_display");
    layout->addWidget(pu_compression_display);
    layout->addWidget(pu_tension_display);
    auto* guide = new QPushButton("Load Combination Guide", page);
    guide->setObjectName("load_combination_guide_button");
    auto* save = new QPushButton("Save Load Data", page);
    save->setObjectName("save_loads_button");
    layout->addWidget(guide, 0, Qt::AlignLeft);
    layout->addWidget(save, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(guide, &QPushButton::clicked, this, &InputModule::show_load_combination_guide);
    connect(save, &QPushButton::clicked, this, &InputModule::save_loads_data);
    for (const char* key : {"LoadCombinationMode", "EarthquakeType", "SystemTypeX", "SystemTypeY"})
        connect(combo(key), qOverload<int>(&QComboBox::activated), this, &InputModule::update_loads_variable_fields);
    // The clicked signal answers to the user alone. When load_floor_data sets the box from a
    // record no refresh starts in the middle of the filling, and the one at the end of the load
    // sees the complete form.
    connect(same_system_var, &QCheckBox::clicked, this, &InputModule::update_loads_variable_fields);
}

// ---- Visibility ------------------------------------------------------------

void InputModule::on_combobox_select()
{
    // A choice on the Brace page refreshes the other pages as well, so the beam preview and the
    // locked Y system follow without the user opening them.
    try {
        update_brace_variable_fields();
        update_beam_variable_fields();
        update_loads_variable_fields();
    } catch (const std::exception& e) {
        error("Error in Combobox selection: " + texts::failure_of(e));
    }
}

// Decides which section rows apply from the texts of the shape and brace type selectors, then
// rebuilds the area with those rows on top. It changes the form only: values typed in a row that
// becomes hidden stay in its field and come back when the row is shown again.
void InputModule::update_brace_variable_fields()
{
    try {
        QComboBox* type = combo("BraceType");
        // Read before the list may be cleared below, since clearing also loses the selection. The
        // text is then looked up in the new list, and a text that is not found leaves the selector
        // without a choice.
        const QString brace_type = type->currentText().trimmed();
        if (!fixed_type && type->count() != 3) {
            type->clear();
            type->addItems(texts::brace_type_items());
            type->setCurrentIndex(type->findText(brace_type));
        }
        if (fixed_type) type->setCurrentIndex(0);
        const QString input = combo("InputType")->currentText().trimmed();
        // Stays empty when the shape selector holds none of the four shapes, as for a storey with
        // "Manual" input. No section rows are then shown, apart from the brace role where that
        // applies.
        QStringList shown;
        // Shapes share fields, and the caption tells what a field means at the moment. The "bl"
        // field is a leg of an angle, the width B of a box and the depth d of an I-section, so the
        // captions must be set again at each change of shape. save_brace_data has to read the
        // fields by the same meanings.
        if (input == "Single Angle") {
            shown = QStringList{"ConnectionType", "Fy", "K", "E", "bl", "bs", "t_box"};
            labels["bl"]->setText("bl (mm):");
            labels["bs"]->setText("bs (mm):");
            labels["t_box"]->setText("t (mm):");
        } else if (input == "Box-HSS") {
            shown = QStringList{"Fy", "K", "E", "bl", "t_box", "Axis"};
            labels["bl"]->setText("B (mm):");
            labels["t_box"]->setText("t (mm):");
        } else if (input == "Channel") {
            shown = QStringList{"Fy", "K", "E", "hw", "tw", "bf", "tf", "Axis"};
            labels["hw"]->setText("hw (mm):");
            labels["tw"]->setText("tw (mm):");
            labels["bf"]->setText("bf (mm):");
            labels["tf"]->setText("tf (mm):");
        } else if (input == "I-Section") {
            // Here "bl" carries d and "t_box" carries bf. The separate "bf" row, used by the
            // channel, stays hidden for this shape.
            shown = QStringList{"Fy", "K", "E", "bl", "t_box", "tw", "tf", "Axis"};
            labels["bl"]->setText("d (mm):");
            labels["t_box"]->setText("bf (mm):");
            labels["tw"]->setText("tw (mm):");
            labels["tf"]->setText("tf (mm):");
        }
        // Asked again from the selector, not taken from the text read at the top, because the
        // selection may have been restored or forced to the fixed type since.
        if (type->currentText() == "Modify Brace") shown << "modify_brace_role";
        // The area's order is that of the fields shown: a new layout over the
        // same rows, the shown ones first.
        delete brace_variable_area_->layout();
        // A widget takes one layout at a time, so the old one has to be gone before this is made.
        // Deleting a layout leaves its rows alive, as they are children of the area widget, and
        // they can be added again in the new order.
        auto* area = new QVBoxLayout(brace_variable_area_);
        area->setContentsMargins(0, 0, 0, 0);
        area->setSpacing(2);
        for (const QString& key : shown) area->addWidget(rows_[key]);
        // Hidden rows are put back into the layout too, behind the shown ones. They take no space
        // while hidden, and the area keeps managing them.
        for (const QString& key : kBraceVariableKeys) {
            rows_[key]->setVisible(shown.contains(key));
            if (!shown.contains(key)) area->addWidget(rows_[key]);
        }
    } catch (const std::exception& e) {
        error("Error updating brace fields: " + texts::failure_of(e));
    }
}

// Works from the typed text for what it displays, but ends with a refresh of the stored record. It
// runs while fields may be half filled, so blanks and bad numbers lead to a neutral text in place
// of an error box.
void InputModule::update_beam_variable_fields()
{
    try {
        const bool direct = combo("quType")->currentText() == "Direct";
        rows_["qu"]->setVisible(direct);
        edit("qu")->setEnabled(direct);
        for (const char* key : {"qD", "qL", "qS"}) rows_[key]->setVisible(!direct);
        const bool manual = combo("L_brace_mode")->currentText() == "Manual";
        if (manual) rows_["L_brace"]->show();
        edit("L_brace")->setEnabled(manual);
        if (combo("quType")->currentText() == "Indirect") {
            // Blank fields count as zero in this preview: qD = 20 with qL blank and qS = 5 gives
            // 24 + 0 + 1 = 25 kN/m. save_beam_data is stricter and refuses a blank. One unreadable
            // field makes the whole sum invalid, so no partial sum is shown.
            double sum = 0;
            bool valid = true;
            const double factors[] = {kDeadFactor, 1.0, kSnowFactor};
            const char* keys[] = {"qD", "qL", "qS"};
            for (int i = 0; i < 3; ++i) {
                const QString t = edit(keys[i])->text().trimmed();
                if (t.isEmpty()) continue;
                const auto v = number_of(t);
                if (!v) valid = false;
                else sum += factors[i] * *v;
            }
            // The finite test catches entries that are each a number but too large once multiplied
            // or added.
            qu_display->setText(valid && std::isfinite(sum) ? "qu (Calculated): " + two(sum) + " kN/m"
                                                            : QStringLiteral("qu (Calculated): Invalid input"));
        } else {
            const QString t = edit("qu")->text().trimmed();
            qu_display->setText("qu (Calculated): " + (t.isEmpty() ? QStringLiteral("Not entered") : t) + " kN/m");
        }
        // In Automatic mode the length follows the h and L_beam typed at this moment, saved or
        // not. A blank is read as 0, and when no length comes out the field shows "N/A". Manual
        // mode skips this, so a length the user typed is not overwritten.
        if (!manual) {
            auto field = [this](const char* key) -> std::optional<double> {
                const QString t = edit(key)->text().trimmed();
                return t.isEmpty() ? std::optional<double>(0.0) : number_of(t);
            };
            const auto length = automatic_length(field("h"), field("L_beam"));
            edit("L_brace")->setText(length ? two(*length) : QStringLiteral("N/A"));
        }
        // Stores length and slenderness from the record's own values, not from the typed ones.
        // Messages are off because this also runs on plain selector changes and during each load.
        if (const auto index = current_index()) refresh_length_and_slenderness(*index, false);
    } catch (const std::exception& e) {
        error("Error updating beam fields: " + texts::failure_of(e));
    }
}

// With combinations the D to Ev fields are offered next to the Pu fields, while "Manual Input"
// leaves the Pu fields alone. Only the form is changed here, and the records are left as they are.
void InputModule::update_loads_variable_fields()
{
    try {
        const bool combinations = combo("LoadCombinationMode")->currentText() != "Manual Input";
        for (const char* key : {"D", "L_load", "S", "Ex", "Ey", "Ev"}) rows_[key]->setVisible(combinations);
        QComboBox* y = combo("SystemTypeY");
        // While the systems are the same, Y is locked and copies X by index. This works because
        // both selectors are filled from the same list. When X has no choice, Y keeps what it
        // holds.
        if (same_system_var->isChecked()) {
            y->setEnabled(false);
            if (combo("SystemTypeX")->currentIndex() >= 0) y->setCurrentIndex(combo("SystemTypeX")->currentIndex());
        } else {
            y->setEnabled(true);
        }
    } catch (const std::exception& e) {
        error("Error updating loads fields: " + texts::failure_of(e));
    }
}

void InputModule::update_floors_table()
{
    try {
        floor_manager->update_floors_table();
    } catch (const std::exception& e) {
        error("Error updating floors table: " + texts::failure_of(e));
    }
}

// ---- Current storey ----------------------------------------------------------

void InputModule::refresh_length_and_slenderness(int index, bool with_messages)
{
    // Edits a copy of the record and stores it at the end, so the early returns leave the stored
    // storey as it was. A storey of type Modify Brace is passed over completely. with_messages
    // decides only whether the reasons for a fallback are shown, and the calculation is the same
    // either way.
    const QString n = current_floor;
    kelvaron::braced::FloorRecord record = data_manager.floor(index);
    const BraceType type = record.brace.brace_type;
    if (type == BraceType::ModifyBrace) return;
    // A missing length counts as 0 and so as invalid for Manual mode. The test is written as "not
    // greater than 0", which catches a NaN as well as zero and negative values.
    const double L_typed = record.beam.L_brace.value_or(0.0);
    if (record.beam.L_brace_mode == kelvaron::braced::LengthMode::Manual && !(L_typed > 0)) {
        if (with_messages)
            warning(QStringLiteral("Floor %1: L_brace_mode is set to Manual but L_brace (%2 mm) is invalid. "
                                   "Falling back to Automatic mode.")
                        .arg(n, two(L_typed)));
        record.beam.L_brace_mode = kelvaron::braced::LengthMode::Automatic;
    }
    // Asked separately and not as an else branch, so a storey that was switched from Manual just
    // above gets its automatic length in the same pass.
    if (record.beam.L_brace_mode == kelvaron::braced::LengthMode::Automatic) {
        const auto length = automatic_length(record.beam.h, record.beam.L_beam);
        if (length) {
            // Kept to hundredths of a millimetre: 3905.1248 becomes 3905.12. The slenderness below
            // is worked out from this rounded length.
            record.beam.L_brace = std::round(*length * 100.0) / 100.0;
        } else {
            // The storey list refuses such a record; nothing to store.
            if (with_messages)
                warning(QStringLiteral("Floor %1: Cannot calculate L_brace in Automatic mode: h and L_beam must be "
                                       "positive.")
                            .arg(n));
            return;
        }
    }
    const double L = record.beam.L_brace.value_or(0.0);
    const double K = record.brace.K.value_or(1.0);
    const double r = record.brace.ry.value_or(0.0);
    if (r == 0) {
        if (with_messages) warning(QStringLiteral("Floor %1: ry is zero, cannot calculate KL/r. Setting KL/r to 0.").arg(n));
        record.brace.KLr = 0.0;
    } else {
        // With K = 1, L = 3905.12 and ry = 50 this gives 78.1024, stored as 78.1. A result too
        // large to be finite is stored as 0, the same value as for a zero ry, so 0 here means that
        // no slenderness could be found.
        const double klr = K * L / r;
        record.brace.KLr = std::isfinite(klr) ? std::round(klr * 100.0) / 100.0 : 0.0;
    }
    data_manager.update_floor(index, record);
}

// Reads the storey from current_floor, which the caller must have set. The number is checked
// before any label or field changes, so after a refusal the form still shows the storey it showed
// before.
void InputModule::switch_floor()
{
    bool ok = false;
    const int n = current_floor.toInt(&ok);
    if (!ok || n < 1 || n > int(data_manager.size())) {
        error("Invalid floor index: " + current_floor);
        return;
    }
    for (QLabel* l : current_floor_labels) l->setText("Current Floor: " + current_floor);
    try {
        // The record is fetched after the load, not before it, because loading can store the
        // storey again through update_beam_variable_fields.
        load_floor_data(n - 1);
        const kelvaron::braced::FloorRecord& record = data_manager.floor(n - 1);
        // A missing role is a warning and not a refusal: the storey stays open so that the role
        // can be chosen. save_brace_data is where a brace of this type without "lower" or "upper"
        // is turned down.
        if (record.brace.brace_type == BraceType::ModifyBrace && record.brace.modify_role == kelvaron::braced::ModifyRole::None)
            warning(QStringLiteral("Floor %1: Modify Brace is selected but modify_brace_role is not set. Please set it "
                                   "to 'lower' or 'upper'.")
                        .arg(current_floor));
        refresh_length_and_slenderness(n - 1, true);
    } catch (const std::exception& e) {
        error("Error switching floor: " + texts::failure_of(e));
    }
}

// Replaces the whole content of the form with one stored storey, and unsaved typing is lost. The
// calls at its end look up the storey through current_floor, so that must already name the same
// storey as index.
void InputModule::load_floor_data(int index)
{
    if (index < 0 || index >= int(data_manager.size())) {
        error("Invalid floor index.");
        return;
    }
    try {
        const kelvaron::braced::FloorRecord& f = data_manager.floor(index);
        // Everything is emptied first, since several values below are written only when the record
        // has them. Without this a value of the storey shown before would stay in its field and
        // could be saved into this one.
        for (auto it = inputs.begin(); it != inputs.end(); ++it) {
            if (auto* e = qobject_cast<QLineEdit*>(it.value())) e->clear();
            else if (auto* c = qobject_cast<QComboBox*>(it.value())) c->setCurrentIndex(-1);
            else if (auto* t = qobject_cast<QPlainTextEdit*>(it.value())) t->clear();
        }
        // A text that is not among the items gives index -1 and thus an empty selector, so an
        // unlisted value shows as no choice and not as a wrong one.
        auto select = [this](const char* key, const QString& text) {
            QComboBox* c = combo(key);
            c->setCurrentIndex(c->findText(text));
        };
        const kelvaron::braced::BraceSection& b = f.brace;
        select("SupportType", texts::text_of(b.support));
        select("SystemBraceType", texts::text_of(b.system));
        select("BraceType", fixed_type ? texts::text_of(*fixed_type) : texts::text_of(b.brace_type));
        select("InputType", texts::text_of(b.input_type));
        select("SectionType", texts::section_type_text(b.section_type));
        select("ConnectionType", texts::text_of(b.connection));
        select("Axis", texts::text_of(b.axis));
        select("modify_brace_role", texts::text_of(b.modify_role));
        // The brace half keeps its own copies of h, L_beam and qu. They are written to the shared
        // fields here first, and the beam values written further down replace them where the beam
        // half has any.
        const std::pair<const char*, const kelvaron::braced::Number*> brace_numbers[] = {
            {"Fy", &b.Fy},   {"Ag", &b.Ag},   {"Pn", &b.Pn},     {"K", &b.K},       {"E", &b.E},   {"Ix", &b.Ix},
            {"Iy", &b.Iy},   {"rx", &b.rx},   {"ry", &b.ry},     {"Zx", &b.Zx},     {"Zy", &b.Zy}, {"x_c", &b.x_c},
            {"y_c", &b.y_c}, {"c_tensile", &b.c_tensile}, {"c_compressive", &b.c_compressive},
            {"KLr", &b.KLr}, {"Fe", &b.Fe},   {"Fcr", &b.Fcr},   {"bl", &b.bl},     {"bs", &b.bs}, {"t_box", &b.t_box},
            {"hw", &b.hw},   {"tw", &b.tw},   {"bf", &b.bf},     {"tf", &b.tf},     {"h", &b.h},   {"L_beam", &b.L_beam},
            {"qu", &b.qu}};
        for (const auto& [key, value] : brace_numbers) edit(key)->setText(texts::record_text(*value));
        if (b.state) qobject_cast<QLineEdit*>(inputs["state"])->setText(texts::state_text(*b.state));
        const std::pair<const char*, const kelvaron::braced::Number*> ratios[] = {
            {"lambda_md", &b.lambda_md}, {"lambda_hd", &b.lambda_hd}, {"h_tw", &b.h_tw},
            {"b_tf", &b.b_tf},           {"bl_t", &b.bl_t},           {"bs_t", &b.bs_t}};
        for (const auto& [key, value] : ratios)
            if (*value) qobject_cast<QPlainTextEdit*>(inputs[key])->setPlainText(two(**value));
        QStringList warning_lines;
        for (const kelvaron::braced::Warning& w : b.warnings) warning_lines << texts::warning_text(w);
        qobject_cast<QPlainTextEdit*>(inputs["warnings"])->setPlainText(warning_lines.join("\n"));

        const kelvaron::braced::BeamSection& m = f.beam;
        const std::pair<const char*, const kelvaron::braced::Number*> beam_numbers[] = {
            {"h", &m.h},   {"L_beam", &m.L_beam}, {"Z_b", &m.Z_b}, {"F_yb", &m.F_yb},
            {"qu", &m.qu}, {"qD", &m.qD},         {"qL", &m.qL},   {"qS", &m.qS}};
        // The test for a value matters for h, L_beam and qu: without it a beam section that has
        // none would blank the brace half's copies written above.
        for (const auto& [key, value] : beam_numbers)
            if (*value) edit(key)->setText(texts::record_text(*value));
        select("quType", texts::text_of(m.qu_type));
        select("L_brace_mode", texts::text_of(m.L_brace_mode));
        // A stored length that is not positive is shown as "N/A". In Automatic mode the refresh at
        // the end works the field out anew, so this text lasts only for a Manual length.
        if (m.L_brace) edit("L_brace")->setText(*m.L_brace > 0 ? two(*m.L_brace) : QStringLiteral("N/A"));

        const kelvaron::braced::LoadsSection& l = f.loads;
        select("LoadCombinationMode", texts::text_of(l.combination_mode));
        select("EarthquakeType", texts::text_of(l.earthquake));
        select("SystemTypeX", texts::text_of(l.system_x));
        select("SystemTypeY", texts::text_of(l.system_y));
        const std::pair<const char*, const kelvaron::braced::Number*> load_numbers[] = {
            {"Pu_compression", &l.Pu_compression}, {"Pu_tension", &l.Pu_tension}, {"D", &l.D}, {"L_load", &l.L_load},
            {"S", &l.S}, {"Ex", &l.Ex}, {"Ey", &l.Ey}, {"Ev", &l.Ev}};
        for (const auto& [key, value] : load_numbers) edit(key)->setText(texts::record_text(*value));
        same_system_var->setChecked(l.system_mode == kelvaron::braced::SystemTypeMode::Same);
        // These come last for two reasons. They read the selectors, which are now all set, and the
        // beam refresh may store the record again, so nothing after this point uses the references
        // taken from it above.
        update_brace_variable_fields();
        update_beam_variable_fields();
        update_loads_variable_fields();
        update_load_results();
    } catch (const std::exception& e) {
        error("Error loading floor data: " + texts::failure_of(e));
    }
}

// Shows what is stored, not what is typed. Whether a value exists decides the text, so a stored 0
// is shown as a number and "Not calculated" is kept for a missing value.
void InputModule::update_load_results()
{
    const auto index = current_index();
    if (!index) return;
    const kelvaron::braced::LoadsSection& l = data_manager.floor(*index).loads;
    const auto shown = [](const kelvaron::braced::Number& v) {
        return v ? texts::record_text(v) + " kN" : QStringLiteral("Not calculated");
    };
    pu_compression_display->setText("Pu Compression: " + shown(l.Pu_compression));
    pu_tension_display->setText("Pu Tension: " + shown(l.Pu_tension));
}

// The quiet form of the update: it says nothing when there are no warnings and leaves the floors
// table to its caller. run_update_brace_types does the same work for the button, but always
// reports the outcome and refreshes the table.
void InputModule::pair_brace_types()
{
    const kelvaron::braced::BraceTypeUpdate update = kelvaron::braced::update_brace_types(data_manager);
    if (update.warnings.empty()) return;
    QStringList lines;
    for (const kelvaron::braced::Warning& w : update.warnings) lines << texts::warning_text(w);
    ui::show_message(this, ui::BoxKind::Warning, QString::fromUtf8("هشدار به\u200cروزرسانی"), lines.join("\n"));
}

void InputModule::run_update_brace_types()
{
    try {
        const kelvaron::braced::BraceTypeUpdate update = kelvaron::braced::update_brace_types(data_manager);
        QStringList pairs;
        // Each changed pair is listed as two floor numbers, so pairs 1 with 2 and 3 with 4 read
        // "[(1, 2), (3, 4)]". With no pairs the brackets stay empty and the message still reports
        // success.
        for (const auto& [a, b] : update.modified_floors) pairs << QStringLiteral("(%1, %2)").arg(a).arg(b);
        QString text = "Brace types updated successfully!\nModified floors: [" + pairs.join(", ") + "]";
        if (!update.warnings.empty()) {
            QStringList lines;
            for (const kelvaron::braced::Warning& w : update.warnings) lines << texts::warning_text(w);
            text += "\nWarnings:\n" + lines.join("\n");
        }
        ui::show_message(this, ui::BoxKind::Information, "Success", text);
        update_floors_table();
    } catch (const RuleError& e) {
        // Rule failures are caught ahead of the general handler, as handlers are tried in order,
        // and get their own wording through failure_text.
        error("Failed to update brace types:\n['" + texts::failure_text(e) + "']");
    } catch (const std::exception& e) {
        error("Error running update_brace_types: " + texts::failure_of(e));
    }
}

// ---- Saves -------------------------------------------------------------------

namespace {

// One brace field read for the save: its value, or why it was refused.
struct FieldRead {
    std::optional<double> value;  // set when required and accepted
    bool failed = false;
};

}  // namespace

// Runs in four stages: read the selectors, check the fields, calculate the section, store the
// record. Nothing is stored before the last stage, so a refusal on the way leaves the storey as it
// was. The storey's load and beam values must suit as well, since Pu, the length mode and a manual
// length come from the stored record.
void InputModule::save_brace_data()
{
    const auto index = current_index_or_refuse("Please select a valid floor.");
    if (!index) return;
    const QString n = current_floor;
    try {
        const QString input = combo("InputType")->currentText().trimmed();
        const QString section = combo("SectionType")->currentText().trimmed();
        const QString system = combo("SystemBraceType")->currentText().trimmed();
        const QString connection = combo("ConnectionType")->currentText().trimmed();
        const QString axis = combo("Axis")->currentText().trimmed();
        QString brace_type = combo("BraceType")->currentText().trimmed();
        const QString support = combo("SupportType")->currentText().trimmed();
        // The role is read only for the type that uses it. For other types it stays empty and is
        // stored as None, even if its hidden selector still holds a choice.
        const QString role = brace_type == "Modify Brace" ? combo("modify_brace_role")->currentText().trimmed() : QString();
        // A text outside the known types is replaced only in a pane fixed to Invert V, where the
        // answer is not in doubt. Any other pane refuses it.
        if (!texts::brace_type_items().contains(brace_type)) {
            if (fixed_type == BraceType::InvertV) {
                brace_type = "Invert V";
            } else {
                error(QStringLiteral("Invalid BraceType: %1. Must be 'V', 'Invert V', or 'Modify Brace'.").arg(brace_type));
                return;
            }
        }
        if (brace_type == "Modify Brace" && role != "lower" && role != "upper") {
            error(QStringLiteral("Invalid modify_brace_role: %1. Must be 'lower' or 'upper' for Modify Brace.").arg(role));
            return;
        }
        kelvaron::braced::FloorRecord record = data_manager.floor(*index);
        // The design forces stored in the loads.
        bool failed = false;
        for (const auto& [name, value] : {std::pair<QString, kelvaron::braced::Number>{"Pu_compression (kN)", record.loads.Pu_compression},
                                          std::pair<QString, kelvaron::braced::Number>{"Pu_tension (kN)", record.loads.Pu_tension}}) {
            // A force not entered yet counts as 0 and passes. The loop goes through both forces
            // before the save gives up, so two negative values are reported in one attempt.
            if (value.value_or(0.0) < 0) {
                error(name + " must be a non-negative number.");
                failed = true;
            }
        }
        if (failed) return;

        // This list steers the rest of the save: which fields are read and checked, which names
        // can appear in messages, and which values are stored. It stays empty for an unknown
        // shape, which then passes the field checks and is refused by the test of the input type
        // further down.
        QStringList required;
        if (input == "Single Angle") required = QStringList{"Fy", "K", "E", "bl", "bs", "t_box", "h", "L_beam", "qu"};
        else if (input == "Box-HSS") required = QStringList{"Fy", "K", "E", "bl", "t_box", "h", "L_beam", "qu"};
        else if (input == "Channel") required = QStringList{"Fy", "K", "E", "hw", "tw", "bf", "tf", "h", "L_beam", "qu"};
        else if (input == "I-Section") required = QStringList{"Fy", "K", "E", "bl", "t_box", "tw", "tf", "h", "L_beam", "qu"};
        // The shared "bl" field is named in messages as the user sees it for the chosen shape. An
        // I-section without a depth is thus reported as "d (mm)".
        const QString bl_name = input == "Single Angle" ? "bl (mm)" : input == "Box-HSS" ? "B (mm)" : "d (mm)";
        const std::pair<QString, QString> names[] = {
            {"Fy", "Fy (MPa)"}, {"K", "K"},           {"E", "E (MPa)"},   {"bl", bl_name},    {"bs", "bs (mm)"},
            {"t_box", "t (mm)"}, {"hw", "hw (mm)"},   {"tw", "tw (mm)"},  {"bf", "bf (mm)"},  {"tf", "tf (mm)"},
            {"Ag", "Ag (mm²)"}, {"Pn", "Pn (kN)"},    {"Ix", "Ix (mm⁴)"}, {"Iy", "Iy (mm⁴)"}, {"rx", "rx (mm)"},
            {"ry", "ry (mm)"},  {"qu", "qu (kN/m)"}, {"h", "h (mm)"},    {"L_beam", "L_beam (mm)"}};
        QMap<QString, double> value;
        // Goes on after a bad field so that the user learns of all bad fields in one attempt, each
        // in its own message. Only accepted numbers enter the map, and the save ends after the
        // loop if any field failed.
        for (const auto& [key, name] : names) {
            if (!required.contains(key)) continue;
            const QString text = edit(key)->text().trimmed();
            if (text.isEmpty()) {
                error(QStringLiteral("%1 cannot be empty for %2 input.").arg(name, input));
                failed = true;
                continue;
            }
            const auto v = number_of(text);
            if (!v) {
                error(QStringLiteral("Invalid value for %1: %2").arg(name, edit(key)->text()));
                failed = true;
            } else if (*v < 0) {
                // Zero passes this test. A zero h or L_beam is left to the length calculation
                // below, which reports it when the length is worked out automatically.
                error(name + " must be a non-negative number.");
                failed = true;
            } else if (key == "h" && *v > kMaxHeight) {
                error("h (mm) must be <= 10000 mm.");
                failed = true;
            } else if (key == "L_beam" && *v > kMaxSpan) {
                error("L_beam (mm) must be <= 15000 mm.");
                failed = true;
            } else {
                value[key] = *v;
            }
        }
        if (failed) return;
        if (support.isEmpty()) {
            error(QStringLiteral("SupportType is required for %1 input.").arg(input));
            return;
        }
        // An angle is described by its connected leg and needs no axis. The last condition lets an
        // unknown shape through, so that it gets the fitting message from the next check and not
        // one about the axis.
        if (input != "Single Angle" && axis != "X-Axis" && axis != "Y-Axis" && texts::input_type_items().contains(input)) {
            error(QStringLiteral("Invalid Axis: %1. Must be 'X-Axis' or 'Y-Axis' for %2 input.").arg(axis, input));
            return;
        }
        const auto input_type = kelvaron::braced::parse_input_type(input.toStdString());
        if (!texts::input_type_items().contains(input) || !input_type) {
            error("Unknown InputType: " + input);
            return;
        }
        // Brace length: the stored manual length, else the automatic one.
        double L = 0;
        // The manual length is the one last stored by the beam save, so a length typed but not
        // saved is not used. h, L_beam and qu, by contrast, are taken from the fields as they
        // stand.
        if (record.beam.L_brace_mode == kelvaron::braced::LengthMode::Manual) {
            if (!record.beam.L_brace) {
                error("Invalid value for L_brace (mm): N/A");
                return;
            }
            L = *record.beam.L_brace;
            if (L < 0) {
                error("L_brace (mm) must be a non-negative number.");
                return;
            }
        } else {
            // Both keys are sure to be in the map here: each of the four shapes requires them, and
            // other shapes have been refused.
            const auto length = kelvaron::braced::automatic_brace_length(value["h"], value["L_beam"]);
            if (!length) {
                error(QStringLiteral("Cannot calculate L: h and L_beam must be positive for %1 input.").arg(input));
                return;
            }
            L = *length;
        }
        // The section type stands for its Ry factor. The same number goes into the member's
        // material and into both section_type and Ry of the record, and load_floor_data turns it
        // back into the selector's text.
        const double ry_chosen = kelvaron::braced::parse_section_type_ry(section.toStdString());
        kelvaron::braced::BraceMember member;
        member.L = L;
        member.K = value["K"];
        member.material.E = value["E"];
        member.material.Fy = value["Fy"];
        member.material.Ry = ry_chosen;
        // Selectors left without a choice fall back to a default and do not stop the save: SCBF
        // for the system, X for the axis, the longer leg for the connection. For the shapes that
        // need an axis an empty one has already been refused.
        member.system = kelvaron::braced::parse_system_type(system.toStdString()).value_or(kelvaron::braced::SystemType::SCBF);
        member.Pu_compression = record.loads.Pu_compression.value_or(0.0);
        const kelvaron::braced::Axis axis_value = kelvaron::braced::parse_axis(axis.toStdString()).value_or(kelvaron::braced::Axis::X);
        const kelvaron::braced::AngleLeg leg =
            kelvaron::braced::parse_angle_leg(connection.toStdString()).value_or(kelvaron::braced::AngleLeg::LongerLeg);

        kelvaron::braced::BraceSection b = record.brace;
        // Starts from an empty section, so dimensions and results of an earlier shape do not
        // survive. A storey changed from channel to box, for example, keeps no hw.
        b = kelvaron::braced::BraceSection{};
        b.support = kelvaron::braced::parse_support_type(support.toStdString()).value_or(kelvaron::braced::SupportType::PinnedPinned);
        b.system = member.system;
        b.brace_type = kelvaron::braced::parse_brace_type(brace_type.toStdString()).value_or(BraceType::V);
        b.modify_role = kelvaron::braced::parse_modify_role(role.toStdString()).value_or(kelvaron::braced::ModifyRole::None);
        b.input_type = *input_type;
        b.section_type = ry_chosen;
        b.Ry = ry_chosen;
        b.connection = leg;
        b.axis = axis_value;
        // Values the shape does not use are stored as missing and not as 0. The test is needed
        // because asking the map for an absent key would add that key with 0.
        auto keep = [&](const char* key) -> kelvaron::braced::Number {
            return required.contains(key) ? kelvaron::braced::Number(value[key]) : kelvaron::braced::Number();
        };
        b.Fy = keep("Fy");
        b.K = keep("K");
        b.E = keep("E");
        b.h = keep("h");
        b.L_beam = keep("L_beam");
        b.qu = keep("qu");
        b.bl = keep("bl");
        b.bs = keep("bs");
        b.t_box = keep("t_box");
        b.hw = keep("hw");
        b.tw = keep("tw");
        b.bf = keep("bf");
        b.tf = keep("tf");
        // A zero length, which a stored manual length could hold, is stored as missing.
        if (L > 0) b.L = L;

        kelvaron::braced::BraceSectionResult result;
        switch (*input_type) {
        case InputType::SingleAngle:
            result = kelvaron::braced::calculate_single_angle_properties({value["bl"], value["bs"], value["t_box"], leg}, member);
            break;
        case InputType::BoxHSS:
            result = kelvaron::braced::calculate_box_properties({value["bl"], value["t_box"], axis_value}, member);
            break;
        case InputType::Channel:
            result = kelvaron::braced::calculate_channel_properties({value["hw"], value["tw"], value["bf"], value["tf"]}, member);
            break;
        case InputType::ISection:
            // The values are passed as d, bf, tw, tf, and the first two come from the "bl" and
            // "t_box" fields. They are stored under d and bf as well as under the shared names: a
            // depth of 300 ends up in both b.bl and b.d, and load_floor_data fills the form from
            // b.bl.
            result = kelvaron::braced::calculate_i_section_properties({value["bl"], value["t_box"], value["tw"], value["tf"]},
                                                            member);
            b.d = value["bl"];
            b.bf = value["t_box"];
            break;
        // Not a choice of the selector, so the save has already been refused for it. The case
        // completes the list of shapes.
        case InputType::Manual: break;
        }
        // Comes after the inputs have been set and the shape's values renamed, and adds the
        // calculated values to the same section.
        kelvaron::braced::store_section_result(b, result);
        // Calculation warnings inform and do not stop the save. They are shown before the record
        // is stored.
        if (!result.warnings.empty()) {
            QStringList lines;
            for (const kelvaron::braced::Warning& w : result.warnings) lines << texts::warning_text(w);
            ui::show_message(this, ui::BoxKind::Warning, "Calculation Warnings",
                             "The following issues were encountered during calculations:\n" + lines.join("\n"));
        }
        record.brace = b;
        // The beam half gets the same h, L_beam, qu and length, so both halves of the record agree
        // after a brace save.
        record.beam.h = value["h"];
        record.beam.L_beam = value["L_beam"];
        record.beam.qu = value["qu"];
        record.beam.L_brace = L > 0 ? kelvaron::braced::Number(L) : kelvaron::braced::Number();
        record.beam.support = b.support;
        // Emptied so that no beam results from before this save remain next to the new section.
        record.beam.Nu = record.beam.Vu = record.beam.Mb_req = record.beam.Vcol = std::nullopt;
        // The only place where this save writes to the data manager. An error thrown earlier in
        // the block ends in the handler below with the stored storey unchanged.
        data_manager.update_floor(*index, record);
    } catch (const std::exception& e) {
        error("Error saving brace data: " + texts::failure_of(e));
        return;
    }
    update_floors_table();
    ui::show_message(this, ui::BoxKind::Information, "Success",
                     QStringLiteral("Brace data for Floor %1 saved successfully!").arg(n));
}

// Checks the fields in order and stops at the first fault, unlike the brace save, which collects
// them. The beam part of the record is then replaced whole, while brace and loads are kept from
// the stored copy.
void InputModule::save_beam_data()
{
    const auto index = current_index_or_refuse(QStringLiteral("Floor %1 does not exist").arg(current_floor));
    if (!index) return;
    try {
        const QString qu_type = combo("quType")->currentText();
        const QString mode = combo("L_brace_mode")->currentText();
        if (qu_type.isEmpty()) {
            error("Please select a quType (Direct or Indirect).");
            return;
        }
        if (mode.isEmpty()) {
            error("Please select an L_brace calculation mode (Automatic or Manual).");
            return;
        }
        QMap<QString, double> v;
        for (const char* key : {"h", "L_beam", "Z_b", "F_yb"}) {
            const QString text = edit(key)->text().trimmed();
            const QString k = QString::fromLatin1(key);
            if (text.isEmpty()) {
                error(k + " is required.");
                return;
            }
            const auto x = number_of(text);
            if (!x) {
                error(k + " must be a valid number.");
                return;
            }
            // Stricter than the brace save: zero is refused for these four. Written as "not
            // greater than 0", it also turns away a NaN.
            if (!(*x > 0)) {
                error(k + " must be a positive number.");
                return;
            }
            if (k == "h" && *x > kMaxHeight) {
                error("h must be <= 10000 mm.");
                return;
            }
            if (k == "L_beam" && *x > kMaxSpan) {
                error("L_beam must be <= 15000 mm.");
                return;
            }
            v[k] = *x;
        }
        // Begins empty, so parts not set below do not carry over. After a change from Indirect to
        // Direct, for instance, the old qD, qL and qS are gone.
        kelvaron::braced::BeamSection beam;
        beam.h = v["h"];
        beam.L_beam = v["L_beam"];
        beam.Z_b = v["Z_b"];
        beam.F_yb = v["F_yb"];
        beam.qu_type = kelvaron::braced::parse_qu_type(qu_type.toStdString()).value_or(kelvaron::braced::QuType::Direct);
        QString display;
        if (qu_type == "Direct") {
            const QString text = edit("qu")->text().trimmed();
            if (text.isEmpty()) {
                error("qu (kN/m) is required for Direct quType.");
                return;
            }
            const auto x = number_of(text);
            if (!x) {
                error("qu (kN/m) must be a valid number.");
                return;
            }
            // A beam without distributed load is allowed, so 0 passes here and in the three parts
            // of the indirect load.
            if (*x < 0) {
                error("qu (kN/m) must be a non-negative number.");
                return;
            }
            beam.qu = *x;
            display = "qu (Calculated): " + text + " kN/m";
        } else {
            // All three parts must be typed, if only as 0. The preview takes a blank as zero, so a
            // figure can be on display while the save still asks for a missing part.
            double q[3] = {0, 0, 0};
            const char* keys[] = {"qD", "qL", "qS"};
            for (int i = 0; i < 3; ++i) {
                const QString name = QString::fromLatin1(keys[i]) + " (kN/m)";
                const QString text = edit(keys[i])->text().trimmed();
                if (text.isEmpty()) {
                    error(name + " is required for Indirect quType.");
                    return;
                }
                const auto x = number_of(text);
                if (!x) {
                    error(name + " must be a valid number.");
                    return;
                }
                if (*x < 0) {
                    error(name + " must be a non-negative number.");
                    return;
                }
                q[i] = *x;
            }
            // qD = 20, qL = 10 and qS = 5 give 35 kN/m. Large entries can each be finite and still
            // overflow in this sum, hence the test after it.
            const double qu = kDeadFactor * q[0] + q[1] + kSnowFactor * q[2];
            if (!std::isfinite(qu)) {
                error("qu (kN/m) must be a valid number.");
                return;
            }
            // The parts are stored along with their sum, so that the form can show them again when
            // the storey is loaded.
            beam.qD = q[0];
            beam.qL = q[1];
            beam.qS = q[2];
            beam.qu = qu;
            display = "qu (Calculated): " + two(qu) + " kN/m";
        }
        beam.L_brace_mode = kelvaron::braced::parse_length_mode(mode.toStdString()).value_or(kelvaron::braced::LengthMode::Automatic);
        if (mode == "Manual") {
            const QString text = edit("L_brace")->text().trimmed();
            if (text.isEmpty()) {
                error("L_brace (mm) is required for Manual mode.");
                return;
            }
            const auto x = number_of(text);
            if (!x) {
                error("L_brace (mm) must be a valid number.");
                return;
            }
            if (!(*x > 0)) {
                error("L_brace (mm) must be a positive number.");
                return;
            }
            // A brace length is held to the same limit as a span.
            if (*x > kMaxSpan) {
                error("L_brace must be <= 15000 mm.");
                return;
            }
            beam.L_brace = *x;
        } else {
            // Worked out from the values just checked and not read from the L_brace field, which
            // may show a length for an earlier h or span.
            beam.L_brace = kelvaron::braced::automatic_brace_length(v["h"], v["L_beam"]);
        }
        kelvaron::braced::FloorRecord record = data_manager.floor(*index);
        record.beam = beam;
        data_manager.update_floor(*index, record);
        qu_display->setText(display);
    } catch (const std::exception& e) {
        error("Error saving beam data: " + texts::failure_of(e));
        return;
    }
    update_floors_table();
    ui::show_message(this, ui::BoxKind::Information, "Success",
                     QStringLiteral("Beam data for floor %1 saved successfully!").arg(current_floor));
}

// Reads all eight load fields whatever the mode is, but only those the mode uses can cause a
// refusal. After storing the loads it also updates the brace types of the data manager's storeys,
// so a load save can affect more than the storey on screen.
void InputModule::save_loads_data()
{
    const auto index = current_index_or_refuse(QStringLiteral("Floor %1 does not exist").arg(current_floor));
    if (!index) return;
    try {
        const QString mode = combo("LoadCombinationMode")->currentText();
        // With no known mode chosen this stays empty, and no field is then checked.
        QStringList checked;
        if (mode == "Manual Input") checked = QStringList{"Pu_compression", "Pu_tension"};
        else if (mode == "Without Vertical Component") checked = QStringList{"D", "L_load", "S", "Ex", "Ey"};
        else if (mode == "With Vertical Component") checked = QStringList{"D", "L_load", "S", "Ex", "Ey", "Ev"};
        kelvaron::braced::FloorRecord record = data_manager.floor(*index);
        kelvaron::braced::LoadsSection l = record.loads;
        const std::pair<const char*, kelvaron::braced::Number*> numbers[] = {
            {"Pu_compression", &l.Pu_compression}, {"Pu_tension", &l.Pu_tension}, {"D", &l.D}, {"L_load", &l.L_load},
            {"S", &l.S}, {"Ex", &l.Ex}, {"Ey", &l.Ey}, {"Ev", &l.Ev}};
        // The pointers lead into the working copy l, so a refusal halfway through leaves the
        // stored loads unchanged although some values of the copy are already set.
        for (const auto& [key, target] : numbers) {
            const QString text = edit(key)->text().trimmed();
            if (checked.contains(key)) {
                // A used field left blank means no load of that kind and is stored as 0. This
                // differs from an unused blank field, which is stored as missing.
                if (text.isEmpty()) {
                    *target = 0.0;
                    continue;
                }
                const auto v = number_of(text);
                if (!v) {
                    error(QStringLiteral("Invalid value for %1 on floor %2").arg(key, current_floor));
                    return;
                }
                *target = *v;
            } else {
                // A field the mode does not use keeps what it reads as.
                *target = text.isEmpty() ? kelvaron::braced::Number() : number_of(text);
            }
        }
        // A selector without a readable choice leaves the value from the stored record in place,
        // for the mode as well as for the earthquake type and the two systems.
        if (const auto m = kelvaron::braced::parse_load_combination_mode(mode.toStdString())) l.combination_mode = *m;
        if (const auto e = seismic::parse_earthquake_type(combo("EarthquakeType")->currentText().toStdString()))
            l.earthquake = *e;
        if (const auto x = seismic::parse_lateral_system(combo("SystemTypeX")->currentText().toStdString()))
            l.system_x = *x;
        if (const auto y = seismic::parse_lateral_system(combo("SystemTypeY")->currentText().toStdString()))
            l.system_y = *y;
        l.system_mode = same_system_var->isChecked() ? kelvaron::braced::SystemTypeMode::Same : kelvaron::braced::SystemTypeMode::Different;
        record.loads = l;
        data_manager.update_floor(*index, record);
        // Has to follow the store above, because it works on the data manager and not on the local
        // copy. Its warnings come one box at a time, and the save counts as successful in spite of
        // them.
        const kelvaron::braced::BraceTypeUpdate update = kelvaron::braced::update_brace_types(data_manager);
        for (const kelvaron::braced::Warning& w : update.warnings)
            ui::show_message(this, ui::BoxKind::Information, QString::fromUtf8("اطلاعات به\u200cروزرسانی"),
                             texts::warning_text(w));
    } catch (const std::exception& e) {
        error(texts::failure_of(e));
        return;
    }
    update_floors_table();
    // The labels read the stored record, so they are refreshed only after the new loads are in it.
    update_load_results();
    ui::show_message(this, ui::BoxKind::Information, "Success",
                     QStringLiteral("Load data for floor %1 saved successfully!").arg(current_floor));
}

// ---- Guide windows -------------------------------------------------------------

namespace {

// A window of the designer's own, 600 x 600, with a vertically scrolling area.
QVBoxLayout* guide_window(QWidget* owner, const QString& title, const QString& name)
{
    // The window flag makes a child widget a window of its own, while the owner still deletes it
    // when it goes. With delete-on-close it is freed as soon as the user closes it, so no pointer
    // to it should be kept. Each call opens a new window.
    auto* window = new QWidget(owner, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(name);
    window->setWindowTitle(title);
    window->resize(600, 600);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* scroll = new QScrollArea(window);
    // The content takes the width of the area, which is why no sideways scroll bar is needed and
    // long lines can wrap if their label allows it.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Shown while still empty, and the caller adds the lines right after. The returned layout is
    // the caller's way in: its parentWidget is the content widget the labels belong to.
    window->show();
    return layout;
}

QLabel* guide_line(QWidget* parent, const QString& text, int points, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("Arial"), points);
    f.setBold(bold);
    l->setFont(f);
    // Size and weight are set a second time as a style sheet because a sheet inherited from the
    // window or application would win over setFont.
    l->setStyleSheet(QStringLiteral("font-size: %1pt; font-weight: %2;").arg(points).arg(bold ? "bold" : "normal"));
    return l;
}

}  // namespace

// Opens the window first and then fills it with the picture or with a line saying why there is
// none, so the button always has a visible effect. Both kinds of label carry the same object name
// and can be found the same way.
void InputModule::show_guide_image()
{
    const QString input = combo("InputType")->currentText();
    // With no shape chosen, as for a storey with "Manual" input, the general guide is shown.
    const QString name = input == "Single Angle" ? "SingleAngle.png"
                         : input == "Box-HSS"    ? "BoxGuide.png"
                         : input == "I-Section"  ? "ISection.png"
                         : input == "Channel"    ? "Channel.png"
                                                 : "section_guide.png";
    QVBoxLayout* layout = guide_window(window(), "Section Guide", "section_guide_window");
    QWidget* content = layout->parentWidget();
    const QString path = unit_folder(kDesignerFolder) + "/Guide-Pic/" + name;
    if (!QFile::exists(path)) {
        auto* l = guide_line(content, "Image not found: " + name, 12);
        l->setObjectName("guide_picture");
        layout->addWidget(l);
        return;
    }
    // A null image covers both reasons given in the refusal below, which is why the message names
    // the two together. A missing file has been dealt with before and has a text of its own.
    const QImage image = ui::read_guarded_picture(path, QSize(kGuidePictureSide, kGuidePictureSide));
    if (image.isNull()) {
        const QString refusal = QStringLiteral("The section guide %1 cannot be shown: the file is not a picture, or "
                                               "it is larger than %2 × %2 pixels.")
                                    .arg(name)
                                    .arg(ui::kMaxPictureSide);
        auto* l = guide_line(content, refusal, 12);
        l->setObjectName("guide_picture");
        l->setWordWrap(true);
        layout->addWidget(l);
        // The refusal appears in the window and also as an error box, while a missing picture is
        // reported in the window only.
        error(refusal);
        return;
    }
    auto* picture = new QLabel(content);
    picture->setObjectName("guide_picture");
    // Both sides are forced to the same length whatever the proportions of the file: a picture of
    // 800 × 400 would come out as 500 × 500 and look stretched. Guide pictures therefore need to
    // be square.
    picture->setPixmap(QPixmap::fromImage(image.scaled(kGuidePictureSide, kGuidePictureSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    picture->setContentsMargins(0, 10, 0, 10);
    layout->addWidget(picture, 0, Qt::AlignLeft);
}

// Builds the lines from a table of signs and does not read the form, so the same text appears for
// any storey and mode. The factors are written here as text and have no link to the calculation.
void InputModule::show_load_combination_guide()
{
    QVBoxLayout* layout = guide_window(window(), "Load Combination Guide", "load_combination_guide_window");
    QWidget* content = layout->parentWidget();
    layout->setSpacing(2);
    const QString om = QString::fromUtf8("\u03A9\u2080\u00B7");
    // X primary: Ω₀·1.0Ex and Ω₀·0.3Ey; Y primary: Ω₀·0.3Ex and Ω₀·1.0Ey.
    auto formula = [&](const QString& head, bool y_primary, const char* s1, const char* s2, const char* s3,
                       const QString& tail) {
        // For the head "1.2D + L", X primary, signs + - + and the tail " + 0.2S" this gives "1.2D
        // + L + Ω₀·1.0Ex - Ω₀·0.3Ey + Ev + 0.2S", which is line a2. A null third sign leaves the
        // Ev term out.
        QString t = head + " " + s1 + " " + om + (y_primary ? "0.3Ex " : "1.0Ex ") + s2 + " " + om +
                    (y_primary ? "1.0Ey" : "0.3Ey");
        if (s3) t += QString(" ") + s3 + " Ev";
        return t + tail;
    };
    layout->addWidget(guide_line(content, "Load Combination Guide", 14, true));
    layout->addWidget(guide_line(content, "Combinations for With Vertical Component:", 12));
    // The order of the rows matters. The first four hold the four sign pairs of Ex and Ey, and the
    // last four repeat them with Ev reversed. The sets without Ev take just the first four rows
    // and so get each pair once.
    const char* signs[8][3] = {{"+", "+", "+"}, {"+", "-", "+"}, {"-", "+", "+"}, {"-", "-", "+"},
                               {"+", "+", "-"}, {"+", "-", "-"}, {"-", "+", "-"}, {"-", "-", "-"}};
    // Each set with X primary (a1..a8) and then Y primary (a9..a16).
    auto set_lines = [&](const char* letter, int count, const QString& head, bool vertical, const QString& tail) {
        // The numbering runs on from the X half to the Y half: with a count of 4, the first Y line
        // has 4 + 0 + 1 and is called c5.
        QStringList ls;
        for (bool y : {false, true})
            for (int k = 0; k < count; ++k)
                ls << QStringLiteral("%1%2: ").arg(letter).arg((y ? count : 0) + k + 1) +
                          formula(head, y, signs[k][0], signs[k][1], vertical ? signs[k][2] : nullptr, tail);
        return ls;
    };
    // Each of the two sets has 8 sign rows for two directions, so this heading gets 32 lines, a1
    // to a16 and b1 to b16.
    QStringList lines = set_lines("a", 8, "1.2D + L", true, " + 0.2S") + set_lines("b", 8, "0.9D", true, QString());
    auto add_lines = [&](const QStringList& ls) {
        for (const QString& t : ls) {
            auto* l = guide_line(content, t, 11);
            l->setContentsMargins(10, 0, 0, 0);
            layout->addWidget(l);
        }
    };
    add_lines(lines);
    layout->addWidget(guide_line(content, "Combinations for Without Vertical Component:", 12));
    // Four sign rows for two directions give 8 lines a set, c1 to c8 and d1 to d8. The 0.2S tail
    // belongs to the first set only.
    lines = set_lines("c", 4, "1.41D + 0.5L", false, " + 0.2S") + set_lines("d", 4, "0.69D", false, QString());
    add_lines(lines);
    layout->addWidget(guide_line(content, "Descriptions:", 12));
    add_lines({"D: Dead Load", "L: Live Load", "S: Snow Load", "Ex: Earthquake Load in X direction",
               "Ey: Earthquake Load in Y direction", "Ev: Vertical Earthquake Load"});
}

}  // namespace kelvaron::calc::braced::chevron::input_pane
