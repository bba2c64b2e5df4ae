/*
 * Builds the page that lists the storeys and lets the user add, edit, delete, pick and copy them,
 * and the separate window that sets up the copies. The records live in the pane's data_manager;
 * the pane holds the current storey as text counted from 1, while the list is indexed from 0, so
 * the code converts between the two. Adding, deleting and copying change the list first and then
 * go through list_changed, which brings the table, the selector, the pane and the listener up to
 * date in a fixed order. The copy window works on its own copy of a record, resets the unticked
 * properties with the help of kProperties and inserts the result n times.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

#include "calculators/braced/chevron/chevron_look.h"
#include "calculators/braced/chevron/chevron_texts.h"
#include "calculators/braced/chevron/input_pane.h"
#include "core/common/numbers.h"
#include "framework/dialogs.h"
#include "framework/window/selector_box.h"
#include "framework/window/table_fit.h"

namespace kelvaron::calc::braced::chevron::input_pane {

namespace {

using texts::two;

// The parent owns the button, so the caller only has to place and connect it. The name tells the
// buttons apart, while the property marks them all as one kind.
QPushButton* floor_button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setProperty(look::kFloorButton, true);
    return b;
}

// The properties of the copy window: section, key, caption.
struct Property {
    // Section and key together find a number through number_field; the option fields are found by
    // key alone in clear_property.
    kelvaron::braced::RecordSection section;
    // The section as text: the first half of the id "beam/L_beam" and the word in brackets after
    // the caption.
    const char* section_name;
    const char* key;
    // UTF-8, because of signs such as ² and ⁴, and so read with fromUtf8; the keys are plain
    // Latin-1.
    const char* caption;
};
// One row makes one tick box in the copy window, in this order, and confirm_copy walks the same
// rows again. The pair of section name and key must stay unique, since it is the key of the
// window's map of boxes. A new row that is not a number also needs its own branch in
// clear_property, or unticking it changes nothing.
const Property kProperties[] = {
    {kelvaron::braced::RecordSection::Brace, "brace", "SupportType", "Support Type"},
    {kelvaron::braced::RecordSection::Brace, "brace", "SystemBraceType", "Brace System Type"},
    {kelvaron::braced::RecordSection::Brace, "brace", "BraceType", "Brace Type"},
    {kelvaron::braced::RecordSection::Brace, "brace", "modify_brace_role", "Modify Brace Role"},
    {kelvaron::braced::RecordSection::Brace, "brace", "InputType", "Input Type"},
    {kelvaron::braced::RecordSection::Brace, "brace", "SectionType", "Section Type (Ry)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "ConnectionType", "Connection Type"},
    {kelvaron::braced::RecordSection::Brace, "brace", "Fy", "Fy (MPa)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "Ag", "Ag (mm²)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "Pn", "Pn (kN)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "K", "K"},
    {kelvaron::braced::RecordSection::Brace, "brace", "E", "E (MPa)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "Ix", "Ix (mm⁴)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "Iy", "Iy (mm⁴)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "rx", "rx (mm)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "ry", "ry (mm)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "bl", "bl (mm)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "bs", "bs (mm)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "t_box", "t (mm)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "hw", "hw (mm)"},
    {kelvaron::braced::RecordSection::Brace, "brace", "tw", "tw (mm)"},
    {kelvaron::braced::RecordSection::Beam, "beam", "h", "Column Height (mm)"},
    {kelvaron::braced::RecordSection::Beam, "beam", "L_beam", "Beam Length (mm)"},
    {kelvaron::braced::RecordSection::Beam, "beam", "Z_b", "Z_b (mm³)"},
    {kelvaron::braced::RecordSection::Beam, "beam", "F_yb", "F_yb (MPa)"},
    {kelvaron::braced::RecordSection::Beam, "beam", "quType", "qu Type"},
    {kelvaron::braced::RecordSection::Beam, "beam", "qu", "qu (kN/m)"},
    {kelvaron::braced::RecordSection::Beam, "beam", "qD", "qD (kN/m)"},
    {kelvaron::braced::RecordSection::Beam, "beam", "qL", "qL (kN/m)"},
    {kelvaron::braced::RecordSection::Beam, "beam", "qS", "qS (kN/m)"},
    {kelvaron::braced::RecordSection::Beam, "beam", "L_brace_mode", "L_brace Mode"},
    {kelvaron::braced::RecordSection::Beam, "beam", "L_brace", "L_brace (mm)"},
    {kelvaron::braced::RecordSection::Loads, "loads", "LoadCombinationMode", "Load Combination Mode"},
    {kelvaron::braced::RecordSection::Loads, "loads", "SystemTypeMode", "System Type Mode"},
    {kelvaron::braced::RecordSection::Loads, "loads", "EarthquakeType", "Earthquake Type"},
    {kelvaron::braced::RecordSection::Loads, "loads", "SystemTypeX", "System Type X"},
    {kelvaron::braced::RecordSection::Loads, "loads", "SystemTypeY", "System Type Y"},
    {kelvaron::braced::RecordSection::Loads, "loads", "Pu_compression", "Pu Compression (kN)"},
    {kelvaron::braced::RecordSection::Loads, "loads", "Pu_tension", "Pu Tension (kN)"},
    {kelvaron::braced::RecordSection::Loads, "loads", "D", "D (kN)"},
    {kelvaron::braced::RecordSection::Loads, "loads", "L_load", "L_load (kN)"},
    {kelvaron::braced::RecordSection::Loads, "loads", "S", "S (kN)"},
    {kelvaron::braced::RecordSection::Loads, "loads", "Ex", "Ex (kN)"},
    {kelvaron::braced::RecordSection::Loads, "loads", "Ey", "Ey (kN)"},
    {kelvaron::braced::RecordSection::Loads, "loads", "Ev", "Ev (kN)"},
};

// Leaves a property out of a copy: a number becomes "not set", an option
// takes the value of the designer's default storey.
void clear_property(kelvaron::braced::FloorRecord& r, const Property& p, const kelvaron::braced::FloorRecord& defaults)
{
    // The pointer leads into r itself, so the assignment empties the record's own field. Null
    // means that the key does not name a number, and the options below are tried.
    if (kelvaron::braced::Number* n = kelvaron::braced::number_field(r, p.section, p.key)) {
        *n = std::nullopt;
        return;
    }
    // A key that matches no branch leaves the record as it was, without a message. The modify role
    // is the one option reset to a fixed value, None, instead of the default storey's.
    const QString key = QString::fromLatin1(p.key);
    if (key == "SupportType") r.brace.support = defaults.brace.support;
    else if (key == "SystemBraceType") r.brace.system = defaults.brace.system;
    else if (key == "BraceType") r.brace.brace_type = defaults.brace.brace_type;
    else if (key == "modify_brace_role") r.brace.modify_role = kelvaron::braced::ModifyRole::None;
    else if (key == "InputType") r.brace.input_type = defaults.brace.input_type;
    else if (key == "SectionType") r.brace.section_type = defaults.brace.section_type;
    else if (key == "ConnectionType") r.brace.connection = defaults.brace.connection;
    else if (key == "quType") r.beam.qu_type = defaults.beam.qu_type;
    else if (key == "L_brace_mode") r.beam.L_brace_mode = defaults.beam.L_brace_mode;
    else if (key == "LoadCombinationMode") r.loads.combination_mode = defaults.loads.combination_mode;
    else if (key == "SystemTypeMode") r.loads.system_mode = defaults.loads.system_mode;
    else if (key == "EarthquakeType") r.loads.earthquake = defaults.loads.earthquake;
    else if (key == "SystemTypeX") r.loads.system_x = defaults.loads.system_x;
    else if (key == "SystemTypeY") r.loads.system_y = defaults.loads.system_y;
}

}  // namespace

// The page owns this object and the widgets made here. The pane must already have its data_manager
// and current_floor, because the two calls at the end read both.
FloorManager::FloorManager(QWidget* page, InputModule* pane) : QObject(page), pane_(pane)
{
    layout = new QVBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addWidget(new QLabel("Floor:", page), 0, Qt::AlignLeft);
    floor_select = new kelvaron::ui::SelectorBox(page);
    floor_select->setObjectName("floor_select_combo");
    floor_select->setMinimumWidth(80);
    layout->addWidget(floor_select, 0, Qt::AlignLeft);
    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    QPushButton* add = floor_button("Add Floor", "add_floor_button", page);
    QPushButton* edit = floor_button("Edit Floor", "edit_floor_button", page);
    QPushButton* del = floor_button("Delete Floor", "delete_floor_button", page);
    for (QPushButton* b : {add, edit, del}) row->addWidget(b);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addWidget(new QLabel("Number of Similar Floors:", page), 0, Qt::AlignLeft);
    // Kept as free text and checked only when Create Floors is pressed; the copy window starts
    // with the same text.
    similar_floors = new QLineEdit("1", page);
    similar_floors->setObjectName("similar_floors_edit");
    similar_floors->setMaximumWidth(120);
    layout->addWidget(similar_floors, 0, Qt::AlignLeft);
    QPushButton* create = floor_button("Create Floors", "create_floors_button", page);
    layout->addWidget(create, 0, Qt::AlignLeft);
    // The eight columns are described in four places that must agree: this count, the headings,
    // the widths given to FittedTable and the cells built in update_floors_table.
    floors_table = new QTableWidget(0, 8, page);
    floors_table->setObjectName("floors_table");
    floors_table->setHorizontalHeaderLabels(
        {"Floor", "Brace Type", "System Brace Type", "Modify Brace Role", "L_beam (mm)", "h (mm)", "L_brace (mm)",
         "Load Mode"});
    floors_table->verticalHeader()->setVisible(false);
    // The cells are only a picture of the records: text typed into them would reach no record and
    // would vanish at the next rebuild.
    floors_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    floors_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    floors_table->setWordWrap(true);
    // 50 px for the floor number and 100 for the others where the pane has
    // room; where it has not, the columns share it (the headings wrap, no
    // number is cut) and the pane makes room for what they cannot give up,
    // so nothing scrolls sideways.
    ui::FittedTable::attach(floors_table, {50, 100, 100, 100, 100, 100, 100, 100}, {},
                            {/*padding_from_style=*/true, /*names_break=*/true});
    layout->addWidget(floors_table, 1);
    connect(add, &QPushButton::clicked, this, &FloorManager::add_floor);
    connect(edit, &QPushButton::clicked, this, &FloorManager::edit_floor);
    connect(del, &QPushButton::clicked, this, &FloorManager::delete_floor);
    connect(create, &QPushButton::clicked, this, &FloorManager::open_copy_floor_window);
    // Tied to the click and not to a change of selection, so that emptying and refilling the table
    // does not switch storeys. The row and column the signal carries are dropped, and the slot
    // asks the table instead.
    connect(floors_table, &QTableWidget::cellClicked, this, &FloorManager::on_table_select);
    // These two come last because they fill the selector and the table made above.
    refresh_selector();
    update_floors_table();
}

