/*
 * Builds a window that turns one storey's loads into seismic combinations and two brace design
 * forces, and hands both back to the storey list. The controls are created first, then filled from
 * the storey's record; after that each edit or choice re-tests the fields and switches the
 * buttons. A calculation turns the field texts into numbers, passes them to the seismic core and
 * keeps two results side by side: the table rows as text and the design forces as doubles. Both
 * save paths need those held rows, so a calculation must have succeeded before either one does
 * anything.
 */
#include "calculators/braced/chevron/load_combination_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <exception>

#include "calculators/braced/chevron/chevron_look.h"
#include "calculators/braced/chevron/chevron_texts.h"
#include "core/common/numbers.h"
#include "core/seismic/brace_demands.h"
#include "core/seismic/load_combinations.h"
#include "framework/dialogs.h"
#include "framework/registry.h"
#include "framework/window/selector_box.h"
#include "framework/window/table_fit.h"
#include "framework/window/text_table.h"
#include "framework/window/workbook.h"

namespace kelvaron::calc::braced::chevron::load_combination_module {

namespace {

using seismic::CombinationSet;

// These three texts are both the selector's items and the values the slots compare against, so an
// item and its test can't drift apart. Loading a storey goes by position instead (0, 1, 2), which
// ties it to the order in which the items are added.
const QString kManual = QStringLiteral("Manual");
const QString kWithVertical = QStringLiteral("With Vertical Component");
const QString kWithoutVertical = QStringLiteral("Without Vertical Component");
// Shown when the overstrength lookup refuses the selection, in place of the rule's own wording.
const QString kInvalidValues = QStringLiteral("Please enter valid non-negative values.");

// A refusal of the typed values: its text goes to the box, the table shows
// "Please enter valid values.".
struct InvalidInput {
    QString text;
};

using texts::two;
// Used for factors in the shown arithmetic only; the combination values come from the unrounded
// doubles.
QString one(double v) { return QString::fromStdString(format_fixed(v, 1)); }
QString sign(int s) { return s < 0 ? QStringLiteral("-") : QStringLiteral("+"); }

// The text of one combination with the loads filled in: X primary
// ± 1.0 * Ex * Ω0x ± 0.3 * Ey * Ω0y, Y primary ± 0.3 * Ex * Ω0x ± 1.0 * Ey * Ω0y.
QString calculation_text(const seismic::Combination& c, const seismic::SeismicLoads& l,
                         const seismic::Overstrength& o)
{
    // The sign printed is the combination's, not the load's, so a negative Ex of -50 under a minus
    // sign reads "- 1.0 * -50". With X primary and signs + and -, set D reads 0.69 * D + 1.0 * Ex
    // * Ω0x - 0.3 * Ey * Ω0y.
    const seismic::DirectionFactors f = seismic::direction_factors(c.primary);
    const QString ex = QStringLiteral(" %1 %2 * %3 * %4").arg(sign(c.signs.ex), one(f.ex), two(l.Ex), one(o.x));
    const QString ey = QStringLiteral(" %1 %2 * %3 * %4").arg(sign(c.signs.ey), one(f.ey), two(l.Ey), one(o.y));
    // The factors 1.2, 0.9, 1.41, 0.69, 0.5 and 0.2 are written here as text, while the value
    // beside them is computed by the seismic core. If a factor changes there, it must change here
    // too, or the table shows arithmetic that does not give its own result.
    switch (c.set) {
    case CombinationSet::A:
        return QStringLiteral("1.2 * %1 + %2").arg(two(l.D), two(l.L)) + ex + ey +
               QStringLiteral(" %1 %2 + 0.2 * %3").arg(sign(c.signs.ev), two(l.Ev), two(l.S));
    case CombinationSet::B:
        return QStringLiteral("0.9 * %1").arg(two(l.D)) + ex + ey + QStringLiteral(" %1 %2").arg(sign(c.signs.ev), two(l.Ev));
    case CombinationSet::C:
        return QStringLiteral("1.41 * %1 + 0.5 * %2").arg(two(l.D), two(l.L)) + ex + ey +
               QStringLiteral(" + 0.2 * %1").arg(two(l.S));
    case CombinationSet::D: return QStringLiteral("0.69 * %1").arg(two(l.D)) + ex + ey;
    }
    // Reached only by a set outside the four cases; it keeps every path returning a value.
    return QString();
}

// The letter is joined with the listed number to name a row, so set A with number 9 becomes "a9".
QString set_letter(CombinationSet s)
{
    switch (s) {
    case CombinationSet::A: return QStringLiteral("a");
    case CombinationSet::B: return QStringLiteral("b");
    case CombinationSet::C: return QStringLiteral("c");
    case CombinationSet::D: return QStringLiteral("d");
    }
    return QString();
}

void set_combo_text(QComboBox* combo, const QString& text)
{
    // findText gives -1 when no item matches, and passing that on would clear the selection. An
    // unknown text therefore leaves the selector on the item it already shows.
    const int i = combo->findText(text);
    if (i >= 0) combo->setCurrentIndex(i);
}

}  // namespace

// The order of these keys is a contract: the captions in create_components and the pointer arrays
// in load_floor_data and save_to_datamanager are matched to it by position. Moving or adding a key
// means changing all of them, or a load lands under the wrong caption or in the wrong record
// field.
const QStringList& LoadCombinationModule::load_keys()
{
    static const QStringList keys{"D", "L_load", "S", "Ex", "Ey", "Ev", "Pu_compression", "Pu_tension"};
    return keys;
}

LoadCombinationModule::LoadCombinationModule()
    : LoadCombinationModule(nullptr, nullptr, 0, {})
{
}

LoadCombinationModule::LoadCombinationModule(QWidget* parent, kelvaron::braced::DataManager* data_manager, int floor_idx,
                                             std::function<void()> callback)
    : QMainWindow(parent), data_manager_(data_manager), floor_idx_(floor_idx), callback_(std::move(callback))
{
    // load_floor_data dereferences data_manager_, so a window opened without a list needs its own
    // before the constructor goes on. own_data_ holds the ownership; a list passed in is only
    // borrowed and must outlive the window.
    if (!data_manager_) {
        own_data_ = std::make_unique<kelvaron::braced::DataManager>();
        data_manager_ = own_data_.get();
    }
    if (parent) setWindowFlag(Qt::Window, true);
    // With a parent, closing also deletes the window, so the opener must not use its pointer
    // afterwards. Without a parent, closing only hides it and whoever created it still has to
    // delete it.
    setAttribute(Qt::WA_DeleteOnClose, parent != nullptr);
    setObjectName("load_combination_window");
    // The designer's own look, so that the launcher's theme does not reach
    // its boxes and buttons.
    look::apply(this);
    // The order matters: load_floor_data writes into widgets that create_components makes.
    create_components();
    load_floor_data();
}

void LoadCombinationModule::create_components()
{
    setWindowTitle("Load Combination Calculator");
    // 1000 x 750 at (250, 50), held inside the screen's free area.
    QRect want(250, 50, 1000, 750);
    // Without a primary screen the wanted rectangle is used as it is. Otherwise the size is cut
    // first and the position tested after: on a free area of 1366 x 728 at (0, 0) the height
    // becomes 728 - 40 = 688, but 50 + 688 = 738 still reaches past 728, so the window moves to
    // (0, 0).
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        want.setSize(want.size().boundedTo(free.size() - QSize(0, 40)));
        if (!free.contains(want)) want.moveTopLeft(free.topLeft());
    }
    setGeometry(want);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    setCentralWidget(splitter);

