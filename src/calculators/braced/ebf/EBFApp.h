#pragma once
// The eccentrically braced frame designer: one frame, a brace and the link
// beam it meets, each with its section and its required forces (typed, or
// the seismic load combinations with overstrength). The input pane holds the
// tabs "Brace", "Link Beam", "Brace Loads" and "Link Beam Loads", each with
// its save button; the results pane shows the checks of the brace or of the
// link beam (27 or 51 rows), exports them and sketches the frame.
// English labels, Persian messages, no language switch.
#include <QHash>
#include <QPointer>
#include <optional>

#include "calculators/braced/ebf/ebf_rows.h"
#include "framework/window/calculator_window.h"

class QComboBox;
class QMainWindow;

namespace kelvaron::calc::braced::ebf::main {

class EBFApp : public ui::CalculatorWindow {
    Q_OBJECT
public:
    EBFApp();

    // The member whose results the table shows: "brace" or "link_beam".
    QComboBox* section_combo = nullptr;
    QPointer<QMainWindow> ebf_window;
    QPointer<QMainWindow> guide_window;

    ui::OptionField brace_InputType, brace_SectionType, link_InputType, link_SectionType, link_Ew;
    // Number fields by their key ("brace_Fy", "link_loads_Pu", ...).
    QHash<QString, ui::NumberField> numbers;
    // Per load tab: 0 the brace, 1 the link beam.
    ui::OptionField load_mode[2], system_x[2], system_y[2], earthquake[2];

public Q_SLOTS:
    void save_brace_data() { save_section(true); }
    void save_link_beam_data() { save_section(false); }
    void save_brace_loads() { save_loads(true); }
    void save_link_beam_loads() { save_loads(false); }
    void show_load_combination_guide();
    void show_ebf_frame();

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    void fill_panel(ui::PanelPart part, QVBoxLayout* layout) override;

private:
    bool is_box(ui::OptionField shape) const { return index(shape) == 1; }
    bool manual(int member) const { return index(load_mode[member]) == 0; }
    bool without_vertical(int member) const { return index(load_mode[member]) == 2; }
    void declare_fields();
    ui::NumberField add_number(const QString& key, const QString& label, const QString& start, int tab,
                               std::function<bool()> visible = {});
    void declare_loads(int member);

    kelvaron::braced::EbfSectionInput section_of(const ui::Inputs& in, const QString& prefix, ui::OptionField shape) const;
    kelvaron::braced::EbfMaterial material_of(const ui::Inputs& in, const QString& prefix, ui::OptionField ry) const;
    kelvaron::braced::EbfBraceInput brace_input(const ui::Inputs& in) const;
    kelvaron::braced::EbfLinkInput link_input(const ui::Inputs& in) const;
    kelvaron::braced::EbfRequiredForces forces_of(const ui::Inputs& in, int member) const;
    kelvaron::braced::EbfLoadMode mode_of(int member) const;
    // The whole frame from the fields; a rule's refusal becomes a CalculationError
    // naming the member.
    EbfFrame frame_of(const ui::Inputs& in) const;

    // The shown fields of tab `tab` that do not read as numbers (their labels).
    QStringList unreadable_on_tab(const ui::Inputs& in, int tab) const;
    void save_section(bool brace);
    void save_loads(bool brace);
    void persian_box(int kind, const QString& title, const QString& text);

    QHash<QString, int> tab_of_;  // number field key -> tab
};

}  // namespace kelvaron::calc::braced::ebf::main