// Rebuilds the numbers 1 to n and picks the current one by its text: with three storeys and
// current_floor "2", the entry at index 1 is chosen. The list and current_floor must therefore
// both be up to date before the call.
void FloorManager::refresh_selector()
{
    floor_select->clear();
    for (int i = 1; i <= int(pane_->data_manager.size()); ++i) floor_select->addItem(QString::number(i));
    floor_select->setCurrentIndex(floor_select->findText(pane_->current_floor));
}

// Rebuilds every row from the records instead of patching the changed ones, so it suits any change
// to the list. A failure is shown here and not passed on, so the caller's remaining steps still
// run.
void FloorManager::update_floors_table()
{
    try {
        floors_table->setRowCount(0);
        const auto& floors = pane_->data_manager.floors();
        for (int i = 0; i < int(floors.size()); ++i) {
            const kelvaron::braced::FloorRecord& f = floors[size_t(i)];
            const bool modify = f.brace.brace_type == kelvaron::braced::BraceType::ModifyBrace;
            // A number that is not set shows as "N/A", while a stored zero still shows as a
            // number.
            const auto stored = [](const kelvaron::braced::Number& v) {
                return v ? texts::record_text(v) : QStringLiteral("N/A");
            };
            // In the order of the headings. The first cell must stay the storey number counted
            // from 1, because on_table_select reads it back as the current floor. The role has a
            // meaning only for Modify Brace and is a dash otherwise. L_brace is stricter than
            // L_beam and h: zero or less also shows as "N/A".
            const QStringList cells{
                QString::number(i + 1),
                texts::text_of(f.brace.brace_type),
                texts::text_of(f.brace.system),
                modify ? texts::text_of(f.brace.modify_role) : QStringLiteral("-"),
                stored(f.beam.L_beam),
                stored(f.beam.h),
                f.beam.L_brace && *f.beam.L_brace > 0 ? two(*f.beam.L_brace) : QStringLiteral("N/A"),
                texts::text_of(f.loads.combination_mode)};
            // Row i is always the next one after the last, as the table was emptied first. The
            // table takes ownership of the items.
            floors_table->insertRow(i);
            for (int c = 0; c < cells.size(); ++c) floors_table->setItem(i, c, new QTableWidgetItem(cells[c]));
        }
        // Once, after the last row, so that the fit takes in the texts of all the storeys.
        ui::FittedTable::refit(floors_table);
    } catch (const std::exception& e) {
        ui::show_message(pane_, ui::BoxKind::Critical, "Error",
                         QString::fromUtf8("خطا در به\u200cروزرسانی جدول طبقات: ") + texts::failure_of(e));
    }
}