    auto* inputs_box = new QGroupBox("Inputs", splitter);
    inputs_box->setFixedWidth(450);
    auto* grid = new QGridLayout(inputs_box);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);

    auto add_label = [&](const QString& text, int row) {
        auto* l = new QLabel(text, inputs_box);
        grid->addWidget(l, row, 0, Qt::AlignLeft);
        return l;
    };
    // A selector named `name` with `items` in the field column of `row`.
    auto add_combo = [&](const char* name, const QStringList& items, int row) {
        auto* c = new kelvaron::ui::SelectorBox(inputs_box);
        c->setObjectName(name);
        c->addItems(items);
        grid->addWidget(c, row, 1);
        return c;
    };
    add_label("Load Type:", 0);
    load_type = add_combo("load_type_combo", {kManual, kWithVertical, kWithoutVertical}, 0);
    // The starting choice for a window whose storey index names no storey; otherwise
    // load_floor_data replaces it.
    load_type->setCurrentIndex(1);

    earthquake_label = add_label("Earthquake Type:", 1);
    earthquake_type = add_combo("earthquake_type_combo", texts::earthquake_items(), 1);

    same_system = new QCheckBox("Same Structural System in X and Y", inputs_box);
    same_system->setObjectName("same_system_check");
    same_system->setChecked(true);
    grid->addWidget(same_system, 2, 0, 1, 2);

    system_x_label = add_label("Structural System Type:", 3);
    system_x = add_combo("system_x_combo", texts::lateral_system_items(), 3);

    system_y_label = add_label("Structural System Type (Y):", 4);
    system_y = add_combo("system_y_combo", texts::lateral_system_items(), 4);

    const QStringList captions{"Dead Load D (kN):",        "Live Load L (kN):",       "Snow Load S (kN):",
                               "Earthquake Load Ex (kN):", "Earthquake Load Ey (kN):", "Vertical Earthquake Load Ev (kN):",
                               "Pu Compression (kN):",     "Pu Tension (kN):"};
    // The eight loads take grid rows 5 to 12 and the buttons start at row 13, so a ninth key would
    // need the button rows moved down.
    for (int i = 0; i < load_keys().size(); ++i) {
        const QString& key = load_keys()[i];
        labels[key] = add_label(captions[i], 5 + i);
        auto* edit = new QLineEdit(inputs_box);
        edit->setObjectName(key + "_edit");
        grid->addWidget(edit, 5 + i, 1);
        inputs[key] = edit;
        // textChanged also fires when code sets the text, and the slot uses the three buttons,
        // which are created further down. No field may be given a text before they exist.
        connect(edit, &QLineEdit::textChanged, this, &LoadCombinationModule::update_calculate_button);
    }

    auto add_button = [&](const QString& text, const QString& name, int row) {
        auto* b = new QPushButton(text, inputs_box);
        b->setObjectName(name);
        // Buttons start disabled; update_ui at the end of this method enables Calculate, while the
        // two saves wait for a held result.
        b->setEnabled(false);
        grid->addWidget(b, row, 1);
        return b;
    };
    calculate_button = add_button("Calculate", "calculate_button", 13);
    save_project_button = add_button("Save to Project", "save_project_button", 14);
    save_excel_button = add_button("Save to Excel", "save_excel_button", 15);
    // The empty row below the buttons takes the spare height, which keeps the fields packed at the
    // top.
    grid->setRowStretch(16, 1);

    auto* results_box = new QGroupBox("Results", splitter);
    auto* results_layout = new QVBoxLayout(results_box);
    results_layout->setContentsMargins(20, 10, 20, 10);
    results_layout->addWidget(new QLabel("Results:", results_box));
    results_table = new QTableWidget(0, 4, results_box);
    results_table->setObjectName("results_table");
    results_table->setHorizontalHeaderLabels({"Combination", "Value", "Unit", "Calculation"});
    results_table->verticalHeader()->setVisible(false);
    results_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_table->setWordWrap(true);
    results_table->horizontalHeader()->setStretchLastSection(true);
    // The columns share the pane's width; the calculation texts wrap.
    ui::FittedTable::attach(results_table, {100, 100, 50, 300});
    results_layout->addWidget(results_table, 1);
    // The input pane has a fixed width, so extra window width goes to the results.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);

    // activated and clicked fire on the user's action only, not on setCurrentIndex or setChecked.
    // Loading a storey can thus set several controls without a refresh after each one, but code
    // that sets them must call update_ui itself.
    connect(load_type, qOverload<int>(&QComboBox::activated), this, &LoadCombinationModule::update_ui);
    connect(earthquake_type, qOverload<int>(&QComboBox::activated), this, &LoadCombinationModule::update_ui);
    connect(same_system, &QCheckBox::clicked, this, &LoadCombinationModule::update_ui);
    connect(system_x, qOverload<int>(&QComboBox::activated), this, &LoadCombinationModule::update_calculate_button);
    connect(system_y, qOverload<int>(&QComboBox::activated), this, &LoadCombinationModule::update_calculate_button);
    connect(calculate_button, &QPushButton::clicked, this, &LoadCombinationModule::calculate_button_pushed);
    connect(save_project_button, &QPushButton::clicked, this, &LoadCombinationModule::save_to_datamanager);
    connect(save_excel_button, &QPushButton::clicked, this, &LoadCombinationModule::save_to_excel);
    update_ui();
}

