#pragma once
// A list of records the user builds one at a time (bolt holes, bolts):
// declared in a window before build() and built by the base. The list of
// lines under its label, the buttons Add, Edit and Delete, the line they act
// on, the count bound with its refusal (list_bound.h) and an optional
// drawing under the list are the base's; the window keeps the records (a
// vector of its own type) and says how a record is read from its fields
// (refusing in its own words, as its fields do), how record i reads as a
// line, and what follows a change (a redrawing, a count, the buttons).
//
//   holes_editor = &record_list(holes, spec)
//       .reads([this] { return read_hole(); })       // std::optional<Hole>; nothing after a box
//       .lines([this](int i) { return hole_line(i); })
//       .after([this](ListChange) { plot_plate(); });
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/window/calculator_window.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class QGridLayout;
class QVBoxLayout;

namespace kelvaron::ui {

// The line Edit and Delete act on.
enum class ListChoice {
    Current,   // the list's current line
    Selected,  // a selected line: a current line that is not selected is none
};
// What the list shows after Add and Edit.
enum class ListRefresh {
    Rebuilt,  // every change rebuilds the lines and leaves no line current
    InPlace,  // Add appends a line and Edit rewrites its own, the selection
              // stays; Delete rebuilds (the later records move up one number)
};
// Where the list stands.
enum class ListPlace {
    // At the top of the middle panel of Frame::ThreePanelsOwnMiddle: its
    // label, the list and the drawing; the three buttons are further buttons
    // placed by the layout (layout.further_buttons_above_calculate).
    Middle,
    // In the left panel under the fields: Add across both columns, Edit and
    // Delete side by side, the label and the list across both columns, then
    // what the window puts under the fields (PanelPart::BelowFields).
    BelowFields,
};
enum class ListChange { Added, Edited, Deleted };

struct RecordListSpec {
    // "hole": the list hole_list under the label hole_list_label, the buttons
    // add_hole_button, edit_hole_button and delete_hole_button (objectNames
    // and text keys).
    QString item;
    QString label_key;  // the label's text; empty: "<item>_list_label"
    // The most records the list holds (core/common/count_bounds.h) and the
    // records' name in the plural for the refusal of one more; 0: no bound.
    int bound = 0;
    QString items_en, items_fa;
    // Edit and Delete on an empty list: the box of this text; empty: the
    // box of `no_choice_key`.
    QString empty_key;
    QString no_choice_key;  // Edit and Delete with no line to act on
    ListChoice choice = ListChoice::Current;
    ListRefresh refresh = ListRefresh::Rebuilt;
    ListPlace place = ListPlace::Middle;
    // The look: style sheets of the label and the list, the list's least and
    // greatest heights (0: its own) and its stretch in the middle panel.
    QString label_style, list_style;
    int list_min_height = 0, list_max_height = 0;
    int list_stretch = 0;
    // The drawing under the list (Middle), made once the panel stands, with
    // its stretch; none when empty.
    std::function<QWidget*(QWidget* parent)> drawing;
    int drawing_stretch = 0;
    // A drop-down selector (`selector`) in place of the list: it shows the
    // line Edit and Delete act on, the first after every change and switch
    // (refresh and choice are then its own).
    bool drop_down = false;
    // Middle: the window's own widgets of the middle panel (fill_panel) stand
    // above the label instead of under the drawing.
    bool below_own_widgets = false;
};

// A list of `item`s holding at most `bound` of them, named `items_en` /
// `items_fa` in the refusal of one more; the rest as it stands.
RecordListSpec bounded_list(const QString& item, int bound, const QString& items_en, const QString& items_fa);

// The editor without the records' type: widgets, buttons and the rules of
// Add, Edit and Delete.
class RecordListEditor {
public:
    virtual ~RecordListEditor() = default;
    RecordListEditor(const RecordListEditor&) = delete;
    RecordListEditor& operator=(const RecordListEditor&) = delete;

    const RecordListSpec spec;
    QLabel* label = nullptr;
    QListWidget* list = nullptr;
    QComboBox* selector = nullptr;  // drop_down: in place of the list
    QPushButton* add_button = nullptr;
    QPushButton* edit_button = nullptr;
    QPushButton* delete_button = nullptr;
    QWidget* drawing = nullptr;

    // The handlers of the three buttons (each guarded: a failure is
    // reported as the window reports failures).
    void add();
    void edit();
    void remove();
    // The lines again from the records in the current language; afterwards
    // no line is current (no signal of the list's on the way).
    void rebuild();
    // The line Edit and Delete would act on, or -1.
    int chosen() const;
    // The lines in the current language: rebuilt, or (InPlace) rewritten
    // in place keeping the selection; the label and button texts.
    void retext();

    // The list line of record i (from 0), in the current language.
    RecordListEditor& lines(std::function<QString(int)> line);
    // Runs after each change of the records, the lines already shown.
    RecordListEditor& after(std::function<void(ListChange)> changed);

protected:
    RecordListEditor(CalculatorWindow& window, RecordListSpec spec);
    virtual int size() const = 0;
    // Reads a record from the fields and puts it at `at` (size(): appended);
    // false after the window's refusal box, with nothing changed.
    virtual bool read_into(int at) = 0;
    virtual void erase(int at) = 0;

private:
    friend class CalculatorWindow;
    // The buttons of a Middle list (further buttons), at its declaration.
    void declare_buttons();
    // Middle: label, list and drawing at the top of the panel.
    void build_in_middle(QVBoxLayout* layout, QWidget* panel);
    // BelowFields: from grid row `row` on; returns the next free row.
    int build_below_fields(QGridLayout* grid, QWidget* panel, int row);
    void make_list(QWidget* parent);
    void connect_buttons();
    // The line to act on, or nothing after the box that says why.
    std::optional<int> choose();
    void changed(ListChange change);

    CalculatorWindow& window_;
    std::function<QString(int)> line_;
    std::function<void(ListChange)> changed_;
};

// The editor of a vector of records of the window's own type.
template <typename Record>
class RecordList : public RecordListEditor {
public:
    RecordList(CalculatorWindow& window, std::vector<Record>& records, RecordListSpec spec)
        : RecordListEditor(window, std::move(spec)), records_(records)
    {
    }
    // How a record is read from the fields: the record, or nothing after the
    // box that refused it.
    RecordList& reads(std::function<std::optional<Record>()> read)
    {
        read_ = std::move(read);
        return *this;
    }
    RecordList& lines(std::function<QString(int)> line)
    {
        RecordListEditor::lines(std::move(line));
        return *this;
    }
    RecordList& after(std::function<void(ListChange)> changed)
    {
        RecordListEditor::after(std::move(changed));
        return *this;
    }

protected:
    int size() const override { return static_cast<int>(records_.size()); }
    bool read_into(int at) override
    {
        if (!read_) return false;
        std::optional<Record> r = read_();
        if (!r) return false;
        if (at >= size()) records_.push_back(std::move(*r));
        else records_[static_cast<std::size_t>(at)] = std::move(*r);
        return true;
    }
    void erase(int at) override { records_.erase(records_.begin() + at); }

private:
    std::vector<Record>& records_;
    std::function<std::optional<Record>()> read_;
};

template <typename Record>
RecordList<Record>& CalculatorWindow::record_list(std::vector<Record>& records, RecordListSpec spec)
{
    auto editor = std::make_unique<RecordList<Record>>(*this, records, std::move(spec));
    RecordList<Record>& r = *editor;
    adopt_record_list(std::move(editor));
    return r;
}

}  // namespace kelvaron::ui