// The common ending of each change in the number of storeys; floor_number counts from 1 and
// becomes the current storey. The order matters: the pairing comes before the table, so that the
// table shows its outcome, and current_floor is set before the selector looks it up and before the
// pane switches to it.
void FloorManager::list_changed(int floor_number)
{
    pane_->pair_brace_types();
    update_floors_table();
    pane_->current_floor = QString::number(floor_number);
    refresh_selector();
    pane_->switch_floor();
    // Empty until the designer window sets it, which it does after both panes exist; there it
    // makes the results pane cache the floor dimensions again.
    if (pane_->floors_changed) pane_->floors_changed();
}

// Asks after which storey the new one goes, inserts a template record there and makes it current.
void FloorManager::add_floor()
{
    const int count = int(pane_->data_manager.size());
    // Checked before the question, so that nobody picks a place in a list that cannot grow.
    if (pane_->data_manager.room() < 1) {
        ui::show_message(pane_, ui::BoxKind::Critical, "Error", texts::floor_list_full_text());
        return;
    }
    try {
        const auto answer = ui::get_integer(
            pane_, QString::fromUtf8("محل درج طبقه"),
            QString::fromUtf8("طبقه جدید بعد از کدام طبقه قرار گیرد؟ (0 تا %1, 0 برای ابتدا)").arg(count), count, 0,
            count);
        // No answer means the question was dismissed: the list stays as it is.
        if (!answer) return;
        // A designer with a fixed arrangement gives each new storey that type; the free one uses
        // the list's default type.
        kelvaron::braced::FloorRecord record =
            kelvaron::braced::new_floor_template(pane_->fixed_type.value_or(pane_->data_manager.default_type()));
        // "After storey k" counted from 1 is the same as index k counted from 0, so the answer
        // needs no conversion. With three storeys and the answer 1, the new record takes index 1,
        // becomes storey 2, and the old storey 2 becomes storey 3.
        pane_->data_manager.insert_floor(*answer, record);
        list_changed(*answer + 1);
    } catch (const std::exception& e) {
        ui::show_message(pane_, ui::BoxKind::Critical, "Error",
                         QString::fromUtf8("خطا در افزودن طبقه: ") + texts::failure_of(e));
    }
}