void LoadCombinationModule::load_floor_data()
{
    // An index outside the list leaves the defaults in place; the rows are already arranged by the
    // update_ui call in create_components.
    if (floor_idx_ < 0 || floor_idx_ >= int(data_manager_->size())) return;
    const kelvaron::braced::LoadsSection& l = data_manager_->floor(floor_idx_).loads;
    // The storey's manual mode "Manual Input" is this window's "Manual".
    switch (l.combination_mode) {
    case kelvaron::braced::LoadCombinationMode::ManualInput: load_type->setCurrentIndex(0); break;
    case kelvaron::braced::LoadCombinationMode::WithVertical: load_type->setCurrentIndex(1); break;
    case kelvaron::braced::LoadCombinationMode::WithoutVertical: load_type->setCurrentIndex(2); break;
    }
    set_combo_text(earthquake_type, texts::text_of(l.earthquake));
    same_system->setChecked(l.system_mode == kelvaron::braced::SystemTypeMode::Same);
    set_combo_text(system_x, texts::text_of(l.system_x));
    set_combo_text(system_y, texts::text_of(l.system_y));
    // Same order as load_keys(). All eight values are written, including those whose rows the mode
    // hides, so switching the mode later shows the stored numbers.
    const kelvaron::braced::Number* values[] = {&l.D, &l.L_load, &l.S, &l.Ex, &l.Ey, &l.Ev, &l.Pu_compression, &l.Pu_tension};
    for (int i = 0; i < load_keys().size(); ++i) inputs[load_keys()[i]]->setText(texts::record_text(*values[i]));
    // Setting the selectors and the check box fired no slot, so the visible rows are brought into
    // line here.
    update_ui();
}

