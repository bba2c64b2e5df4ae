/*
 * Builds the designer window of one eccentrically braced frame, reads its fields into the rule
 * inputs and shows the checks of the brace or the link beam. The constructor declares texts,
 * fields and buttons, and build() makes the window from them. For a calculation, compute() calls
 * frame_of(), which reads both members, works out their forces, runs their checks and leaves the
 * row texts to brace_rows() or link_rows(). The save buttons use the same reading helpers but
 * answer with message boxes. Number fields are found by string keys, so the keys in the
 * declarations and in the readers must agree.
 */
#include "calculators/braced/ebf/EBFApp.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "calculators/braced/ebf/ebf_sketch.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/welded/weld_rules.h"
#include "framework/registry.h"
#include "framework/window/selector_box.h"

namespace kelvaron::calc::braced::ebf::main {

using namespace kelvaron::ui;
using namespace kelvaron::braced;

namespace {

// Tab positions in the order of field_tabs in ebf_config(). A page moved there must be moved here
// too, or its fields and buttons land on another tab.
constexpr int kBraceTab = 0;
constexpr int kLinkTab = 1;
constexpr int kBraceLoadsTab = 2;
constexpr int kLinkLoadsTab = 3;
constexpr int kInputPaneWidth = 470;

// Indexed by member like load_mode and system_x: 0 the brace, 1 the link beam. Prefix and name
// make the field key, so "link_loads_" and "Vu" give "link_loads_Vu".
const char* const kLoadPrefix[2] = {"brace_loads_", "link_loads_"};

// The pane's look: background "#F8FAFC", tabs "#4FC3F7" (selected "#004D40"),
// buttons "#004D40" (hover "#00695C"), table "#E1F3EB" under a "#4FC3F7" header.
// Letters on the light blue are dark (white on it reads 2.0 : 1), and the
// hovered tab is a deep blue under white letters. The tabs' font is the bar's,
// so that each tab is measured with the font it is drawn in.
const char* const kStyle = R"(
QTabWidget::pane { border: 1px solid #CBD5E1; background: #F8FAFC; }
QTabBar { font-family: Arial; font-size: 10pt; }
QTabBar::tab { background: #4FC3F7; color: #0F172A; padding: 7px 9px;
               border-top-left-radius: 4px; border-top-right-radius: 4px; min-width: 60px; }
QTabBar::tab:selected { background: #004D40; color: #FFFFFF; }
QTabBar::tab:hover:!selected { background: #01579B; color: #FFFFFF; }
QLineEdit, QComboBox { background: #FFFFFF; color: #111827; border: 1px solid #CBD5E1; padding: 5px;
                       font-family: Arial; font-size: 11pt; border-radius: 4px; }
QComboBox::drop-down { border: none; width: 15px; }
QPushButton { background: #004D40; color: #FFFFFF; font-family: Arial; font-size: 10pt;
              padding: 8px 15px; border: none; border-radius: 4px; }
QPushButton:hover { background: #00695C; }
QPushButton:disabled { background: #9CA3AF; }
QTableWidget { background: #E1F3EB; color: #111827; font-family: Arial; font-size: 11pt; gridline-color: #CBD5E1; }
QHeaderView::section { background: #4FC3F7; color: #0F172A; font-family: Arial; font-size: 11pt; padding: 5px; }
)";

// Runs before the base class is constructed, so it can use no member of EBFApp.
WindowConfig ebf_config()
{
    WindowConfig c;
    c.folder_path = "Braces/02-EBF";
    c.start_language = "en";
    c.language_row = false;
    c.ending = WindowEnding::NotShown;
    c.font_size = 11;
    c.background = "#F8FAFC";
    c.flow = Flow::HeldTable;
    c.failure_box_as_is = true;
    c.save.title_en = "Save to Excel";
    c.save.propose_name = false;
    c.save.cancel_silent = true;
    c.save.no_result_critical = false;
    c.extra_style = kStyle;
    c.loader = PictureLoader::None;
    Layout& l = c.layout;
    l.frame = Frame::TwoPanels;
    l.tab_page = false;
    // The input panel gets no width here; the constructor sets its minimum through field_tabs.
    // Only the results panel has a stretch factor, so spare width goes to the table.
    l.panel_widths = {0, 600};
    l.panel_stretch = {0, 1};
    l.field_tabs = QStringList{"tab_brace", "tab_link", "tab_brace_loads", "tab_link_loads"};
    l.label_column_width = 160;
    l.field_column_width = 190;
    l.fields_fill_column = true;
    l.row_height = 0;
    l.sized_rows = 0;
    l.buttons = ButtonPlacement::BelowTable;
    // One width per column, in the order of table_headers and of the cells that rows_of() writes;
    // a new column needs a change in all three places.
    l.column_widths = {210, 150, 60, 80, 260, 300, 320};
    l.table_width = 0;
    l.initial_rows = 0;
    l.space_below_table = false;
    return c;
}

// These texts are more than captions: forces_of() passes the chosen one to the load rules, and a
// name they do not know is refused as an unknown lateral system.
QStringList system_labels()
{
    return {"Steel Moment Frame (\u03A90=3)", "Steel Braced Frame (\u03A90=2)", "Dual System (\u03A90=2.5)"};
}

}  // namespace

// The order matters: texts, fields and buttons are declared first, build() turns them into
// widgets, and only then is field_tabs used. build() is called from this constructor because a
// virtual call made during the base constructor would not reach this class's fill_panel().
EBFApp::EBFApp() : CalculatorWindow(ebf_config())
{
    auto en = [this](const QString& key, const TextTable::Value& v) { texts.set("en", key, v); };
    en("window_title", QString("Eccentrically Braced Frame Design"));
    en("tab_brace", QString("Brace"));
    en("tab_link", QString("Link Beam"));
    en("tab_brace_loads", QString("Brace Loads"));
    en("tab_link_loads", QString("Link Beam Loads"));
    en("calculate_button", QString("Calculate Results"));
    en("save_excel_button", QString("Save to Excel"));
    en("show_frame_button", QString("Show EBF Frame"));
    en("save_brace_button", QString("Save Brace Data"));
    en("save_link_button", QString("Save Link Beam Data"));
    en("save_brace_loads_button", QString("Save Brace Loads"));
    en("save_link_loads_button", QString("Save Link Beam Loads"));
    en("guide_brace_button", QString("Load Combination Guide"));
    en("guide_link_button", QString("Load Combination Guide"));
    en("results_label", QString("Calculation Results"));
    en("table_headers", QStringList{"Parameter", "Value", "Unit", "Status", "Formula", "Formula Values", "Description"});
    en("error_no_data", QString("Please perform calculations first."));
    en("save_success", QString("Results saved to {}."));
    en("save_error", QString("Error saving file: {}"));
    en("save_cancelled", QString("Save operation cancelled."));

    declare_fields();
    add_tab_button("save_brace_button", kBraceTab);
    add_tab_button("save_link_button", kLinkTab);
    add_tab_button("save_brace_loads_button", kBraceLoadsTab);
    add_tab_button("guide_brace_button", kBraceLoadsTab);
    add_tab_button("save_link_loads_button", kLinkLoadsTab);
    add_tab_button("guide_link_button", kLinkLoadsTab);
    add_button("show_frame_button");
    build();

    // The input pane is as wide as its widest page and all four tab captions.
    field_tabs->setMinimumWidth(kInputPaneWidth);
    // The keys must be those given to add_tab_button() and add_button() above; a lookup under
    // another key finds no button to connect.
    connect(buttons["save_brace_button"], &QPushButton::clicked, this, &EBFApp::save_brace_data);
    connect(buttons["save_link_button"], &QPushButton::clicked, this, &EBFApp::save_link_beam_data);
    connect(buttons["save_brace_loads_button"], &QPushButton::clicked, this, &EBFApp::save_brace_loads);
    connect(buttons["save_link_loads_button"], &QPushButton::clicked, this, &EBFApp::save_link_beam_loads);
    connect(buttons["guide_brace_button"], &QPushButton::clicked, this, &EBFApp::show_load_combination_guide);
    connect(buttons["guide_link_button"], &QPushButton::clicked, this, &EBFApp::show_load_combination_guide);
    connect(buttons["show_frame_button"], &QPushButton::clicked, this, &EBFApp::show_ebf_frame);
    update_calculate_button();
}

// Declares a number field and enters it under `key` in numbers, for the readers, and in tab_of_,
// for the per-tab check of the save buttons. A field declared without this method would be missed
// by both. A blank field counts as 0, so a forgotten dimension reaches the rules as 0 and is
// refused there. Without `visible` the field has no condition for being shown.
NumberField EBFApp::add_number(const QString& key, const QString& label, const QString& start, int tab,
                               std::function<bool()> visible)
{
    auto b = number(key).label(label, label).starts(start).empty_means(0.0).on_tab(tab);
    if (visible) b.visible_when(std::move(visible));
    const NumberField f = b;
    numbers.insert(key, f);
    tab_of_.insert(key, tab);
    return f;
}

void EBFApp::declare_fields()
{
    const QStringList shapes{"I-Shape", "Box"};
    const QStringList ry{"1.15", "1.20", "1.25"};
    // Brace.
    brace_InputType = option("brace_InputType").label("Input Type:", "Input Type:").items(shapes, shapes).on_tab(kBraceTab);
    // material_of() reads Ry from the chosen text itself, so each item must be a plain number.
    brace_SectionType = option("brace_SectionType").label("Section Type (Ry):", "Section Type (Ry):").items(ry, ry).on_tab(kBraceTab);
    add_number("brace_Fy", "Fy (MPa):", "360.0", kBraceTab);
    add_number("brace_E", "E (MPa):", "200000.0", kBraceTab);
    add_number("brace_K", "K:", "1.0", kBraceTab);
    add_number("brace_L", "L (mm):", "3000.0", kBraceTab);
    // The conditions are kept and evaluated later, on each look at the field, so they capture only
    // `this` and ask for the current shape. is_box() tests for index 1, which ties it to the order
    // of `shapes`.
    auto brace_i = [this] { return !is_box(brace_InputType); };
    auto brace_box = [this] { return is_box(brace_InputType); };
    add_number("brace_hw", "hw (mm):", "", kBraceTab, brace_i);
    add_number("brace_bf", "bf (mm):", "", kBraceTab, brace_i);
    add_number("brace_tf", "tf (mm):", "", kBraceTab, brace_i);
    add_number("brace_tw", "tw (mm):", "", kBraceTab, brace_i);
    add_number("brace_B", "B (mm):", "", kBraceTab, brace_box);
    add_number("brace_t", "t (mm):", "", kBraceTab, brace_box);
    // Link beam.
    link_InputType = option("link_InputType").label("Input Type:", "Input Type:").items(shapes, shapes).on_tab(kLinkTab);
    link_SectionType = option("link_SectionType").label("Section Type (Ry):", "Section Type (Ry):").items(ry, ry).on_tab(kLinkTab);
    add_number("link_Fy", "Fy (MPa):", "360.0", kLinkTab);
    add_number("link_E", "E (MPa):", "200000.0", kLinkTab);
    add_number("link_L_beam", "L_beam (mm):", "7500.0", kLinkTab);
    add_number("link_e", "e (mm):", "1000.0", kLinkTab);
    add_number("link_H", "H (mm):", "4200.0", kLinkTab);
    add_number("link_Delta_e", "\u0394e (mm):", "", kLinkTab);
    auto link_i = [this] { return !is_box(link_InputType); };
    auto link_box = [this] { return is_box(link_InputType); };
    add_number("link_hw", "hw (mm):", "", kLinkTab, link_i);
    add_number("link_bf", "bf (mm):", "200.0", kLinkTab, link_i);
    add_number("link_tf", "tf (mm):", "10.0", kLinkTab, link_i);
    add_number("link_tw", "tw (mm):", "8.0", kLinkTab, link_i);
    add_number("link_B", "B (mm):", "", kLinkTab, link_box);
    add_number("link_t", "t (mm):", "", kLinkTab, link_box);
    add_number("link_Fy_Stif", "Fy_Stif (MPa):", "360.0", kLinkTab);
    const QStringList electrodes{"E60 (430 MPa)", "E70 (490 MPa)", "E80 (550 MPa)"};
    link_Ew = option("link_Ew").label("Electrode Strength (Ew):", "Electrode Strength (Ew):")
                  .items(electrodes, electrodes).on_tab(kLinkTab);
    declare_loads(0);
    declare_loads(1);
}

// Declares one load tab. Three forces with six load cases give 18 fields, and Pu, Vu and Mu are
// added for typed values. Manual mode shows only those three, the mode with the vertical component
// shows the 18, and the mode without it hides the three Ev fields and shows 15.
void EBFApp::declare_loads(int member)
{
    const QString p = kLoadPrefix[member];
    const int tab = member == 0 ? kBraceLoadsTab : kLinkLoadsTab;
    // Both order and wording count: manual() tests for index 0 and without_vertical() for index 2,
    // while mode_of() parses the text.
    const QStringList modes{"Manual Input", "With Vertical Component", "Without Vertical Component"};
    const QStringList systems = system_labels();
    const QStringList eq{"With \u03A90", "Without \u03A90"};
    load_mode[member] = option(p + "LoadCombinationMode").label("Load Combination Mode:", "Load Combination Mode:")
                            .items(modes, modes).on_tab(tab);
    system_x[member] = option(p + "SystemTypeX").label("System Type X:", "System Type X:").items(systems, systems).on_tab(tab);
    system_y[member] = option(p + "SystemTypeY").label("System Type Y:", "System Type Y:").items(systems, systems).on_tab(tab);
    earthquake[member] = option(p + "EarthquakeType").label("Earthquake Type:", "Earthquake Type:").items(eq, eq).on_tab(tab);
    for (const char* force : {"P", "V", "M"}) {
        const QString unit = QString(force) == "M" ? "kN-m" : "kN";
        for (const char* cs : {"Dead", "Live", "Snow", "Ex", "Ey", "Ev"}) {
            const QString key = QString("%1_%2").arg(force, cs);
            const bool vertical = QString(cs) == "Ev";
            add_number(p + key, QString("%1 (%2):").arg(key, unit), "0.0", tab, [this, member, vertical] {
                return !manual(member) && !(vertical && without_vertical(member));
            });
        }
    }
    auto typed = [this, member] { return manual(member); };
    add_number(p + "Pu", "Pu (kN):", "", tab, typed);
    add_number(p + "Vu", "Vu (kN):", "200.0", tab, typed);
    add_number(p + "Mu", "Mu (kN-m):", "150.0", tab, typed);
}

void EBFApp::fill_panel(PanelPart part, QVBoxLayout* layout)
{
    // The other parts of the panel get nothing from this class.
    if (part != PanelPart::AboveResults) return;
    auto* row = new QHBoxLayout;
    auto* label = new QLabel("Select Section Type:", right_panel);
    label->setObjectName("section_label");
    section_combo = new kelvaron::ui::SelectorBox(right_panel);
    section_combo->setObjectName("section_combo");
    // compute() takes index 1 as the link beam. The signal is connected after this line because
    // the first item added to an empty combo box becomes current and would already emit it.
    section_combo->addItems({"brace", "link_beam"});
    row->addWidget(label);
    row->addWidget(section_combo);
    row->addStretch();
    layout->addLayout(row);
    // The table shows the chosen member of a fresh calculation.
    connect(section_combo, &QComboBox::currentTextChanged, this, [this] {
        // A change of member runs the whole calculation again, but only when a result is held and
        // the button is enabled; otherwise the choice waits for the next calculation.
        if (results_table_data.held && calculate_button->isEnabled()) calculate_button_pushed();
    });
}

// ------------------------------------------------------------------ inputs

EbfSectionInput EBFApp::section_of(const Inputs& in, const QString& prefix, OptionField shape) const
{
    // All six dimensions are copied whatever the shape; `shape` tells the rules which of them
    // count. The prefix must end in an underscore. In this const method QHash returns a default
    // field for a key it lacks, so a misspelt key is not reported here.
    EbfSectionInput s;
    s.shape = is_box(shape) ? EbfShape::Box : EbfShape::IShape;
    s.bf = in[numbers[prefix + "bf"]];
    s.tf = in[numbers[prefix + "tf"]];
    s.tw = in[numbers[prefix + "tw"]];
    s.hw = in[numbers[prefix + "hw"]];
    s.B = in[numbers[prefix + "B"]];
    s.t = in[numbers[prefix + "t"]];
    return s;
}

EbfMaterial EBFApp::material_of(const Inputs& in, const QString& prefix, OptionField ry) const
{
    EbfMaterial m;
    m.Fy = in[numbers[prefix + "Fy"]];
    m.E = in[numbers[prefix + "E"]];
    // A text that is no number gives 0.0, a value for which refusal_text() has its own sentence.
    m.Ry = read_number(combo(ry)->currentText().toStdString()).value_or(0.0);
    return m;
}

EbfLoadMode EBFApp::mode_of(int member) const
{
    return parse_ebf_load_mode(combo(load_mode[member])->currentText().toStdString());
}

// Works out Pu, Vu and Mu of one member. Load cases and typed forces are both handed over, and the
// mode decides which of them the rules use. A refusal leaves as a RuleError, which each caller
// words in its own way.
EbfRequiredForces EBFApp::forces_of(const Inputs& in, int member) const
{
    const QString p = kLoadPrefix[member];
    // The load input holds only string views of these two byte arrays, so they must live until
    // ebf_required_forces() has returned. A temporary in their place would leave the views
    // dangling. The size is in bytes, which differs from the character count because of the omega
    // in the names.
    const QByteArray x = combo(system_x[member])->currentText().toUtf8();
    const QByteArray y = combo(system_y[member])->currentText().toUtf8();
    EbfLoadInput l;
    l.mode = mode_of(member);
    l.earthquake = index(earthquake[member]) == 0 ? seismic::EarthquakeType::WithOverstrength
                                                  : seismic::EarthquakeType::WithoutOverstrength;
    l.system_x = std::string_view(x.constData(), static_cast<std::size_t>(x.size()));
    l.system_y = std::string_view(y.constData(), static_cast<std::size_t>(y.size()));
    auto cases = [&](const char* force) {
        const QString f = p + force + "_";
        return seismic::SeismicLoads{in[numbers[f + "Dead"]], in[numbers[f + "Live"]], in[numbers[f + "Snow"]],
                                     in[numbers[f + "Ex"]],   in[numbers[f + "Ey"]],   in[numbers[f + "Ev"]]};
    };
    l.cases = {cases("P"), cases("V"), cases("M")};
    l.Pu = in[numbers[p + "Pu"]];
    l.Vu = in[numbers[p + "Vu"]];
    l.Mu = in[numbers[p + "Mu"]];
    return ebf_required_forces(l);
}

EbfBraceInput EBFApp::brace_input(const Inputs& in) const
{
    EbfBraceInput b;
    b.section = section_of(in, "brace_", brace_InputType);
    b.material = material_of(in, "brace_", brace_SectionType);
    b.K = in[numbers["brace_K"]];
    b.L = in[numbers["brace_L"]];
    return b;
}

EbfLinkInput EBFApp::link_input(const Inputs& in) const
{
    EbfLinkInput l;
    l.section = section_of(in, "link_", link_InputType);
    l.material = material_of(in, "link_", link_SectionType);
    l.e = in[numbers["link_e"]];
    l.H = in[numbers["link_H"]];
    l.L_beam = in[numbers["link_L_beam"]];
    l.delta_e = in[numbers["link_Delta_e"]];
    l.Fy_stif = in[numbers["link_Fy_Stif"]];
    // The strength comes from the table by position, not from the item's text, so link_Ew must
    // list the electrodes in the table's order. The clamp turns -1, the index of an empty
    // selection, into the first entry.
    const int electrode = std::clamp(index(link_Ew), 0, int(welded::kElectrodeStrengths.size()) - 1);
    l.Ew = welded::kElectrodeStrengths[static_cast<std::size_t>(electrode)].Fue;
    return l;
}

// Checks both members together, so a refusal for one stops the result of the other too. The forces
// come first because the checks read them from brace_in and link_in. Each call has its own try
// block so that the message can name its source, as in "Link beam loads: " before the reason.
// Exceptions other than RuleError pass through unchanged.
EbfFrame EBFApp::frame_of(const Inputs& in) const
{
    EbfFrame f;
    f.brace_in = brace_input(in);
    f.link_in = link_input(in);
    f.brace_mode = mode_of(0);
    f.link_mode = mode_of(1);
    const QString brace = QStringLiteral("Brace: "), link = QStringLiteral("Link beam: ");
    try {
        f.brace_in.forces = forces_of(in, 0);
    } catch (const RuleError& e) {
        throw CalculationError(QStringLiteral("Brace loads: ") + refusal_text(e));
    }
    try {
        f.link_in.forces = forces_of(in, 1);
    } catch (const RuleError& e) {
        throw CalculationError(QStringLiteral("Link beam loads: ") + refusal_text(e));
    }
    try {
        f.brace = check_ebf_brace(f.brace_in);
    } catch (const RuleError& e) {
        throw CalculationError(brace + refusal_text(e));
    }
    try {
        f.link = check_ebf_link(f.link_in);
    } catch (const RuleError& e) {
        throw CalculationError(link + refusal_text(e));
    }
    return f;
}

std::vector<ResultRow> EBFApp::compute(const Inputs& in)
{
    const EbfFrame f = frame_of(in);
    // Both members have been checked by now; the combo box only chooses whose rows are shown.
    return section_combo->currentIndex() == 1 ? link_rows(f) : brace_rows(f);
}

// ------------------------------------------------------------------- saves

namespace {

// What went wrong, as a sentence: a refusal of the window's own says it; any
// other failure is a value the arithmetic could not take.
QString failure_reason(const std::exception& e)
{
    // A CalculationError already carries a sentence for the user, with the member named by
    // frame_of().
    if (dynamic_cast<const CalculationError*>(&e)) return QString::fromUtf8(e.what());
    return QStringLiteral("a value is too large or too small for the calculation; check the inputs.");
}

}  // namespace

// Kind 0 goes with "Success", 1 with "Warning" and 2 with "Error" in the callers below.
void EBFApp::persian_box(int kind, const QString& title, const QString& text) { message(kind, title, title, text); }

QStringList EBFApp::unreadable_on_tab(const Inputs& in, int tab) const
{
    QStringList out;
    for (auto it = numbers.constBegin(); it != numbers.constEnd(); ++it) {
        // Hidden fields are passed over: an unreadable B must not block an I-Shape section.
        if (tab_of_.value(it.key()) != tab || !input_visible(it.key())) continue;
        if (!in.readable(it.value())) out << labels[it.key()]->text();
    }
    // QHash has no fixed order of iteration; sorting keeps the list in the message the same from
    // call to call.
    out.sort();
    return out;
}

// Tests one member's section tab without running the frame checks, so the load tabs need not be
// filled. Unreadable fields end it first, then a rule's refusal or another failure. A slenderness
// in the invalid range only adds a warning and does not stop the method.
void EBFApp::save_section(bool brace)
{
    const QString warning = QStringLiteral("Warning");
    const Inputs in = read_inputs(false, true);
    if (const QStringList bad = unreadable_on_tab(in, brace ? kBraceTab : kLinkTab); !bad.isEmpty()) {
        persian_box(1, warning, QStringLiteral("These values are not numbers: ") + bad.join(", "));
        return;
    }
    QStringList warnings;
    try {
        if (brace) {
            const EbfBraceInput b = brace_input(in);
            require_material(b.material);
            const EbfBuckling k = ebf_buckling(ebf_section_properties(b.section), b.material, b.K, b.L);
            if (k.state == compression::BucklingState::Invalid)
                warnings << note_text({EbfNote::BraceSlendernessAbove200, {k.KLr}});
        } else {
            const EbfLinkInput l = link_input(in);
            require_material(l.material);
            // The link beam buckles over its own length e with K = 1.0; the brace above uses the K
            // and L typed for it.
            const EbfBuckling k = ebf_buckling(ebf_section_properties(l.section), l.material, 1.0, l.e);
            if (k.state == compression::BucklingState::Invalid)
                warnings << note_text({EbfNote::LinkSlendernessAbove200, {k.KLr}});
        }
    } catch (const RuleError& e) {
        // Invalid dimensions: the warning, and nothing is saved.
        persian_box(1, warning, refusal_text(e));
        return;
    } catch (const std::exception& e) {
        // A value too large for the arithmetic, say: nothing is saved either.
        persian_box(2, QStringLiteral("Error"),
                    (brace ? QStringLiteral("The brace data were not saved: ")
                           : QStringLiteral("The link beam data were not saved: ")) +
                        failure_reason(e));
        return;
    }
    if (!warnings.isEmpty()) persian_box(1, warning, warnings.join("\n"));
    persian_box(0, QStringLiteral("Success"),
                brace ? QStringLiteral("The brace data were saved.") : QStringLiteral("The link beam data were saved."));
}

void EBFApp::save_loads(bool brace)
{
    const QString warning = QStringLiteral("Warning");
    const Inputs in = read_inputs(false, true);
    if (const QStringList bad = unreadable_on_tab(in, brace ? kBraceLoadsTab : kLinkLoadsTab); !bad.isEmpty()) {
        persian_box(1, warning, QStringLiteral("These values are not numbers: ") + bad.join(", "));
        return;
    }
    try {
        // The forces themselves are not needed here. The call is made for its exceptions, so that
        // a refusal about these loads is told apart from one about the rest of the frame below.
        forces_of(in, brace ? 0 : 1);
    } catch (const RuleError& e) {
        persian_box(1, warning, refusal_text(e));
        return;
    } catch (const std::exception& e) {
        persian_box(2, QStringLiteral("Error"),
                    (brace ? QStringLiteral("The brace loads were not saved: ")
                           : QStringLiteral("The link beam loads were not saved: ")) +
                        failure_reason(e));
        return;
    }
    // The checks of the frame with these loads: their warnings for this member.
    QStringList warnings;
    // The frame check needs all four tabs. If one of the other three holds an unreadable value,
    // the check is left out without a message, since that tab is not the one being handled.
    if (unreadable_on_tab(in, kBraceTab).isEmpty() && unreadable_on_tab(in, kLinkTab).isEmpty() &&
        unreadable_on_tab(in, brace ? kLinkLoadsTab : kBraceLoadsTab).isEmpty()) {
        try {
            const EbfFrame f = frame_of(in);
            warnings = note_texts(brace ? f.brace.notes : f.link.notes);
        } catch (const std::exception& e) {
            // A failure here concerns the frame, not the loads just accepted, so it becomes a
            // warning. A refused brace section, for instance, reads "The checks could not be made:
            // Brace: " and the reason.
            warnings << QStringLiteral("The checks could not be made: ") + failure_reason(e);
        }
    }
    if (!warnings.isEmpty()) persian_box(1, warning, warnings.join("\n"));
    persian_box(0, QStringLiteral("Success"),
                brace ? QStringLiteral("The brace loads were saved.") : QStringLiteral("The link beam loads were saved."));
}

// -------------------------------------------------------- guide and sketch

void EBFApp::show_load_combination_guide()
{
    // The QPointer becomes null when its window is destroyed, so this test holds after the guide
    // is gone. A visible guide is brought to the front instead of opening a second one.
    if (guide_window && guide_window->isVisible()) {
        guide_window->raise();
        guide_window->activateWindow();
        return;
    }
    guide_window = make_guide_window(this);
    guide_window->show();
}

void EBFApp::show_ebf_frame()
{
    // The old sketch is closed before the new values are tested, so after invalid input no sketch
    // of earlier values stays open.
    if (ebf_window) ebf_window->close();
    auto value = [this](const QString& key) {
        // The texts are read directly, without read_inputs(). Anything that is no number becomes 0
        // and is then turned down by the geometry test.
        const std::optional<double> v = read_number(edit(numbers[key])->text().toStdString());
        return v.value_or(0.0);
    };
    const double L = value("link_L_beam"), e = value("link_e"), H = value("link_H");
    // The starting values L = 7500, e = 1000 and H = 4200 meet the condition in the message; e =
    // 8000 with the same L does not.
    if (!sketch_geometry(L, e, H)) {
        auto plain = [](double v) { return QString::fromStdString(format_shortest(v)); };
        message(1, "Invalid Input", "Invalid Input",
                QString("Invalid input values: L=%1, e=%2, H=%3. Ensure all values are positive and e <= L.")
                    .arg(plain(L), plain(e), plain(H)));
        return;
    }
    ebf_window = make_sketch_window(L, e, H, this);
    ebf_window->show();
}

}  // namespace kelvaron::calc::braced::ebf::main

// The folder must be the same text as folder_path in ebf_config().
KELVARON_REGISTER_WINDOW("Braces/02-EBF", "main", "EBFApp", kelvaron::calc::braced::ebf::main::EBFApp)