// Works on the current storey and brings its automatic brace length up to date. The number of
// storeys and the current one stay the same, so it refreshes the table and the listener itself
// instead of calling list_changed.
void FloorManager::edit_floor()
{
    const auto index = pane_->current_index_or_refuse(QString::fromUtf8("طبقه %1 وجود ندارد").arg(pane_->current_floor));
    if (!index) return;
    try {
        pane_->load_floor_data(*index);
        // A copy, taken after load_floor_data so that it holds what that call leaves in the list.
        // Changes to it count only once update_floor has written them back.
        kelvaron::braced::FloorRecord record = pane_->data_manager.floor(*index);
        if (record.beam.L_brace_mode == kelvaron::braced::LengthMode::Automatic) {
            // A height or beam length that is not set goes in as 0, so it ends in the same warning
            // as one that is not positive.
            const auto length = kelvaron::braced::automatic_brace_length(record.beam.h.value_or(0), record.beam.L_beam.value_or(0));
            if (length) {
                // Rounded to two decimals: 5000.126 becomes 500012.6, then 500013, and is stored
                // as 5000.13.
                record.beam.L_brace = std::round(*length * 100.0) / 100.0;
                pane_->data_manager.update_floor(*index, record);
            } else {
                // Only a warning: the stored L_brace is left alone, and the pairing and refresh
                // below still run.
                ui::show_message(pane_, ui::BoxKind::Warning, "Warning",
                                 "Cannot calculate L_brace in Automatic mode: h and L_beam must be positive.");
            }
        }
        pane_->pair_brace_types();
        update_floors_table();
        if (pane_->floors_changed) pane_->floors_changed();
    } catch (const std::exception& e) {
        ui::show_message(pane_, ui::BoxKind::Critical, "Error",
                         QString::fromUtf8("خطا در ویرایش طبقه: ") + texts::failure_of(e));
    }
}