void LoadCombinationModule::update_ui()
{
    // Rows are only hidden and their texts stay. For example, "With Vertical Component" with the
    // first earthquake type and the same-system box unticked shows D, L, S, Ex, Ey, Ev and both
    // system selectors, and hides the two Pu fields.
    const QString type = load_type->currentText();
    const bool manual = type == kManual;
    const bool with_vertical = type == kWithVertical;
    // Item 0 is the earthquake type with overstrength, the same reading as in the calculation and
    // the save; the structural systems matter only for that type.
    const bool with_omega = earthquake_type->currentIndex() == 0;
    const bool same = same_system->isChecked();
    auto show_row = [](QWidget* label, QWidget* field, bool on) {
        if (label) label->setVisible(on);
        field->setVisible(on);
    };
    for (const QString& key : {QStringLiteral("D"), QStringLiteral("L_load"), QStringLiteral("S"), QStringLiteral("Ex"),
                               QStringLiteral("Ey")})
        show_row(labels[key], inputs[key], !manual);
    show_row(labels["Ev"], inputs["Ev"], with_vertical);
    show_row(labels["Pu_compression"], inputs["Pu_compression"], manual);
    show_row(labels["Pu_tension"], inputs["Pu_tension"], manual);
    show_row(earthquake_label, earthquake_type, !manual);
    same_system->setVisible(!manual && with_omega);
    show_row(system_x_label, system_x, !manual && with_omega);
    show_row(system_y_label, system_y, !manual && with_omega && !same);
    system_x_label->setText(same ? "Structural System Type:" : "Structural System Type (X):");
    update_calculate_button();
}

