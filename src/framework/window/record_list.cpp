// The calculator window base, the record lists: their widgets, where they
// stand, and the rules of Add, Edit and Delete.
#include "framework/window/record_list.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

#include "framework/window/list_bound.h"
#include "framework/window/selector_box.h"

namespace kelvaron::ui {

// What is not set here keeps the defaults of RecordListSpec. A caller changes the rest before
// handing the spec over, because the editor holds it as const.
RecordListSpec bounded_list(const QString& item, int bound, const QString& items_en, const QString& items_fa)
{
    RecordListSpec spec;
    spec.item = item;
    spec.bound = bound;
    spec.items_en = items_en;
    spec.items_fa = items_fa;
    return spec;
}

// The editor keeps a reference to the window, so the window has to outlive it; adopt_record_list()
// sees to this by storing the editor in the window.
RecordListEditor::RecordListEditor(CalculatorWindow& window, RecordListSpec spec)
    : spec(std::move(spec)), window_(window)
{
}

// Without this function rebuild() shows no lines, even when there are records.
RecordListEditor& RecordListEditor::lines(std::function<QString(int)> line)
{
    line_ = std::move(line);
    return *this;
}

// One function is held: a second call replaces the first.
RecordListEditor& RecordListEditor::after(std::function<void(ListChange)> changed)
{
    changed_ = std::move(changed);
    return *this;
}

// ------------------------------------------------------------------ widgets

void RecordListEditor::declare_buttons()
{
    add_button = window_.add_button("add_" + spec.item + "_button");
    edit_button = window_.add_button("edit_" + spec.item + "_button");
    delete_button = window_.add_button("delete_" + spec.item + "_button");
    connect_buttons();
}

void RecordListEditor::connect_buttons()
{
    // The window is the context object, so the connections end with it. The lambdas hold `this`,
    // which must stay alive as long as the buttons can be pressed.
    QObject::connect(add_button, &QPushButton::clicked, &window_, [this] { add(); });
    QObject::connect(edit_button, &QPushButton::clicked, &window_, [this] { edit(); });
    QObject::connect(delete_button, &QPushButton::clicked, &window_, [this] { remove(); });
}

// Sets either `selector` or `list` and leaves the other null; the other methods tell the two kinds
// apart by these pointers.
void RecordListEditor::make_list(QWidget* parent)
{
    label = new QLabel(parent);
    label->setObjectName(spec.item + "_list_label");
    if (!spec.label_style.isEmpty()) label->setStyleSheet(spec.label_style);
    if (spec.drop_down) {
        selector = new SelectorBox(parent);
        selector->setObjectName(spec.item + "_list");
        if (!spec.list_style.isEmpty()) selector->setStyleSheet(spec.list_style);
        if (spec.list_min_height > 0) selector->setMinimumHeight(spec.list_min_height);
        return;
    }
    list = new QListWidget(parent);
    list->setObjectName(spec.item + "_list");
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A long line wraps at its commas and blanks instead of scrolling sideways.
    list->setWordWrap(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    if (!spec.list_style.isEmpty()) list->setStyleSheet(spec.list_style);
    if (spec.list_min_height > 0) list->setMinimumHeight(spec.list_min_height);
    if (spec.list_max_height > 0) list->setMaximumHeight(spec.list_max_height);
}

void RecordListEditor::build_in_middle(QVBoxLayout* layout, QWidget* panel)
{
    make_list(panel);
    layout->addWidget(label);
    // The cast gives both branches of the conditional a common type, QWidget*, as the two widget
    // classes do not convert to each other.
    layout->addWidget(list ? static_cast<QWidget*>(list) : selector, spec.list_stretch);
    if (spec.drawing) {
        drawing = spec.drawing(panel);
        layout->addWidget(drawing, spec.drawing_stretch);
    }
}

// From row 5, Add stands in 5, Edit and Delete share 6, the label takes 7, the list 8 and a
// drawing 9. The result is then 10, or 9 without a drawing.
int RecordListEditor::build_below_fields(QGridLayout* grid, QWidget* panel, int row)
{
    const auto make_button = [&](const QString& key) {
        auto* b = new QPushButton(panel);
        b->setObjectName(key);
        return b;
    };
    add_button = make_button("add_" + spec.item + "_button");
    edit_button = make_button("edit_" + spec.item + "_button");
    delete_button = make_button("delete_" + spec.item + "_button");
    grid->addWidget(add_button, row++, 0, 1, 2);
    grid->addWidget(edit_button, row, 0);
    grid->addWidget(delete_button, row++, 1);
    connect_buttons();
    make_list(panel);
    grid->addWidget(label, row++, 0, 1, 2);
    grid->addWidget(list ? static_cast<QWidget*>(list) : selector, row++, 0, 1, 2);
    if (spec.drawing) {
        drawing = spec.drawing(panel);
        grid->addWidget(drawing, row++, 0, 1, 2);
    }
    return row;
}

void RecordListEditor::retext()
{
    if (label) label->setText(window_.t(spec.label_key.isEmpty() ? spec.item + "_list_label" : spec.label_key));
    // The object name doubles as the text key, so renaming a button also changes the text it looks
    // up.
    for (QPushButton* b : {add_button, edit_button, delete_button})
        if (b) b->setText(window_.t(b->objectName()));
    if ((!list && !selector) || !line_) return;
    if (selector || spec.refresh == ListRefresh::Rebuilt) {
        rebuild();
        return;
    }
    // Stops at the shorter of the two, since the window can change its records without the lines
    // having been rebuilt yet.
    for (int i = 0; i < list->count() && i < size(); ++i) list->item(i)->setText(line_(i));
}

void RecordListEditor::rebuild()
{
    QStringList lines;
    if (line_) {
        const int n = size();
        lines.reserve(n);
        for (int i = 0; i < n; ++i) lines << line_(i);
    }
    if (selector) {
        // Clearing and refilling would otherwise signal index changes while the lines are
        // incomplete.
        const QSignalBlocker block(selector);
        selector->clear();
        selector->addItems(lines);
        selector->setCurrentIndex(lines.isEmpty() ? -1 : 0);
        return;
    }
    if (!list) return;
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(lines);
    list->setCurrentRow(-1);
}

// ------------------------------------------------------------------ editing

int RecordListEditor::chosen() const
{
    if (!list && !selector) return -1;
    int row = -1;
    if (selector) {
        row = selector->currentIndex();
    } else if (spec.choice == ListChoice::Current) {
        row = list->currentRow();
    } else {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        if (!selected.isEmpty()) row = list->row(selected.first());
    }
    // A line can outlast its record when the window shortens the vector itself, so the row is
    // checked against the records, not the widget.
    return row >= 0 && row < size() ? row : -1;
}

std::optional<int> RecordListEditor::choose()
{
    // An empty list without a text of its own falls through: chosen() gives -1 and the no-choice
    // text applies.
    if (size() == 0 && !spec.empty_key.isEmpty()) {
        window_.error_box(window_.t(spec.empty_key));
        return std::nullopt;
    }
    const int row = chosen();
    if (row < 0) {
        // Without a key the press does nothing.
        if (!spec.no_choice_key.isEmpty()) window_.error_box(window_.t(spec.no_choice_key));
        return std::nullopt;
    }
    return row;
}

void RecordListEditor::changed(ListChange change)
{
    if (changed_) changed_(change);
}

void RecordListEditor::add()
{
    window_.guarded([this] {
        // The bound is tested before the fields are read: with a bound of 20, the 20th record
        // passes at size 19 and the next press is refused at size 20.
        if (spec.bound > 0 && size() >= spec.bound) {
            window_.error_box(list_full_text(window_.language, spec.bound, spec.items_en, spec.items_fa));
            return;
        }
        if (!read_into(size())) return;
        // read_into() has already appended the record, so its index is size() - 1.
        if (spec.refresh == ListRefresh::InPlace && list && line_) list->addItem(line_(size() - 1));
        else rebuild();
        changed(ListChange::Added);
    });
}

void RecordListEditor::edit()
{
    window_.guarded([this] {
        // The line is chosen before the fields are read, so a missing choice is reported ahead of
        // a faulty field.
        const std::optional<int> row = choose();
        if (!row || !read_into(*row)) return;
        if (spec.refresh == ListRefresh::InPlace && list && line_) list->item(*row)->setText(line_(*row));
        else rebuild();
        changed(ListChange::Edited);
    });
}

void RecordListEditor::remove()
{
    window_.guarded([this] {
        const std::optional<int> row = choose();
        if (!row) return;
        erase(*row);
        // Rebuilds even for InPlace: with record 2 of 0 to 4 erased, 3 and 4 become 2 and 3, and
        // lines that show their number would be out of date.
        rebuild();
        changed(ListChange::Deleted);
    });
}

// ------------------------------------------------------------------ the base's part

void CalculatorWindow::adopt_record_list(std::unique_ptr<RecordListEditor> editor)
{
    // A BelowFields list makes its buttons later, in build_below_fields(), so declaring them here
    // too would create them twice.
    if (editor->spec.place == ListPlace::Middle) editor->declare_buttons();
    record_lists_.push_back(std::move(editor));
}

void CalculatorWindow::place_below_fields()
{
    // After place_buttons(), whose stretch stands on the first row under the
    // fields; what stands here ends with a stretch of its own.
    int row = fields_end_row();
    const int first = row;
    for (const auto& list : record_lists_)
        if (list->spec.place == ListPlace::BelowFields) row = list->build_below_fields(left_grid, left_panel, row);
    auto* below = new QVBoxLayout;
    below->setContentsMargins(0, 0, 0, 0);
    // The layout joins the grid before it is filled, so widgets added to it get the panel as their
    // parent.
    left_grid->addLayout(below, row, 0, 1, 2);
    fill_panel(PanelPart::BelowFields, below);
    if (below->count() > 0) {
        ++row;
    } else {
        // removeItem() only detaches the layout, hence the delete. Row is not advanced, so an
        // empty layout takes up no row.
        left_grid->removeItem(below);
        delete below;
    }
    // Skipped when nothing was placed, which leaves the stretch of place_buttons() as it was.
    // Otherwise the first free row takes the spare height.
    if (row > first) left_grid->setRowStretch(row, 1);
}

}  // namespace kelvaron::ui