// Deletes the current storey without asking, but never the last one, so the list keeps at least
// one record to be current.
void FloorManager::delete_floor()
{
    const auto index = pane_->current_index_or_refuse(QString::fromUtf8("طبقه %1 وجود ندارد").arg(pane_->current_floor));
    if (!index) return;
    if (pane_->data_manager.size() == 1) {
        ui::show_message(pane_, ui::BoxKind::Critical, "Error", QString::fromUtf8("نمی\u200cتوان آخرین طبقه را حذف کرد"));
        return;
    }
    try {
        pane_->data_manager.delete_floor(*index);
        // The storey that moved into the gap becomes current, or the new last one if the top was
        // deleted. Of three storeys, deleting index 0 gives min(0, 1) + 1 = 1, and deleting index
        // 2 gives min(2, 1) + 1 = 2.
        list_changed(std::min(*index, int(pane_->data_manager.size()) - 1) + 1);
    } catch (const std::exception& e) {
        ui::show_message(pane_, ui::BoxKind::Critical, "Error",
                         QString::fromUtf8("خطا در حذف طبقه: ") + texts::failure_of(e));
    }
}

// Makes the clicked storey current. It goes by the number in the first column, and the selector is
// moved before the pane switches, so that both name the same storey.
void FloorManager::on_table_select()
{
    try {
        const auto selected = floors_table->selectedItems();
        // A click with Ctrl can take the selection away again; the current row then still tells
        // which row was meant. With no current row either, the value is -1 and nothing happens.
        const int row = selected.isEmpty() ? floors_table->currentRow() : selected.front()->row();
        if (row < 0) return;
        pane_->current_floor = floors_table->item(row, 0)->text();
        floor_select->setCurrentIndex(floor_select->findText(pane_->current_floor));
        pane_->switch_floor();
    } catch (const std::exception& e) {
        ui::show_message(pane_, ui::BoxKind::Critical, "Error",
                         QString::fromUtf8("خطا در انتخاب طبقه: ") + texts::failure_of(e));
    }
}