bool LoadCombinationModule::inputs_valid() const
{
    const QString type = load_type->currentText();
    // An empty field passes because it counts as 0. Only the fields the current mode uses are
    // tested, so a bad text in a hidden one does not block the buttons. D, L, S and the Pu forces
    // must not be negative, while Ex, Ey and Ev may be: "-5" disables Calculate in D but not in
    // Ex.
    auto reads = [this](const QString& key, bool non_negative) {
        const QString t = inputs[key]->text();
        if (t.trimmed().isEmpty()) return true;
        const auto v = read_number(t.toStdString());
        return v && (!non_negative || *v >= 0);
    };
    if (type == kManual) return reads("Pu_compression", true) && reads("Pu_tension", true);
    bool ok = reads("D", true) && reads("L_load", true) && reads("S", true) && reads("Ex", false) && reads("Ey", false);
    if (type == kWithVertical) ok = ok && reads("Ev", false);
    return ok;
}

void LoadCombinationModule::update_calculate_button()
{
    const bool valid = inputs_valid();
    calculate_button->setEnabled(valid);
    // Valid fields alone are not enough for saving; a successful calculation must have left its
    // rows as well.
    save_project_button->setEnabled(valid && table_data.has_value());
    save_excel_button->setEnabled(valid && table_data.has_value());
}

void LoadCombinationModule::calculate_button_pushed()
{
    const QString type = load_type->currentText();
    // Reads a field by the same rules as inputs_valid: blank gives 0, and an unreadable text
    // throws, which ends the calculation before any result is stored.
    auto value_of = [this](const QString& key) {
        const QString t = inputs[key]->text();
        if (t.trimmed().isEmpty()) return 0.0;
        const auto v = read_number(t.toStdString());
        if (!v) throw InvalidInput{QStringLiteral("Invalid value for %1: %2").arg(key, t)};
        return *v;
    };
    // Common end of every failed calculation: the old rows give way to one error row and
    // table_data is emptied, so an earlier result can't be saved after a failure.
    auto fail = [this](const QString& box, const QString& row) {
        ui::show_message(this, ui::BoxKind::Critical, "Error", box);
        results_table->setRowCount(0);
        results_table->insertRow(0);
        const QStringList cells{"Error", row, QString(), QString()};
        for (int c = 0; c < 4; ++c) results_table->setItem(0, c, new QTableWidgetItem(cells[c]));
        ui::FittedTable::refit(results_table);
        table_data.reset();
    };
    try {
        // Rows are collected here and reach the table and table_data only once the whole
        // calculation has succeeded.
        std::vector<QStringList> rows;
        if (type == kManual) {
            const double pc = value_of("Pu_compression"), pt = value_of("Pu_tension");
            if (pc < 0 || pt < 0)
                throw InvalidInput{"Please enter valid non-negative values for Pu Compression and Pu Tension."};
            rows.push_back({"Pu_compression", two(pc), "kN", "Pu Compression = " + two(pc)});
            rows.push_back({"Pu_tension", two(pt), "kN", "Pu Tension = " + two(pt)});
            held_compression_ = pc;
            held_tension_ = pt;
        } else {
            const bool with_vertical = type == kWithVertical;
            seismic::SeismicLoads loads;
            loads.D = value_of("D");
            loads.L = value_of("L_load");
            loads.S = value_of("S");
            loads.Ex = value_of("Ex");
            loads.Ey = value_of("Ey");
            // A number left in the hidden Ev field must not enter a calculation without the
            // vertical component.
            loads.Ev = with_vertical ? value_of("Ev") : 0.0;
            if (loads.D < 0 || loads.L < 0 || loads.S < 0)
                throw InvalidInput{"Please enter valid non-negative values for D, L, S, Ex, Ey, and Ev."};
            const std::string x = system_x->currentText().toStdString(), y = system_y->currentText().toStdString();
            seismic::OverstrengthSelection selection;
            selection.earthquake = earthquake_type->currentIndex() == 0 ? seismic::EarthquakeType::WithOverstrength
                                                                         : seismic::EarthquakeType::WithoutOverstrength;
            selection.same_system = same_system->isChecked();
            selection.system_x = x;
            selection.system_y = y;
            seismic::Overstrength omega;
            // Turned into InvalidInput so that the user gets the message about the entered values
            // and not one headed "Calculation error".
            try {
                omega = seismic::overstrength_factors(selection);
            } catch (const RuleError&) {
                throw InvalidInput{kInvalidValues};
            }
            // Both orthogonal cases: a1..a8 (c1..c4) with X primary, a9..a16
            // (c5..c8) with Y primary; the design forces run over both.
            const seismic::OrthogonalSets r = seismic::calculate_orthogonal_sets(
                loads, omega, with_vertical ? seismic::VerticalEarthquake::Included : seismic::VerticalEarthquake::LeftOut);
            for (const seismic::Combination& c : seismic::listed(r))
                rows.push_back({set_letter(c.set) + QString::number(seismic::listed_number(c)), two(c.value), "kN",
                                calculation_text(c, loads, omega)});
            const seismic::BraceDemands d = seismic::brace_demands(r.all);
            // The last listed number closes both ranges: with the vertical component it is 16,
            // giving "a1 to a16" and "a1 to b16"; without it, 8 gives "c1 to c8" and "c1 to d8".
            const QString last = QString::number(seismic::listed_number(r.second_y.back()));
            const QString first_range = (with_vertical ? "a1 to a" : "c1 to c") + last;
            const QString all_range = (with_vertical ? "a1 to b" : "c1 to d") + last;
            rows.push_back({"Pu Compression", two(d.compression), "kN",
                            "Pu Compression: Max of " + first_range + " = " + two(d.compression)});
            rows.push_back({"Pu Tension", two(d.tension), "kN",
                            "Pu Tension: Most tensile of " + all_range + " = " + two(d.tension)});
            // Kept as doubles beside the rounded row texts, so saving to the project stores the
            // full precision.
            held_compression_ = d.compression;
            held_tension_ = d.tension;
        }
        results_table->setRowCount(0);
        for (const QStringList& r : rows) {
            const int i = results_table->rowCount();
            results_table->insertRow(i);
            for (int c = 0; c < 4; ++c) results_table->setItem(i, c, new QTableWidgetItem(r[c]));
        }
        ui::FittedTable::refit(results_table);
        // Must come before the refresh, which enables the save buttons only when table_data holds
        // rows.
        table_data = rows;
        update_calculate_button();
    } catch (const InvalidInput& e) {
        fail(e.text.isEmpty() ? kInvalidValues : e.text, "Please enter valid values.");
    } catch (const RuleError& e) {
        // A load or combination beyond every double (1.7e308 kN times a
        // factor) is told in words, never by the rule's code.
        const bool too_large = e.code() == "load_not_finite" || e.code() == "combination_not_finite";
        const QString reason = too_large ? QStringLiteral("The loads are too large to combine.")
                                         : QString::fromUtf8(e.what());
        fail("Calculation error: " + reason, reason);
    } catch (const std::exception& e) {
        const QString reason = QString::fromUtf8(e.what());
        fail("Calculation error: " + reason, reason);
    }
}