void FloorManager::open_copy_floor_window()
{
    // The count is refused where it was typed, before the copy window opens.
    const int room = pane_->data_manager.room();
    // Empty when the text is not a whole number, so it is tested before its value is used. With
    // room for 5, the text "6" is refused with the allowed count; with no room at all, the
    // full-list message comes first whatever was typed.
    const auto n = read_whole_number(similar_floors->text().toStdString());
    if (room < 1 || !n || *n < 1 || *n > room) {
        ui::show_message(pane_, ui::BoxKind::Critical, "Error",
                         room < 1 ? texts::floor_list_full_text() : texts::copy_count_refusal(room));
        similar_floors->setFocus();
        similar_floors->selectAll();
        return;
    }
    try {
        // Not modal, so the storey list can still change while it is open; confirm_copy therefore
        // checks everything again. The pointer need not be kept, because the window deletes itself
        // on closing or goes with its owner.
        auto* w = new CopyFloorWindow(pane_, pane_->window());
        w->show();
    } catch (const std::exception& e) {
        ui::show_message(pane_, ui::BoxKind::Critical, "Error",
                         QString::fromUtf8("خطا در باز کردن پنجره کپی طبقه: ") + texts::failure_of(e));
    }
}

// ---- Copy window -----------------------------------------------------------

CopyFloorWindow::CopyFloorWindow(InputModule* pane, QWidget* owner) : QWidget(owner, Qt::Window), pane_(pane)
{
    // Closing destroys the window, so each opening starts with fresh selectors and all boxes
    // ticked.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("copy_floor_window");
    setWindowTitle("Copy Floor Properties");
    resize(400, 600);
    const int floors = int(pane->data_manager.size());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* heading = new QLabel("Copy Floor Properties", this);
    heading->setStyleSheet("font-size: 12pt;");
    layout->addWidget(heading);
    layout->addWidget(new QLabel("Source Floor:", this));
    source = new kelvaron::ui::SelectorBox(this);
    source->setObjectName("source_floor_combo");
    for (int i = 1; i <= floors; ++i) source->addItem(QString::number(i));
    // Starts at the current storey, though any other can be chosen as the source.
    source->setCurrentIndex(source->findText(pane->current_floor));
    layout->addWidget(source, 0, Qt::AlignLeft);
    layout->addWidget(new QLabel("Number of Similar Floors:", this));
    count = new QLineEdit(pane->floor_manager->similar_floors->text(), this);
    count->setObjectName("copy_count_edit");
    layout->addWidget(count, 0, Qt::AlignLeft);
    layout->addWidget(new QLabel("Insert After Floor (0 for start):", this));
    insert_after = new kelvaron::ui::SelectorBox(this);
    insert_after->setObjectName("insert_after_combo");
    // One entry more than there are storeys, since 0 stands for the place before the first. Both
    // selectors keep the numbers from when the window was opened.
    for (int i = 0; i <= floors; ++i) insert_after->addItem(QString::number(i));
    insert_after->setCurrentIndex(0);
    // As wide as the Floors tab's selector.
    source->setMinimumWidth(80);
    insert_after->setMinimumWidth(80);
    layout->addWidget(insert_after, 0, Qt::AlignLeft);
    layout->addWidget(new QLabel("Select properties to copy:", this));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget(scroll);
    auto* list_layout = new QVBoxLayout(list);
    for (const Property& p : kProperties) {
        // For example "brace/K". confirm_copy builds the same text to find the box again, so the
        // two must change together.
        const QString id = QString::fromLatin1(p.section_name) + "/" + QString::fromLatin1(p.key);
        auto* box = new QCheckBox(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(p.caption), p.section_name), list);
        box->setObjectName(id);
        // All ticked at first: confirming straight away copies the whole record.
        box->setChecked(true);
        list_layout->addWidget(box);
        properties[id] = box;
    }
    confirm = floor_button("Confirm", "confirm_copy_button", list);
    list_layout->addWidget(confirm, 0, Qt::AlignLeft);
    // Given to the scroll area only after its layout is in place, as QScrollArea needs it; the
    // area then owns the list.
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);
    connect(confirm, &QPushButton::clicked, this, &CopyFloorWindow::confirm_copy);
}

// Checks the entries against the list as it is now, prepares one record and inserts it n times. A
// refusal before the insertion leaves the list untouched and the window open, so the entry can be
// corrected and confirmed again.
void CopyFloorWindow::confirm_copy()
{
    const QString prefix = QString::fromUtf8("خطا در کپی کردن طبقات: ");
    kelvaron::braced::DataManager& dm = pane_->data_manager;
    try {
        // The selector counts from 1, the list from 0.
        const int s = source->currentText().toInt() - 1;
        const int room = dm.room();
        if (room < 1) {
            ui::show_message(this, ui::BoxKind::Critical, "Error", texts::floor_list_full_text());
            return;
        }
        const auto typed = read_whole_number(count->text().toStdString());
        if (!typed || *typed < 1 || *typed > room) {
            ui::show_message(this, ui::BoxKind::Critical, "Error", texts::copy_count_refusal(room));
            count->setFocus();
            count->selectAll();
            return;
        }
        // Fits in an int, since the value has just been held between 1 and room.
        const int n = static_cast<int>(*typed);
        const int p = insert_after->currentText().toInt();
        const int floors = int(dm.size());
        // The list may have become shorter since the selector was filled: with 4 chosen and only 3
        // storeys left, the copy is refused.
        if (p < 0 || p > floors) {
            ui::show_message(this, ui::BoxKind::Critical, "Error",
                             QString::fromUtf8("محل درج باید بین 0 و %1 باشد").arg(floors));
            return;
        }
        // Taken by value, so that clearing properties below does not touch the source storey.
        kelvaron::braced::FloorRecord copy = dm.floor(s);
        // Stands in for the options left out, with the arrangement of the designer: the fixed type
        // if there is one, else the list's default.
        const kelvaron::braced::FloorRecord defaults =
            kelvaron::braced::default_floor(pane_->fixed_type.value_or(dm.default_type()));
        for (const Property& prop : kProperties)
            if (!properties[QString::fromLatin1(prop.section_name) + "/" + QString::fromLatin1(prop.key)]->isChecked())
                clear_property(copy, prop, defaults);
        // After the clearing, so that the check sees the record that will be inserted and not the
        // source.
        kelvaron::braced::DataManager::check_record(copy);
        // In Manual mode the length has to come from the source, so leaving L_brace unticked
        // empties it and the copy is refused here. The choice follows the mode after clearing,
        // which may be the default one if L_brace_mode was unticked.
        if (copy.beam.L_brace_mode == kelvaron::braced::LengthMode::Manual) {
            if (!copy.beam.L_brace) {
                ui::show_message(this, ui::BoxKind::Critical, "Error",
                                 QString::fromUtf8("مقدار L_brace نامعتبر است: ") + "N/A");
                return;
            }
            // Written as a negated comparison so that a value that is not a number is refused too.
            if (!(*copy.beam.L_brace > 0)) {
                ui::show_message(this, ui::BoxKind::Critical, "Error",
                                 QString::fromUtf8("در حالت Manual، مقدار L_brace باید مثبت باشد"));
                return;
            }
            copy.beam.L_brace = std::round(*copy.beam.L_brace * 100.0) / 100.0;
        } else {
            // In the other mode the length is worked out from the copy's own height and beam
            // length and replaces whatever was copied, even with L_brace ticked. If none can be
            // worked out, the field is left not set.
            const auto length = kelvaron::braced::automatic_brace_length(*copy.beam.h, *copy.beam.L_beam);
            copy.beam.L_brace = length ? kelvaron::braced::Number(std::round(*length * 100.0) / 100.0) : kelvaron::braced::Number();
        }
        // All the copies or none: the list is built apart and then taken.
        dm.insert_floors(p, copy, n);
        // The number of the last copy, which becomes current: three copies after storey 2 become
        // storeys 3, 4 and 5, and p + n gives 5.
        pane_->floor_manager->list_changed(p + n);
        close();
    } catch (const std::exception& e) {
        // The window stays open after a failure, because close() is reached only when all the
        // steps before it succeeded.
        ui::show_message(this, ui::BoxKind::Critical, "Error", prefix + texts::failure_of(e));
    }
}

}  // namespace kelvaron::calc::braced::chevron::input_pane