void LoadCombinationModule::save_to_datamanager()
{
    // fail() empties table_data without touching the buttons, so the slot makes its own test
    // before it saves.
    if (!table_data) {
        ui::show_message(this, ui::BoxKind::Critical, "Error", "Please perform calculations first.");
        return;
    }
    try {
        // Works on a copy of the whole record, so the storey's other sections are carried through
        // unchanged and an exception before update_floor leaves the list as it was.
        kelvaron::braced::FloorRecord record = data_manager_->floor(floor_idx_);
        kelvaron::braced::LoadsSection& l = record.loads;
        const QString type = load_type->currentText();
        l.combination_mode = type == kManual ? kelvaron::braced::LoadCombinationMode::ManualInput
                             : type == kWithVertical ? kelvaron::braced::LoadCombinationMode::WithVertical
                                                     : kelvaron::braced::LoadCombinationMode::WithoutVertical;
        l.earthquake = earthquake_type->currentIndex() == 0 ? seismic::EarthquakeType::WithOverstrength
                                                            : seismic::EarthquakeType::WithoutOverstrength;
        l.system_mode = same_system->isChecked() ? kelvaron::braced::SystemTypeMode::Same : kelvaron::braced::SystemTypeMode::Different;
        // A text that parses to no known system is stored as SteelMomentFrame, so the record
        // always gets a valid value.
        const auto system_of = [](const QComboBox* c) {
            return seismic::parse_lateral_system(c->currentText().toStdString())
                .value_or(seismic::LateralSystem::SteelMomentFrame);
        };
        l.system_x = system_of(system_x);
        // With one system for both directions, Y takes X's value and the hidden Y selector's
        // choice is not stored.
        l.system_y = same_system->isChecked() ? l.system_x : system_of(system_y);
        kelvaron::braced::Number* values[] = {&l.D, &l.L_load, &l.S, &l.Ex, &l.Ey, &l.Ev, &l.Pu_compression, &l.Pu_tension};
        // Hidden fields are stored too: in "Without Vertical Component" an Ev of 12 still goes
        // into the record, and an unreadable hidden text becomes 0. The two Pu values read here
        // are replaced by the held forces just below.
        for (int i = 0; i < load_keys().size(); ++i) {
            const QString t = inputs[load_keys()[i]]->text();
            // An empty field is stored as 0; the shown fields read as numbers.
            *values[i] = t.trimmed().isEmpty() ? 0.0 : read_number(t.toStdString()).value_or(0.0);
        }
        // The design forces are those computed.
        l.Pu_compression = held_compression_;
        l.Pu_tension = held_tension_;
        data_manager_->update_floor(floor_idx_, record);
    } catch (const std::exception& e) {
        ui::show_message(this, ui::BoxKind::Critical, "Error", "Error saving to DataManager: " + texts::failure_of(e));
        return;
    }
    // Runs after update_floor, so the designer already finds the new loads in the list, and it is
    // skipped when saving failed. The window is still used afterwards, so the callback must not
    // delete it.
    if (callback_) callback_();
    ui::show_message(this, ui::BoxKind::Information, "Success",
                     QStringLiteral("Load combination data saved for floor %1.").arg(floor_number()));
    // Opened for a designer's storey it closes; by itself it stays.
    if (parentWidget()) close();
}

void LoadCombinationModule::save_to_excel()
{
    if (!table_data) {
        ui::show_message(this, ui::BoxKind::Critical, "Error", "Please perform calculations first.");
        return;
    }
    QString path = ui::get_save_file_name(this, "Save to Excel",
                                          QStringLiteral("LoadCombinationResults_Floor%1.xlsx").arg(floor_number()),
                                          "Excel Files (*.xlsx)");
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty()) {
        ui::show_message(this, ui::BoxKind::Information, "Info", "Save canceled.");
        return;
    }
    // "frame" becomes "frame.xlsx", while "frame.XLSX" is left alone because the test ignores
    // case.
    if (!path.endsWith(".xlsx", Qt::CaseInsensitive)) path += ".xlsx";
    ui::Sheet sheet;
    // Excel allows 31 characters in a sheet name; the fixed part takes 21, which leaves room for
    // ten digits of storey number.
    sheet.name = QStringLiteral("LoadCombination_Floor%1").arg(floor_number());
    sheet.headers = QStringList{"Combination", "Value", "Unit", "Calculation"};
    // The cells are the held texts, so the workbook shows the values rounded as in the table.
    sheet.rows = *table_data;
    // A returned value means failure, so the success message appears only when nothing comes back.
    if (const auto error = ui::write_workbook(path, {sheet})) {
        ui::show_message(this, ui::BoxKind::Critical, "Error", "Error saving file: " + error->text());
        return;
    }
    ui::show_message(this, ui::BoxKind::Information, "Success", "Results saved to " + ui::shown_path(path) + ".");
}

}  // namespace kelvaron::calc::braced::chevron::load_combination_module

KELVARON_REGISTER_WINDOW("SeismicChapter/Brace/CBF", "load_combination_module", "LoadCombinationModule",
                         kelvaron::calc::braced::chevron::load_combination_module::LoadCombinationModule)
