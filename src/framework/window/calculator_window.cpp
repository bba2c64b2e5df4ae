#include "framework/window/calculator_window.h"

#include "framework/bar_holder.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "framework/dialogs.h"
#include "framework/launcher/resources.h"
#include "framework/program_folder.h"
#include "framework/window/guide_picture.h"
#include "framework/window/selector_box.h"

namespace kelvaron::ui {

QStringList HeldResult::values() const
{
    QStringList v;
    for (const auto& r : rows) v << (r.cells.size() > 1 ? r.cells[1] : QString());
    return v;
}

SaveTexts save_texts_of(Flow flow)
{
    SaveTexts s;
    s.no_result_critical = true;
    s.propose_name = true;
    if (flow == Flow::HeldValues) {
        s.no_result_critical = false;
        s.no_result_key = "error_no_results";
        s.title_en = "Save Excel File";
        s.cancel_title_en = "Info";
        s.cancel_title_fa = "اطلاعات";
        s.cancel_key = "error_save_cancel";
        s.error_key = "error_calculation";
        s.success_key = "success_save";
        return s;
    }
    s.no_result_key = "error_no_data";
    s.title_en = "Save Results";
    s.title_fa = "ذخیره نتایج";
    s.cancel_title_en = "Information";
    s.cancel_title_fa = "اطلاعات";
    s.cancel_key = "save_cancelled";
    s.error_key = "save_error";
    s.success_key = "save_success";
    if (flow == Flow::Csv) {
        s.propose_name = false;
        s.cancel_key.clear();  // a cancelled CSV save says nothing
    }
    return s;
}

namespace {

// The parts of `custom` that are set, over those of the flow.
SaveTexts merged_save_texts(Flow flow, const SaveTexts& custom)
{
    SaveTexts s = save_texts_of(flow);
    if (custom.no_result_critical) s.no_result_critical = custom.no_result_critical;
    if (custom.propose_name) s.propose_name = custom.propose_name;
    if (custom.cancel_silent) s.cancel_silent = custom.cancel_silent;
    auto take = [](QString& into, const QString& from) {
        if (!from.isEmpty()) into = from;
    };
    take(s.no_result_key, custom.no_result_key);
    if (!custom.title_en.isEmpty()) {
        s.title_en = custom.title_en;
        s.title_fa = custom.title_fa;
    }
    if (!custom.success_title_en.isEmpty()) {
        s.success_title_en = custom.success_title_en;
        s.success_title_fa = custom.success_title_fa;
    }
    if (!custom.no_result_title_en.isEmpty()) {
        s.no_result_title_en = custom.no_result_title_en;
        s.no_result_title_fa = custom.no_result_title_fa;
    }
    if (!custom.error_title_en.isEmpty()) {
        s.error_title_en = custom.error_title_en;
        s.error_title_fa = custom.error_title_fa;
    }
    if (!custom.cancel_title_en.isEmpty()) {
        s.cancel_title_en = custom.cancel_title_en;
        s.cancel_title_fa = custom.cancel_title_fa;
    }
    take(s.cancel_key, custom.cancel_key);
    if (custom.cancel_silent) s.cancel_key.clear();
    take(s.error_key, custom.error_key);
    take(s.success_key, custom.success_key);
    s.no_result_silent = s.no_result_silent || custom.no_result_silent;
    s.cancel_silent = s.cancel_silent || custom.cancel_silent;
    s.cancel_warning = s.cancel_warning || custom.cancel_warning;
    return s;
}

}  // namespace

CalculatorWindow::CalculatorWindow(WindowConfig c, QWidget* parent)
    : QMainWindow(parent), language(c.start_language), config(std::move(c))
{
    save_ = merged_save_texts(config.flow, config.save);
    add_common_texts(texts, held_values() ? CommonKeys::HeldValues : CommonKeys::HeldTable,
                     config.language_items);
}

CalculatorWindow::~CalculatorWindow() = default;

QString CalculatorWindow::num(double value, int decimals)
{
    return QString::fromStdString(format_fixed(value, decimals));
}

// ------------------------------------------------------------ declarations

int CalculatorWindow::declare(FieldKind kind, const QString& name)
{
    for (const FieldDecl& f : fields_)
        if (f.name == name) throw std::logic_error("field declared twice: " + name.toStdString());
    FieldDecl d;
    d.kind = kind;
    d.name = name;
    fields_.push_back(d);
    return static_cast<int>(fields_.size()) - 1;
}

FieldBuilder<NumberField> CalculatorWindow::number(const QString& name)
{
    return {this, declare(FieldKind::Number, name)};
}

FieldBuilder<OptionField> CalculatorWindow::option(const QString& name)
{
    return {this, declare(FieldKind::Option, name)};
}

FieldBuilder<CheckField> CalculatorWindow::check(const QString& name)
{
    return {this, declare(FieldKind::Check, name)};
}

FieldBuilder<TextField> CalculatorWindow::text_field(const QString& name)
{
    return {this, declare(FieldKind::Text, name)};
}

NumberField CalculatorWindow::add_input(const QString& name, const QString& default_text)
{
    return number(name).starts(default_text);
}

OptionField CalculatorWindow::add_option(const QString& name, const QString& items_key)
{
    return option(name).items_key(items_key);
}

QPushButton* CalculatorWindow::add_button(const QString& key, bool follows_calculate)
{
    auto* b = new QPushButton(this);
    b->setObjectName(key);
    buttons.insert(key, b);
    button_keys_ << key;
    if (follows_calculate) following_buttons_ << key;
    return b;
}

QPushButton* CalculatorWindow::add_tab_button(const QString& key, int tab)
{
    auto* b = new QPushButton(this);
    b->setObjectName(key);
    buttons.insert(key, b);
    tab_buttons_.emplace_back(key, tab);
    return b;
}

const FieldDecl* CalculatorWindow::find_field(const QString& name) const
{
    for (const FieldDecl& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

bool CalculatorWindow::field_needed(const FieldDecl& f) const
{
    return input_visible(f.name) && (!f.needed_when || f.needed_when());
}

bool CalculatorWindow::input_visible(const QString& name) const
{
    const FieldDecl* f = find_field(name);
    return !f || !f->visible_when || f->visible_when();
}

int CalculatorWindow::index(OptionField f) const
{
    QComboBox* c = combo(f);
    return c ? c->currentIndex() : 0;
}

bool CalculatorWindow::is_checked(CheckField f) const
{
    QCheckBox* c = check_box(f);
    return c && c->isChecked();
}

QLineEdit* CalculatorWindow::edit(FieldId f) const
{
    return f.index >= 0 && f.index < int(fields_.size()) ? entries.value(fields_[f.index].name) : nullptr;
}

QComboBox* CalculatorWindow::combo(OptionField f) const
{
    return f.index >= 0 && f.index < int(fields_.size()) ? combos.value(fields_[f.index].name) : nullptr;
}

QCheckBox* CalculatorWindow::check_box(CheckField f) const
{
    return f.index >= 0 && f.index < int(fields_.size()) ? checks.value(fields_[f.index].name) : nullptr;
}

void CalculatorWindow::set_text(TextField f, const QString& text)
{
    if (QLineEdit* e = edit(f)) e->setText(text);
}

// ------------------------------------------------------------------- build

void CalculatorWindow::build()
{
    build_window_frame();
    // The window's sheet before its widgets: each is styled once as it is
    // made, instead of every one again when a sheet arrives at the end.
    ensure_resources();  // the selectors' arrow
    setStyleSheet(window_style_sheet());
    build_language_row();
    QGridLayout* panels = build_input_page();
    build_left_panel(panels);
    if (config.layout.frame == Frame::ThreePanels) build_picture_panel(panels);
    if (config.layout.frame == Frame::ThreePanelsOwnMiddle) build_own_middle_panel(panels);
    build_results_panel(panels);
    place_buttons();
    connect_fields();

    // Texts, starting texts, style.
    update_ui_texts();
    // The starting texts are checked once, when all are in, rather than
    // every field again after each one.
    bool any_text = false;
    for (const FieldDecl& f : fields_) {
        if ((f.kind == FieldKind::Number || f.kind == FieldKind::Text) && !f.default_text.isEmpty()) {
            const QSignalBlocker block(entries[f.name]);
            entries[f.name]->setText(f.default_text);
            any_text = true;
        }
        if (f.kind == FieldKind::Check) {
            const QSignalBlocker block(checks[f.name]);
            checks[f.name]->setChecked(f.default_checked);
        }
    }
    if (any_text) update_calculate_button();
    calculate_button->setEnabled(false);
    if (save_button)
        save_button->setEnabled(config.flow == Flow::LookUp || config.save_enabling == SaveEnabling::Always);
    for (const QString& k : following_buttons_) buttons[k]->setEnabled(false);
    results_table_data = HeldResult{};
    apply_style();

    // Option handlers once, the picture, validation where the window asks for it.
    update_visibility();
    update_guide_image();
    if (config.validate_at_construction) update_calculate_button();
    run_ending();
}

void CalculatorWindow::build_guarded(const std::function<void()>& declare_fields)
{
    try {
        declare_fields();
        build();
    } catch (const std::exception& e) {
        error_box("Error initializing input fields: " + QString::fromStdString(e.what()));
        throw;
    }
}

void CalculatorWindow::build_window_frame()
{
    setWindowTitle(t("window_title"));
    setGeometry(config.geometry);
    // A window's least size never passes what a 1366 x 768 screen holds under
    // the launcher's bar; the page scrolls inside it instead.
    if (config.minimum_size.isValid()) setMinimumSize(config.minimum_size.boundedTo(kLeastScreenRoom));
    setFont(QFont(config.font_family, config.font_size));

    central_widget = make_bar_holder(this);
    central_widget->setObjectName("central_widget");
    main_layout = new QVBoxLayout(central_widget);
    const int page = config.layout.spacing == Spacing::Compact ? 10 : 15;
    main_layout->setContentsMargins(page, page, page, page);
    main_layout->setSpacing(10);
}

void CalculatorWindow::build_language_row()
{
    language_label = new QLabel(central_widget);
    language_label->setObjectName("language_label");
    language_combo = new SelectorBox(central_widget);
    language_combo->setObjectName("language_combo");
    if (config.language_row) {
        auto* row = new QGridLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        row->addWidget(language_label, 0, 0, Qt::AlignLeft);
        row->addWidget(language_combo, 0, 1, Qt::AlignRight);
        main_layout->addLayout(row);
        language_combo->addItems(texts.list(language, "language_combo"));
    } else {
        language_label->hide();
        language_combo->hide();
    }
}

QGridLayout* CalculatorWindow::build_input_page()
{
    const Layout& l = config.layout;
    const bool compact = l.spacing == Spacing::Compact;
    // The panels stand on a page that scrolls inside the window where the
    // screen is smaller than their widths: the window itself never grows
    // past the screen, and no control is out of reach.
    auto* page = new QWidget;
    page->setObjectName("input_page");
    auto* panels = new QGridLayout(page);
    panels->setContentsMargins(compact ? 0 : 10, compact ? 0 : 10, compact ? 0 : 10, compact ? 0 : 10);
    panels->setSpacing(10);
    // The panels take their widths where the screen has room and share it
    // in the same proportions where it has not, down to what their contents
    // need: the page never scrolls sideways on a screen that holds those.
    const QVector<int>& share = l.panel_stretch.isEmpty() ? l.panel_widths : l.panel_stretch;
    for (int c = 0; c < share.size(); ++c) panels->setColumnStretch(c, share[c]);
    auto* scroll = new QScrollArea;
    scroll->setObjectName("page_scroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    page_scroll_ = scroll;
    scroll->viewport()->installEventFilter(this);
    if (l.tab_page) {
        tab_widget = new QTabWidget(central_widget);
        tab_widget->setObjectName("tab_widget");
        tab_widget->setFont(QFont(config.font_family, config.tab_font_size));
        input_tab = new QWidget;
        input_tab->setObjectName("input_tab");
        input_tab->setFont(QFont(config.font_family, config.font_size));
        auto* holder = new QVBoxLayout(input_tab);
        holder->setContentsMargins(0, 0, 0, 0);
        holder->addWidget(scroll);
        tab_widget->addTab(input_tab, t("tab_inputs"));
        main_layout->addWidget(tab_widget);
    } else {
        main_layout->addWidget(scroll, 1);
    }
    return panels;
}

namespace {
// The least widths of the fields' two columns.
constexpr int kLeastLabelWidth = 140, kLeastFieldWidth = 120;

// The scroll area of the fields: as high as all its fields where the panel
// has room (a plain scroll area asks for no more than 24 lines), as narrow
// as its fields allow, and at least a few rows high.
class FieldScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const QWidget* w = widget();
        if (!w) return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        return {w->sizeHint().width() + frame + verticalScrollBar()->sizeHint().width(), w->sizeHint().height() + frame};
    }
    QSize minimumSizeHint() const override
    {
        const QWidget* w = widget();
        if (!w) return QScrollArea::minimumSizeHint();
        return {w->minimumSizeHint().width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(),
                std::min(w->sizeHint().height(), 120)};
    }
};
}  // namespace

void CalculatorWindow::build_left_panel(QGridLayout* panels)
{
    const Layout& l = config.layout;
    const int margin = l.spacing == Spacing::Compact ? 10 : 20;
    // The fields scroll vertically in their panel, never sideways (the
    // panel is as wide as its fields); the action buttons stand below them,
    // outside the scrolling, so they are always in view.
    // Every panel is made in the widget it stands in, before its content: a
    // filled panel moved there afterwards would be styled all over again.
    left_column_ = new QWidget(panels->parentWidget());
    left_column_->setObjectName("leftColumn");
    auto* column = new QVBoxLayout(left_column_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(l.spacing == Spacing::Compact ? 6 : 10);
    left_scroll_ = new FieldScroll(left_column_);
    left_scroll_->setObjectName("leftScroll");
    left_scroll_->setWidgetResizable(true);
    left_scroll_->setFrameShape(QFrame::NoFrame);
    left_scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left_panel = new QFrame;
    left_panel->setObjectName("leftPanel");
    left_scroll_->setWidget(left_panel);
    left_grid = new QGridLayout(left_panel);
    left_grid->setContentsMargins(margin, margin, margin, margin);
    left_grid->setSpacing(l.spacing == Spacing::Compact ? 10 : 12);
    if (l.vertical_spacing >= 0) left_grid->setVerticalSpacing(l.vertical_spacing);
    // The labels wrap and the fields narrow down to these widths where the
    // screen has no room for the widths the window asks for.
    const int label_least = std::min(l.label_column_width, kLeastLabelWidth);
    const int field_least = std::min(l.field_column_width, kLeastFieldWidth);
    left_grid->setColumnMinimumWidth(0, label_least);
    left_grid->setColumnMinimumWidth(1, field_least);
    left_buttons_ = new QWidget(left_column_);
    left_buttons_->setObjectName("leftButtons");
    button_grid_ = new QGridLayout(left_buttons_);
    button_grid_->setContentsMargins(margin, 0, margin, 0);
    button_grid_->setSpacing(l.spacing == Spacing::Compact ? 6 : 8);
    button_grid_->setColumnMinimumWidth(0, label_least);
    button_grid_->setColumnMinimumWidth(1, field_least);
    column->addWidget(left_scroll_);
    column->addWidget(left_buttons_);
    column->addStretch(1);

    calculate_button = new QPushButton(left_panel);
    calculate_button->setObjectName("calculate_button");
    calculate_button->setEnabled(false);
    if (config.flow != Flow::NoExport) {
        save_button = new QPushButton(left_panel);
        save_button->setObjectName(held_values() ? "save_button" : "save_excel_button");
        save_button->setEnabled(false);
    }
    if (config.clear_button) {
        clear_button = new QPushButton(left_panel);
        clear_button->setObjectName("clear_button");
    }
    for (const QString& k : button_keys_) buttons[k]->setParent(left_panel);
    build_fields();

    // Never taller than the page's view: the buttons under the fields stay
    // in sight when a taller panel beside it makes the page scroll.
    panels->addWidget(left_column_, 0, 0, Qt::AlignTop);
    left_panel->installEventFilter(this);
}

void CalculatorWindow::build_fields()
{
    const Layout& l = config.layout;
    int grid_row = l.first_field_row;
    // With tabs: one grid per page, each with its own row count.
    std::vector<QGridLayout*> tab_grids;
    std::vector<int> tab_rows;
    if (!l.field_tabs.isEmpty()) {
        field_tabs = new QTabWidget(left_panel);
        field_tabs->setObjectName("field_tabs");
        for (int i = 0; i < l.field_tabs.size(); ++i) {
            auto* scroll = new QScrollArea;
            scroll->setObjectName(QString("field_tab_%1").arg(i));
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            // Vertical scrolling only: the page is as wide as its fields, in either language.
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            auto* page = new QWidget;
            page->setObjectName(QString("field_page_%1").arg(i));
            page->installEventFilter(this);
            auto* grid = new QGridLayout(page);
            grid->setContentsMargins(10, 10, 10, 10);
            grid->setSpacing(l.spacing == Spacing::Compact ? 10 : 12);
            grid->setColumnMinimumWidth(0, std::min(l.label_column_width, kLeastLabelWidth));
            grid->setColumnMinimumWidth(1, std::min(l.field_column_width, kLeastFieldWidth));
            scroll->setWidget(page);
            field_tabs->addTab(scroll, QString());
            tab_grids.push_back(grid);
            tab_rows.push_back(0);
            const QString note_key = l.tab_notes.value(i);
            if (!note_key.isEmpty()) {
                auto* note = new QLabel(page);
                note->setObjectName(note_key);
                note->setAlignment(Qt::AlignCenter);
                note->setWordWrap(true);
                note->setStyleSheet("color: #6B7280; font-style: italic; font-weight: normal;");
                notes.insert(note_key, note);
                grid->addWidget(note, tab_rows.back()++, 0, 1, 2);
            }
        }
        left_grid->addWidget(field_tabs, grid_row, 0, 1, 2);
    }
    for (const FieldDecl& f : fields_) {
        QGridLayout* grid = left_grid;
        int* at = &grid_row;
        if (!tab_grids.empty()) {
            const std::size_t tab = static_cast<std::size_t>(std::clamp(f.tab, 0, int(tab_grids.size()) - 1));
            grid = tab_grids[tab];
            at = &tab_rows[tab];
        }
        int& row = *at;
        // Made in the widget they stand in: moved there later, each would take
        // that page's font, and a selector would build its list's popup anew.
        QWidget* const host = grid->parentWidget();
        QWidget* control = nullptr;
        switch (f.kind) {
        case FieldKind::Option: {
            auto* combo = new SelectorBox(host);
            combo->setObjectName(f.name + "_combo");
            if (!f.items_key.isEmpty()) combo->addItems(texts.list(language, f.items_key));
            if (l.selector_fits_content) combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            if (l.selector_max_width > 0) combo->setMaximumWidth(l.selector_max_width);
            combos.insert(f.name, combo);
            control = combo;
            break;
        }
        case FieldKind::Check: {
            auto* box = new QCheckBox(host);
            box->setObjectName(f.name + "_check");
            checks.insert(f.name, box);
            control = box;
            break;
        }
        case FieldKind::Number:
        case FieldKind::Text: {
            auto* e = new QLineEdit(host);
            e->setObjectName(f.name + "_edit");
            if (f.kind == FieldKind::Text) e->setReadOnly(!f.editable);
            if (l.field_min_width > 0) e->setMinimumWidth(l.field_min_width);
            if (l.field_max_width > 0) e->setMaximumWidth(l.field_max_width);
            entries.insert(f.name, e);
            control = e;
            break;
        }
        }
        auto* label = new QLabel(host);
        label->setObjectName(f.name + "_label");
        // A long label wraps where its column has no room for it.
        label->setWordWrap(true);
        labels.insert(f.name, label);
        if (f.caption_on_box) {
            // The box carries its caption; the label stays hidden.
            label->hide();
            grid->addWidget(control, row++, 0, 1, 2, Qt::AlignLeft);
            continue;
        }
        const Qt::Alignment beside = l.fields_fill_column ? Qt::Alignment() : Qt::AlignRight;
        switch (l.labels) {
        case LabelPlacement::Beside:
            grid->addWidget(label, row, 0, Qt::AlignLeft);
            grid->addWidget(control, row++, 1, beside);
            break;
        case LabelPlacement::BesideRight:
            grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(control, row++, 1, beside);
            break;
        case LabelPlacement::Above:
            grid->addWidget(label, row++, 0, 1, 2, Qt::AlignLeft);
            grid->addWidget(control, row++, 0, 1, 2);
            break;
        }
    }
    for (const auto& [key, tab] : tab_buttons_) {
        if (tab_grids.empty()) break;
        const std::size_t i = static_cast<std::size_t>(std::clamp(tab, 0, int(tab_grids.size()) - 1));
        tab_grids[i]->addWidget(buttons[key], tab_rows[i]++, 0, 1, 2, Qt::AlignLeft);
    }
    for (std::size_t i = 0; i < tab_grids.size(); ++i) tab_grids[i]->setRowStretch(tab_rows[i], 1);
}

void CalculatorWindow::place_buttons()
{
    const Layout& l = config.layout;
    int fields_end = l.first_field_row;
    if (field_tabs) ++fields_end;  // the fields stand on the tabs
    else
        for (const FieldDecl& f : fields_) fields_end += (l.labels == LabelPlacement::Above && !f.caption_on_box) ? 2 : 1;
    // The buttons stand in a grid of their own under the scrolling fields.
    QGridLayout* const grid = button_grid_;
    int row = 0;
    // A look-up shows its table as the selectors change: no Calculate.
    const bool look_up = config.flow == Flow::LookUp;
    if (look_up) calculate_button->hide();
    // With the results in a tab of their own the save button stands under the table.
    QPushButton* const save = (l.results_tab && tab_widget) ? nullptr : save_button;
    if (save_button && !save) {
        save_button->setParent(right_panel);
        right_layout->addWidget(save_button, 0, Qt::AlignRight);
    }
    QList<QPushButton*> in_row;
    if (!look_up) in_row << calculate_button;
    if (clear_button) in_row << clear_button;
    for (const QString& k : button_keys_) in_row << buttons[k];
    if (save) in_row << save;

    switch (l.buttons) {
    case ButtonPlacement::Column: {
        const int above = std::min<int>(l.further_buttons_above_calculate, button_keys_.size());
        for (int i = 0; i < above; ++i) grid->addWidget(buttons[button_keys_[i]], row++, 1, Qt::AlignRight);
        if (!look_up) grid->addWidget(calculate_button, row++, 1, Qt::AlignRight);
        if (clear_button) grid->addWidget(clear_button, row++, 1, Qt::AlignRight);
        if (above > 0) {
            for (int i = above; i < button_keys_.size(); ++i)
                grid->addWidget(buttons[button_keys_[i]], row++, 1, Qt::AlignRight);
            if (save) grid->addWidget(save, row++, 1, Qt::AlignRight);
            break;
        }
        if (save) grid->addWidget(save, row++, 1, Qt::AlignRight);
        for (const QString& k : button_keys_) grid->addWidget(buttons[k], row++, 1, Qt::AlignRight);
        break;
    }
    case ButtonPlacement::BesideFirst: {
        grid->addWidget(calculate_button, row, 0, Qt::AlignRight);
        if (!button_keys_.isEmpty()) grid->addWidget(buttons[button_keys_.first()], row, 1, Qt::AlignRight);
        ++row;
        if (clear_button) grid->addWidget(clear_button, row++, 1, Qt::AlignRight);
        if (save) grid->addWidget(save, row++, 1, Qt::AlignRight);
        for (int i = 1; i < button_keys_.size(); ++i)
            grid->addWidget(buttons[button_keys_[i]], row++, 1, Qt::AlignRight);
        break;
    }
    case ButtonPlacement::GridRow: {
        int column = 0;
        for (QPushButton* b : in_row) grid->addWidget(b, row, column++);
        ++row;
        break;
    }
    case ButtonPlacement::RowBelow: {
        auto* line = new QHBoxLayout;
        for (QPushButton* b : in_row) line->addWidget(b);
        grid->addLayout(line, row++, 0, 1, 2);
        break;
    }
    case ButtonPlacement::BelowTable: {
        auto* line = new QHBoxLayout;
        line->setAlignment(Qt::AlignLeft);
        for (QPushButton* b : in_row) {
            b->setParent(right_panel);
            line->addWidget(b);
        }
        right_layout->addLayout(line);
        break;
    }
    case ButtonPlacement::ClearBesideCalculate: {
        if (clear_button) grid->addWidget(clear_button, row, 0, Qt::AlignLeft);
        if (!look_up) grid->addWidget(calculate_button, row, 1, Qt::AlignRight);
        ++row;
        if (save) grid->addWidget(save, row, 0, Qt::AlignLeft);
        for (const QString& k : button_keys_) grid->addWidget(buttons[k], row++, 1, Qt::AlignRight);
        if (save && button_keys_.isEmpty()) ++row;
        break;
    }
    case ButtonPlacement::AbovePicture: {
        auto* line = new QHBoxLayout;
        for (QPushButton* b : in_row) line->addWidget(b);
        if (middle_layout) middle_layout->insertLayout(0, line);
        else grid->addLayout(line, row++, 0, 1, 2);
        break;
    }
    case ButtonPlacement::BelowPicture: {
        auto* line = new QHBoxLayout;
        for (QPushButton* b : in_row) line->addWidget(b);
        // After the frames, before the stretch that ends the panel.
        if (middle_layout) middle_layout->insertLayout(int(guide_images.size()), line);
        else grid->addLayout(line, row++, 0, 1, 2);
        break;
    }
    }

    if (l.button_max_width > 0)
        for (QPushButton* b : in_row) b->setMaximumWidth(l.button_max_width);
    // The rows of the fields keep their heights; the fields stand at the top
    // of their scrolling page.
    QGridLayout* const fields = this->left_grid;
    const int sized = l.sized_rows >= 0 ? std::min(l.sized_rows, fields_end) : fields_end;
    for (int r = 0; r < sized; ++r) fields->setRowMinimumHeight(r, l.row_height);
    fields->setRowStretch(std::max(fields->rowCount(), fields_end), 1);
    left_buttons_->setVisible(button_grid_->count() > 0);
}

void CalculatorWindow::build_picture_panel(QGridLayout* panels)
{
    const int margin = config.layout.spacing == Spacing::Compact ? 10 : 20;
    middle_panel = new QFrame(panels->parentWidget());
    middle_panel->setObjectName("middlePanel");
    middle_layout = new QVBoxLayout(middle_panel);
    middle_layout->setContentsMargins(margin, margin, margin, margin);
    for (int i = 0; i < std::max(1, config.layout.picture_frames); ++i) {
        auto* frame = new QLabel(middle_panel);
        frame->setObjectName(i == 0 ? QString("guide_image") : QString("guide_image_%1").arg(i + 1));
        frame->setFixedSize(config.layout.picture_frame);
        frame->setAlignment(Qt::AlignCenter);
        frame->setScaledContents(true);
        if (config.loader == PictureLoader::FittedTextInFrame) frame->setWordWrap(true);
        middle_layout->addWidget(frame, 0, Qt::AlignHCenter);
        guide_images << frame;
    }
    guide_image = guide_images.first();
    middle_layout->addStretch();
    panels->addWidget(middle_panel, 0, config.layout.results_before_picture ? 2 : 1);
}

void CalculatorWindow::build_own_middle_panel(QGridLayout* panels)
{
    const int margin = config.layout.spacing == Spacing::Compact ? 10 : 20;
    middle_panel = new QFrame(panels->parentWidget());
    middle_panel->setObjectName("middlePanel");
    middle_layout = new QVBoxLayout(middle_panel);
    middle_layout->setContentsMargins(margin, margin, margin, margin);
    middle_layout->setSpacing(10);
    fill_panel(PanelPart::Middle, middle_layout);
    panels->addWidget(middle_panel, 0, 1);
}

void CalculatorWindow::build_results_panel(QGridLayout* panels)
{
    const Layout& l = config.layout;
    const int margin = l.spacing == Spacing::Compact ? 10 : 20;
    QWidget* results_page = nullptr;
    if (l.results_tab && tab_widget) {
        results_page = new QWidget(tab_widget);
        results_page->setObjectName("results_tab");
        results_page->setFont(QFont(config.font_family, config.font_size));
    }
    right_panel = new QFrame(results_page ? results_page : panels->parentWidget());
    right_panel->setObjectName("rightPanel");
    right_layout = new QVBoxLayout(right_panel);
    right_layout->setContentsMargins(margin, margin, margin, margin);
    right_layout->setSpacing(12);
    results_label = new QLabel(right_panel);
    results_label->setObjectName("results_label");
    results_table = new QTableWidget(right_panel);
    results_table->setObjectName("results_table");
    const QStringList headers = tl("table_headers");
    results_table->setColumnCount(headers.size());
    results_table->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < l.column_widths.size() && i < headers.size(); ++i)
        results_table->setColumnWidth(i, l.column_widths[i]);
    // The table takes its width where the panel has room and shares the
    // panel's width where it has not (fit_columns keeps its least width).
    if (l.table_width > 0) results_table->setMaximumWidth(l.table_width);
    // Result cells are read only; Ctrl+C copies the selected cells as
    // tab-separated text; a cell too long for its column wraps, never elides.
    results_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Row numbers say nothing the parameter column does not: their room goes to the columns.
    results_table->verticalHeader()->hide();
    results_table->setWordWrap(true);
    results_table->setTextElideMode(Qt::ElideNone);
    results_table->installEventFilter(this);
    results_table->viewport()->installEventFilter(this);
    auto* copy = new QAction(results_table);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, [this] { copy_selected_cells(); });
    results_table->addAction(copy);
    results_table->setRowCount(l.initial_rows >= 0 ? l.initial_rows
                                                   : texts.list(language, param_names_key()).size());
    fill_panel(PanelPart::AboveResults, right_layout);
    right_layout->addWidget(results_label);
    // The table takes the height of the panel, so its rows show without scrolling.
    results_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    right_layout->addWidget(results_table, 1);
    fill_panel(PanelPart::BelowResults, right_layout);
    if (l.space_below_table) right_layout->addStretch(0);
    if (results_page) {
        auto* page_layout = new QVBoxLayout(results_page);
        page_layout->addWidget(right_panel);
        tab_widget->addTab(results_page, t("tab_results"));
        return;
    }
    panels->addWidget(right_panel, 0, l.frame == Frame::TwoPanels || l.results_before_picture ? 1 : 2);
}

void CalculatorWindow::connect_fields()
{
    for (const FieldDecl& f : fields_) {
        const QString name = f.name;
        switch (f.kind) {
        case FieldKind::Number:
            connect(entries[name], &QLineEdit::textChanged, this, [this] { update_calculate_button(); });
            // Enter in a field presses Calculate when it may be pressed.
            connect(entries[name], &QLineEdit::returnPressed, this, [this] {
                if (calculate_button->isEnabled() && calculate_button->isVisible()) calculate_button->click();
            });
            break;
        case FieldKind::Option:
            connect(combos[name], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    [this, name](int index) { option_changed(name, index); });
            break;
        case FieldKind::Check:
            connect(checks[name], &QCheckBox::toggled, this,
                    [this, name](bool on) { option_changed(name, on ? 1 : 0); });
            break;
        case FieldKind::Text:
            if (f.editable)
                connect(entries[name], &QLineEdit::textChanged, this, [this] { update_calculate_button(); });
            break;
        }
    }
    connect(language_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { change_language(index); });
    connect(calculate_button, &QPushButton::clicked, this, [this] { calculate_button_pushed(); });
    if (save_button) connect(save_button, &QPushButton::clicked, this, [this] { save_results(); });
    if (clear_button) connect(clear_button, &QPushButton::clicked, this, [this] { clear_fields(); });
}

void CalculatorWindow::clear_fields()
{
    for (const FieldDecl& f : fields_) {
        switch (f.kind) {
        case FieldKind::Option: {
            const QSignalBlocker block(combos[f.name]);
            combos[f.name]->setCurrentIndex(0);
            break;
        }
        case FieldKind::Check: {
            const QSignalBlocker block(checks[f.name]);
            checks[f.name]->setChecked(f.default_checked);
            break;
        }
        case FieldKind::Number:
        case FieldKind::Text: {
            const QSignalBlocker block(entries[f.name]);
            entries[f.name]->setText(f.default_text);
            break;
        }
        }
    }
    results_table->setRowCount(0);
    results_table_data = HeldResult{};
    update_visibility();
    update_guide_image();
    update_calculate_button();
}

QString CalculatorWindow::window_style_sheet() const
{
    const Layout& l = config.layout;
    QString sheet = light_style(config.background);
    if (l.selector_look == SelectorLook::WhiteBorderless || l.selector_look == SelectorLook::WhiteBorderlessList) {
        // Rules of the window's sheet, by name, so the selectors keep the window's font.
        QStringList names;
        for (const FieldDecl& f : fields_)
            if (f.kind == FieldKind::Option) names << "QComboBox#" + f.name + "_combo";
        if (!names.isEmpty()) {
            sheet += names.join(", ") +
                     " { background-color: #FFFFFF; border-radius: 6px; padding: 8px; min-height: 20px; }\n";
            if (l.selector_look == SelectorLook::WhiteBorderlessList)
                sheet += names.join(" QAbstractItemView, ") + " QAbstractItemView { background-color: #FFFFFF; }\n";
        }
    }
    {
        sheet += "QScrollArea#leftScroll QScrollBar:vertical { background: #E2E8F0; width: 12px; border-radius: 6px; }\n"
                 "QScrollArea#leftScroll QScrollBar::handle:vertical { background: #6B7280; min-height: 20px; "
                 "border-radius: 6px; }\n"
                 "QScrollArea#leftScroll QScrollBar::add-line, QScrollArea#leftScroll QScrollBar::sub-line "
                 "{ width: 0px; height: 0px; }\n";
    }
    sheet += config.extra_style;
    return sheet;
}

void CalculatorWindow::apply_style()
{
    const Layout& l = config.layout;
    if (l.selector_look == SelectorLook::White || l.selector_look == SelectorLook::WhiteWithList) {
        // A widget with a style sheet of its own no longer takes the window's font.
        for (QComboBox* combo : combos) {
            combo->setStyleSheet(selector_style(l.selector_look));
            combo->setFont(font());
        }
    }
    if (l.table_look_scroll_bars && left_scroll_) {
        // Only the bars get a style sheet of their own: one on the scroll area
        // would stop the window's font from reaching the panel's labels.
        const QString bar =
            "QScrollBar { background: #E2E8F0; border-radius: 6px; }\n"
            "QScrollBar:vertical { width: 12px; }\n"
            "QScrollBar:horizontal { height: 12px; }\n"
            "QScrollBar::handle { background: #6B7280; border-radius: 6px; min-height: 20px; "
            "min-width: 20px; }\n"
            "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }\n"
            "QScrollBar::add-page, QScrollBar::sub-page { background: none; }";
        left_scroll_->verticalScrollBar()->setStyleSheet(bar);
        left_scroll_->horizontalScrollBar()->setStyleSheet(bar);
    }
    fit_left_panel();
}

void CalculatorWindow::run_ending()
{
    switch (config.ending) {
    case WindowEnding::ShowMaximized: showMaximized(); break;
    case WindowEnding::ShowNormal: show(); break;
    case WindowEnding::NotShown: break;
    case WindowEnding::MaximizeByTimer:
        QTimer::singleShot(0, this, [this] {
            showMaximized();
            setWindowState(windowState() | Qt::WindowMaximized);
        });
        break;
    }
}

void CalculatorWindow::fit_left_panel()
{
    // As wide as the fields need, in either language, with room for the bar.
    if (left_scroll_) left_scroll_->setMinimumWidth(left_panel->minimumSizeHint().width() + 14);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == left_panel && event->type() == QEvent::LayoutRequest) fit_left_panel();
    if (page_scroll_ && watched == page_scroll_->viewport() && event->type() == QEvent::Resize && left_column_) {
        const QMargins m = page_scroll_->widget()->layout()->contentsMargins();
        left_column_->setMaximumHeight(std::max(200, page_scroll_->viewport()->height() - m.top() - m.bottom()));
    }
    // The viewport narrows when the vertical scroll bar appears.
    if ((watched == results_table || (results_table && watched == results_table->viewport())) &&
        event->type() == QEvent::Resize)
        fit_columns();
    if (field_tabs && event->type() == QEvent::LayoutRequest) {
        auto* page = qobject_cast<QWidget*>(watched);
        auto* scroll = page ? qobject_cast<QScrollArea*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr)
                            : nullptr;
        if (scroll && scroll->widget() == page) {
            scroll->setMinimumWidth(page->sizeHint().width() + 14);
            // The tab widget does not pass its new least width on by itself.
            field_tabs->updateGeometry();
            left_panel->updateGeometry();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {
// Shows or hides only where that changes something: showing a widget that
// is not hidden would polish it and lay it out at once, long before its
// window is shown.
void show_or_hide(QWidget* w, bool visible)
{
    if (w->isHidden() == visible) w->setVisible(visible);
}
}  // namespace

void CalculatorWindow::update_visibility()
{
    for (const FieldDecl& f : fields_) {
        const bool visible = input_visible(f.name);
        QWidget* control = nullptr;
        switch (f.kind) {
        case FieldKind::Option: control = combos[f.name]; break;
        case FieldKind::Check: control = checks[f.name]; break;
        case FieldKind::Number:
        case FieldKind::Text: control = entries[f.name]; break;
        }
        if (!f.caption_on_box) show_or_hide(labels[f.name], visible);
        show_or_hide(control, visible);
        if (!visible && config.hidden_fields_hold_zero && (f.kind == FieldKind::Number || f.kind == FieldKind::Text)) {
            const QSignalBlocker block(entries[f.name]);
            entries[f.name]->setText("0");
        }
        if (f.enabled_when) control->setEnabled(f.enabled_when());
        else if (f.needed_when) control->setEnabled(f.needed_when());
    }
    if (config.layout.compact_row_height > 0) compact_hidden_rows();
}

void CalculatorWindow::compact_hidden_rows()
{
    for (int r = 0; r < left_grid->rowCount(); ++r) {
        bool shown = false;
        for (int c = 0; c < left_grid->columnCount() && !shown; ++c) {
            QLayoutItem* item = left_grid->itemAtPosition(r, c);
            shown = item && item->widget() && !item->widget()->isHidden();
        }
        left_grid->setRowMinimumHeight(r, shown ? config.layout.compact_row_height : 0);
    }
}

void CalculatorWindow::option_changed(const QString&, int)
{
    if (config.option_refresh != OptionRefresh::ValidationOnly) update_visibility();
    if (config.option_refresh == OptionRefresh::FieldsAndPicture) update_guide_image();
    update_calculate_button();
}

// ---------------------------------------------------------------- language

void CalculatorWindow::change_language(int index)
{
    if (config.language_switch == LanguageSwitch::Refilling) {
        change_language_refilling(index);
        return;
    }
    if (config.start_language == "fa") {
        language = index == 1 ? "en" : "fa";
    } else {
        // A window that starts in English lists "English" first.
        const QString item = texts.item(config.start_language, "language_combo", index);
        language = (item == "English") ? "en" : "fa";
    }
    update_ui_texts();
    // Only a window whose inputs depend on an option runs its option handling
    // again; otherwise a switch changes texts only (no second picture report,
    // and the buttons keep their state until the next edit).
    if (!combos.isEmpty() || !checks.isEmpty()) {
        update_visibility();
        update_guide_image();
        update_calculate_button();
    } else if (config.loader == PictureLoader::FittedTextInFrame) {
        // A frame's missing-picture text follows the language.
        update_guide_image();
    }
    if (config.recalculate_on_switch && results_table_data.held) calculate_button_pushed();
}

void CalculatorWindow::change_language_refilling(int index)
{
    const QString item = language_combo->itemText(index);
    QString next;
    if (item == "English") next = "en";
    else if (item == "فارسی") next = "fa";
    else next = index == 1 ? "en" : "fa";
    if (next == language) return;

    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    blockers.push_back(std::make_unique<QSignalBlocker>(language_combo));
    for (auto* c : combos) blockers.push_back(std::make_unique<QSignalBlocker>(c));
    for (auto* c : checks) blockers.push_back(std::make_unique<QSignalBlocker>(c));
    for (auto* e : entries) blockers.push_back(std::make_unique<QSignalBlocker>(e));
    language = next;
    update_ui_texts();
    language_texts_applied();
    refill_language_combo();
    blockers.clear();
    update_calculate_button();
}

void CalculatorWindow::refill_language_combo()
{
    language_combo->clear();
    if (language == "en") language_combo->addItems({"English", "فارسی"});
    else language_combo->addItems({"فارسی", "English"});
    language_combo->setCurrentIndex(0);
}

QString CalculatorWindow::row_name(const ResultRow& r) const
{
    if (!r.name_key.isEmpty()) return texts.item(language, r.name_key, r.name_index);
    return pick(language, r.name_en, r.name_fa);
}

void CalculatorWindow::update_ui_texts()
{
    setWindowTitle(t("window_title"));
    if (tab_widget) tab_widget->setTabText(0, t("tab_inputs"));
    if (field_tabs)
        for (int i = 0; i < config.layout.field_tabs.size(); ++i) field_tabs->setTabText(i, t(config.layout.field_tabs[i]));
    for (auto it = notes.begin(); it != notes.end(); ++it) it.value()->setText(t(it.key()));
    if (tab_widget && config.layout.results_tab && tab_widget->count() > 1)
        tab_widget->setTabText(1, t("tab_results"));
    for (const FieldDecl& f : fields_) {
        switch (f.kind) {
        case FieldKind::Option: {
            labels[f.name]->setText(t(f.name + "_label"));
            if (f.items_key.isEmpty()) break;  // items the window fills itself
            QComboBox* combo = combos[f.name];
            const QSignalBlocker block(combo);
            const int at = combo->currentIndex();
            combo->clear();
            combo->addItems(tl(f.items_key));
            combo->setCurrentIndex(config.options_reset_on_switch ? 0 : at);
            break;
        }
        case FieldKind::Check:
            if (f.caption_on_box) checks[f.name]->setText(t(f.name + "_label"));
            else labels[f.name]->setText(t(f.name + "_label"));
            break;
        case FieldKind::Number:
        case FieldKind::Text: labels[f.name]->setText(t(f.name + "_label")); break;
        }
    }
    calculate_button->setText(t("calculate_button"));
    if (clear_button) clear_button->setText(t("clear_button"));
    if (save_button) {
        const QString key = held_values() ? "save_button" : "save_excel_button";
        if (save_caption_marked_ && !config.save_check_caption_key.isEmpty())
            save_button->setText(t(config.save_check_caption_key));
        else
            save_button->setText((save_caption_marked_ ? QString("✓ ") : QString()) + t(key));
    }
    for (const QString& k : button_keys_) buttons[k]->setText(t(k));
    for (const auto& tab_button : tab_buttons_) buttons[tab_button.first]->setText(t(tab_button.first));
    results_label->setText(t("results_label"));
    results_table->setHorizontalHeaderLabels(tl("table_headers"));
    language_label->setText(t("language_label"));

    if (results_table_data.held) {
        const auto& rows = results_table_data.rows;
        for (int r = 0; r < static_cast<int>(rows.size()) && r < results_table->rowCount(); ++r) {
            if (!rows[r].named() || rows[r].name_stays_on_screen) continue;
            auto* item = results_table->item(r, 0);
            if (!item) continue;
            item->setText(row_name(rows[r]));
            item->setToolTip(item->text());
        }
    }
}

// --------------------------------------------------------------- validation

double Inputs::number_at(int index) const
{
    if (index < 0 || index >= static_cast<int>(numbers_.size())) return 0.0;
    return numbers_[static_cast<std::size_t>(index)].value_or(0.0);
}

double Inputs::operator[](const QString& name) const
{
    const auto it = names_.constFind(name);
    if (it != names_.cend()) return number_at(it.value());
    const auto extra = extra_.constFind(name);
    if (extra != extra_.cend()) return extra.value();
    throw std::out_of_range("no field named '" + name.toStdString() + "'");
}

bool Inputs::has(const QString& name) const
{
    const auto it = names_.constFind(name);
    if (it != names_.cend()) return numbers_[static_cast<std::size_t>(it.value())].has_value();
    return extra_.contains(name);
}

void Inputs::set(const QString& name, double v)
{
    const auto it = names_.constFind(name);
    if (it != names_.cend()) numbers_[static_cast<std::size_t>(it.value())] = v;
    else extra_[name] = v;
}

namespace {

// A typed text as shown in a message: at most 40 characters.
QString shown_text(const QString& text) { return text.size() > 40 ? text.left(40) + "…" : text; }

}  // namespace

Inputs CalculatorWindow::read_inputs(bool empty_as_zero, bool tolerant) const
{
    Inputs in;
    const std::size_t n = fields_.size();
    in.numbers_.resize(n);
    in.unreadable_.assign(n, false);
    in.options_.assign(n, 0);
    in.checks_.assign(n, false);
    in.texts_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const FieldDecl& f = fields_[i];
        in.names_.insert(f.name, static_cast<int>(i));
        switch (f.kind) {
        case FieldKind::Option: in.options_[i] = combos[f.name]->currentIndex(); continue;
        case FieldKind::Check: in.checks_[i] = checks[f.name]->isChecked(); continue;
        case FieldKind::Text: in.texts_[i] = entries[f.name]->text(); continue;
        case FieldKind::Number: break;
        }
        const QString text = entries[f.name]->text();
        const bool empty = text.trimmed().isEmpty();
        if (!field_needed(f)) {
            if (empty_as_zero) in.numbers_[i] = 0.0;
            continue;
        }
        // Some empty rules hold while validating only.
        const bool empty_rule = empty && !(f.empty_fails_at_calculate && calculating_);
        if (empty_rule && f.empty == EmptyRule::Value) {
            in.numbers_[i] = f.empty_value;
            continue;
        }
        if (empty_rule && f.empty == EmptyRule::Absent) continue;
        if (empty_rule && f.empty == EmptyRule::OtherField) continue;  // filled below
        if (empty && empty_as_zero) {
            in.numbers_[i] = 0.0;
            continue;
        }
        const auto v = read_number(text.toStdString());
        if (!v) {
            const QString reason = QString("could not convert '%1' to a number").arg(shown_text(text));
            if (!tolerant) throw CalculationError(reason);
            in.unreadable_[i] = true;
            if (in.first_unreadable_.isEmpty()) in.first_unreadable_ = reason;
            continue;
        }
        in.numbers_[i] = *v;
    }
    // Empty fields that take another field's value.
    for (std::size_t i = 0; i < n; ++i) {
        const FieldDecl& f = fields_[i];
        if (f.kind != FieldKind::Number || f.empty != EmptyRule::OtherField || in.numbers_[i] || in.unreadable_[i])
            continue;
        if (!field_needed(f)) continue;
        if (f.empty_fails_at_calculate && calculating_) continue;
        in.numbers_[i] = in.number_at(f.empty_field);
    }
    return in;
}

void CalculatorWindow::update_calculate_button()
{
    if (config.flow == Flow::LookUp) {
        // Nothing to check: the save button answers for itself.
        calculate_button->setEnabled(false);
        if (save_button) save_button->setEnabled(true);
        return;
    }
    bool valid = false;
    try {
        const Inputs in = read_inputs(false, true);
        mark_refused_fields(in);
        valid = inputs_valid(in) && !first_refused_field(in);
    } catch (const std::exception&) {
        // A rule that could not be checked.
        valid = false;
    }
    calculate_button->setEnabled(valid);
    if (save_button) save_button->setEnabled(save_enabled(valid));
    for (const QString& k : following_buttons_) buttons[k]->setEnabled(valid);
    validation_changed(valid);
}

// ------------------------------------------------------------------ results

QTableWidgetItem* result_item(const QString& text)
{
    // Columns keep their set widths, so a long value or message is cut off
    // with "…"; its tool tip shows it whole.
    auto* item = new QTableWidgetItem(text);
    if (!text.isEmpty()) item->setToolTip(text);
    return item;
}

void CalculatorWindow::show_rows(const std::vector<ResultRow>& rows)
{
    static const QRegularExpression non_finite("\\b(inf|infinity|nan)\\b",
                                               QRegularExpression::CaseInsensitiveOption);
    const auto may_be_non_finite = [](const QString& c) {
        return c.contains(QLatin1String("inf"), Qt::CaseInsensitive) ||
               c.contains(QLatin1String("nan"), Qt::CaseInsensitive);
    };
    for (const auto& r : rows)
        for (const QString& c : r.cells)
            if (may_be_non_finite(c) && non_finite.match(c).hasMatch())
                throw NonFiniteValue("the result is not a finite number (overflow, division by zero "
                                     "or square root of a negative number)");
    results_table->setRowCount(static_cast<int>(rows.size()));
    const int columns = results_table->columnCount();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QString text = c < rows[r].cells.size() ? rows[r].cells[c] : QString();
            results_table->setItem(r, c, result_item(text));
        }
    }
    fit_columns();
}

void CalculatorWindow::fit_columns()
{
    // The set widths are preferred: every column is at least as wide as its
    // longest word, so no number is ever cut; where the table has room it
    // widens towards its whole texts, where it has not the columns share
    // what is there and the texts wrap at their blanks. Columns the window
    // names take their whole texts where there is room.
    column_fit_.fit(*results_table, config.layout.column_widths, config.layout.fit_columns);
    // The table is never narrower than its columns' least widths, so its
    // panel makes room for them instead of a sideways scroll bar.
    const int frame = 2 * results_table->frameWidth() + results_table->verticalScrollBar()->sizeHint().width() +
                      (results_table->verticalHeader()->isHidden() ? 0 : results_table->verticalHeader()->width());
    int least = column_fit_.least_width() + frame + 4;
    if (config.layout.table_width > 0) least = std::min(least, config.layout.table_width);
    if (results_table->minimumWidth() != least) results_table->setMinimumWidth(least);
}

void CalculatorWindow::copy_selected_cells()
{
    const QList<QTableWidgetSelectionRange> ranges = results_table->selectedRanges();
    if (ranges.isEmpty()) return;
    const QTableWidgetSelectionRange& r = ranges.first();
    QStringList lines;
    for (int row = r.topRow(); row <= r.bottomRow(); ++row) {
        QStringList cells;
        for (int c = r.leftColumn(); c <= r.rightColumn(); ++c) {
            const QTableWidgetItem* item = results_table->item(row, c);
            cells << (item ? item->text() : QString());
        }
        lines << cells.join('\t');
    }
    QGuiApplication::clipboard()->setText(lines.join('\n'));
}

void CalculatorWindow::show_and_hold(std::vector<ResultRow> rows, const QString& headers_key)
{
    show_rows(rows);
    HeldResult held;
    held.held = true;
    held.language = language;
    held.headers = tl(headers_key);
    held.rows = std::move(rows);
    results_table_data = std::move(held);
}

void CalculatorWindow::show_error_row(const QString& message)
{
    if (config.error_row == ErrorRow::Blank) {
        results_table->clearContents();
        results_table->setRowCount(1);
        return;
    }
    if (config.error_row == ErrorRow::Empty) {
        results_table->setRowCount(0);
        return;
    }
    if (config.error_row == ErrorRow::EmptiedCells) {
        results_table->clearContents();
        return;
    }
    results_table->setRowCount(1);
    const int columns = results_table->columnCount();
    const QString error = pick(language, "Error", "خطا");
    QStringList cells;
    if (config.error_row == ErrorRow::DashedMessage) {
        cells = QStringList{error, "-", "-", message};
    } else {
        cells = QStringList{error};
        while (cells.size() < std::max(1, config.error_value_column)) cells << QString();
        cells << message;
    }
    for (int c = 0; c < columns; ++c) results_table->setItem(0, c, result_item(cells.value(c)));
}

void CalculatorWindow::report_refusal(const Refusal& r)
{
    if (r.shows_box) error_box(r.box);
    if (r.keeps_table) return;
    show_error_row(r.row);
    results_table_data = HeldResult{};
}

void CalculatorWindow::report_failure(const std::exception& e)
{
    QString description = QString::fromStdString(e.what());
    // A rule's refusal speaks through the window's own text where it has one.
    if (const auto* rule = dynamic_cast<const RuleError*>(&e)) {
        const QString key = "error_" + QString::fromStdString(rule->code());
        if (texts.has(language, key)) {
            description = t(key);
            // A value that is not finite (an overflow) fills nothing: it may
            // not be shown, and showing it must not fail the report.
            for (double v : rule->values())
                if (std::isfinite(v)) description = fill(description, num(v));
        }
    }
    error_box(config.failure_box_as_is ? description : fill(t("error_calculation"), description));
    show_error_row(description);
    results_table_data = HeldResult{};
}

bool CalculatorWindow::inputs_valid(const Inputs& in) const { return first_refused_field(in) == nullptr; }

const FieldDecl* CalculatorWindow::first_refused_field(const Inputs& in) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const FieldDecl& f = fields_[i];
        if (f.kind != FieldKind::Number || !field_needed(f)) continue;
        const FieldId id{static_cast<int>(i)};
        if (!in.readable(id)) return &f;
        if (f.empty == EmptyRule::Absent && !in.numbers_[i]) continue;
        if (f.accepts && !f.accepts(in.number_at(id.index))) return &f;
    }
    return nullptr;
}

void CalculatorWindow::mark_refused_fields(const Inputs& in)
{
    // A refused text is marked where it stands: a red border and a tool tip
    // saying why. An empty field is not marked before anything is typed.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const FieldDecl& f = fields_[i];
        if (f.kind != FieldKind::Number) continue;
        QLineEdit* e = entries[f.name];
        QString why;
        const FieldId id{static_cast<int>(i)};
        if (input_visible(f.name) && !e->text().trimmed().isEmpty()) {
            if (!in.readable(id)) why = t("field_not_a_number");
            else if (f.accepts && !f.accepts(in.number_at(id.index)))
                why = f.refusal_key.isEmpty() ? t("field_refused") : t(f.refusal_key);
        }
        const bool refused = !why.isEmpty();
        if (e->property("refused").toBool() != refused) {
            e->setProperty("refused", refused);
            e->style()->unpolish(e);
            e->style()->polish(e);
        }
        e->setToolTip(why);
    }
}

void CalculatorWindow::check_at_calculate(const Inputs& in) const
{
    if (const FieldDecl* f = first_refused_field(in)) {
        if (!in.readable({static_cast<int>(f - fields_.data())}) && f->refusal_key.isEmpty())
            throw CalculationError(in.first_unreadable_);
        const QString text = t(f->refusal_key.isEmpty() ? QString("error_invalid_input") : f->refusal_key);
        if (config.refusal_keeps_table) throw Refusal::box_only(text);
        if (held_values()) throw CalculationError(text + rule_suffix(in));
        if (config.refusal_without_box) throw Refusal::row_only(text);
        throw Refusal(text, text);
    }
    if (inputs_valid(in)) return;
    if (held_values()) throw CalculationError(t("error_invalid_input") + rule_suffix(in));
    if (config.refusal_without_box) throw Refusal::row_only(t("error_invalid_input"));
    throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
}

void CalculatorWindow::calculate_button_pushed()
{
    // A refusal leaves the buttons as they are; a held table keeps them
    // after any failure too, until the next edit.
    bool revalidate = true;
    try {
        calculating_ = true;
        const Inputs in = read_inputs(held_values() && config.empty_reads_zero_at_calculate, true);
        calculating_ = false;
        // A text that is no number fails as such, unless its field says why.
        if (const FieldDecl* f = first_refused_field(in);
            f && !in.readable({static_cast<int>(f - fields_.data())}) && f->refusal_key.isEmpty())
            throw CalculationError(in.first_unreadable_);
        check_at_calculate(in);
        std::vector<ResultRow> rows = compute(in);
        for (auto& r : rows)
            if (r.named()) r.cells.prepend(row_name(r));
        show_and_hold(std::move(rows));
        if (config.layout.results_tab && tab_widget) tab_widget->setCurrentIndex(tab_widget->count() - 1);
        if (config.held_names_english) {
            for (auto& r : results_table_data.rows) {
                if (!r.named() || r.cells.isEmpty()) continue;
                r.cells[0] = r.name_key.isEmpty() ? r.name_en : texts.item("en", r.name_key, r.name_index);
            }
        }
    } catch (const Refusal& r) {
        report_refusal(r);
        revalidate = false;
    } catch (const std::exception& e) {
        report_failure(e);
        revalidate = held_values();
    }
    calculating_ = false;
    if (revalidate) update_calculate_button();
    else if (save_button && config.save_enabling == SaveEnabling::WhileHeld)
        save_button->setEnabled(results_table_data.held);
}

bool CalculatorWindow::save_enabled(bool valid) const
{
    switch (config.save_enabling) {
    case SaveEnabling::WhileValidAndHeld: return valid && results_table_data.held;
    case SaveEnabling::WhileHeld: return results_table_data.held;
    case SaveEnabling::Always: return true;
    }
    return false;
}

// ------------------------------------------------------------------- export

std::vector<Sheet> CalculatorWindow::export_sheets() const
{
    Sheet s;
    const auto& held = results_table_data;
    if (!held_values()) {
        s.name = config.sheet_name;
        s.headers = held.headers;
        for (const auto& r : held.rows) s.rows.push_back(r.cells);
    } else {
        s.name = "Sheet1";
        s.headers = tl("table_headers");
        for (const auto& r : held.rows) {
            QStringList cells = r.cells;
            if (r.named() && !cells.isEmpty()) cells[0] = row_name(r);
            s.rows.push_back(cells);
        }
    }
    return {s};
}

void CalculatorWindow::save_results()
{
    const SaveTexts& st = save_;
    const bool csv = config.flow == Flow::Csv;
    if (!results_table_data.held) {
        if (st.no_result_silent) return;
        if (!st.no_result_title_en.isEmpty())
            message(*st.no_result_critical ? 2 : 1, st.no_result_title_en,
                    st.no_result_title_fa.isEmpty() ? st.no_result_title_en : st.no_result_title_fa, t(st.no_result_key));
        else if (*st.no_result_critical) error_box(t(st.no_result_key));
        else warning_box(t(st.no_result_key));
        return;
    }
    try {
        const std::vector<Sheet> sheets = export_sheets();
        const QString title = st.title_fa.isEmpty() ? st.title_en : pick(language, st.title_en, st.title_fa);
        const QString proposed = (!*st.propose_name || config.default_file_name.isEmpty())
                                     ? QString()
                                     : QDir::current().filePath(config.default_file_name);
        const QString filter = csv ? "CSV Files (*.csv)" : "Excel Files (*.xlsx)";
        QString path = get_save_file_name(this, title, proposed, filter);
        // The name gets the suffix of the format written.
        const QString suffix = csv ? ".csv" : ".xlsx";
        if (!path.isEmpty() && config.suffix_rule != SuffixRule::None &&
            !path.endsWith(suffix, config.suffix_rule == SuffixRule::Add ? Qt::CaseInsensitive : Qt::CaseSensitive))
            path += suffix;
        if (path.isEmpty()) {
            if (!st.cancel_key.isEmpty() && !st.cancel_silent)
                message(st.cancel_warning ? 1 : 0, st.cancel_title_en, st.cancel_title_fa.isEmpty() ? st.cancel_title_en : st.cancel_title_fa,
                        t(st.cancel_key));
            return;
        }
        std::optional<QString> error;
        if (csv) error = write_csv(path, sheets.front().headers, sheets.front().rows);
        else error = write_workbook(path, sheets);
        if (error) {
            save_error_box(fill(t(st.error_key), embedded(t(st.error_key), *error)));
            return;
        }
        // The path keeps its left-to-right order inside a Persian text.
        const QString written = fill(t(st.success_key), embedded(t(st.success_key), path));
        if (st.success_title_en.isEmpty()) success_box(written);
        else message(0, st.success_title_en, st.success_title_fa.isEmpty() ? st.success_title_en : st.success_title_fa,
                     written);
        if (config.save_check_caption && save_button) {
            // The timer belongs to the window: closing it during the tick drops the restore.
            save_caption_marked_ = true;
            update_ui_texts();
            if (!config.save_check_style.isEmpty()) save_button->setStyleSheet(config.save_check_style);
            QTimer::singleShot(3000, this, [this] { restore_save_caption(); });
        }
    } catch (const std::exception& e) {
        save_error_box(fill(t(st.error_key), QString::fromStdString(e.what())));
    }
}

void CalculatorWindow::save_error_box(const QString& text)
{
    if (save_.error_title_en.isEmpty()) error_box(text);
    else message(2, save_.error_title_en, save_.error_title_fa.isEmpty() ? save_.error_title_en : save_.error_title_fa, text);
}

void CalculatorWindow::restore_save_caption()
{
    save_caption_marked_ = false;
    if (save_button) {
        save_button->setText(t(held_values() ? "save_button" : "save_excel_button"));
        if (!config.save_check_style.isEmpty()) save_button->setStyleSheet(QString());
    }
}

// ------------------------------------------------------------------ boxes

void CalculatorWindow::message(int kind, const QString& en, const QString& fa, const QString& text)
{
    static const BoxKind kinds[] = {BoxKind::Information, BoxKind::Warning, BoxKind::Critical};
    show_message(this, kinds[kind], pick(language, en, fa), text);
}

void CalculatorWindow::error_box(const QString& text) { message(2, "Error", "خطا", text); }
void CalculatorWindow::info_box(const QString& text) { message(0, "Information", "اطلاعات", text); }
void CalculatorWindow::warning_box(const QString& text) { message(1, "Warning", "هشدار", text); }
void CalculatorWindow::success_box(const QString& text) { message(0, "Success", "موفقیت", text); }

// ----------------------------------------------------------------- pictures

QString CalculatorWindow::picture_path(const QString& name) const
{
    return QDir(unit_folder(config.folder_path)).absoluteFilePath("Guide-Pic/" + name);
}

void CalculatorWindow::update_guide_image()
{
    if (config.loader == PictureLoader::None) return;
    for (int i = 0; i < guide_images.size(); ++i) {
        const QString name = frame_picture_name(i);
        if (!name.isEmpty()) load_picture_into(guide_images[i], name);
    }
}

void CalculatorWindow::load_picture(const QString& file_name)
{
    if (guide_image) load_picture_into(guide_image, file_name);
}

void CalculatorWindow::load_picture_into(QLabel* frame, const QString& file_name)
{
    const QString path = picture_path(file_name);
    GuidePictureTexts messages;
    messages.not_found = t("error_image_not_found");
    messages.invalid = t("error_image");
    if (texts.has(language, "image_not_found_text")) messages.frame_text = t("image_not_found_text");
    show_guide_picture(
        frame, path, config.loader, config.loader_size, messages,
        [this](const QString& text) { error_box(text); });
}

// ------------------------------------------------------------------- style

QString light_style(const QString& background)
{
    // The button look holds inside the window's own content only: the bar
    // the launcher puts above it keeps the theme's button rules and takes
    // only the window's background.
    //
    // Texts are readable (at least 4.5 : 1) on what stands behind them: the
    // accent under white text is "#047857" (the lighter "#047857" of the
    // house colours gives only 2.5 : 1), and where the window has no
    // background of its own the labels outside its panels, its boxes and its
    // chart windows follow the launcher's theme.
    QString s;
    if (!background.isEmpty()) {
        s += QString("QWidget { background-color: %1; }\n").arg(background);
        s += "QLabel { color: #111827; font-weight: bold; background-color: transparent; }\n"
             "QMessageBox QLabel { color: #111827; }\n"
             "QCheckBox, QRadioButton { color: #111827; }\n"
             "QToolBar QToolButton { color: #111827; }\n";
    } else {
        s += "QFrame#leftPanel QLabel, QFrame#middlePanel QLabel, QFrame#rightPanel QLabel, QScrollArea QLabel "
             "{ color: #111827; font-weight: bold; background-color: transparent; }\n"
             "QLabel { font-weight: bold; background-color: transparent; }\n";
    }
    s += R"(
QMessageBox QPushButton { background-color: #2B6CB0; color: #FFFFFF; font-weight: bold;
    border-radius: 6px; padding: 8px 16px; min-width: 80px; }
QFrame#leftPanel, QFrame#middlePanel, QFrame#rightPanel {
    background-color: #F8FAFC; border: 1px solid #E2E8F0; border-radius: 8px; }
QScrollArea#leftScroll, QScrollArea#leftScroll > QWidget > QWidget { background-color: #F8FAFC; border: none; }
QScrollArea#page_scroll, QScrollArea#page_scroll > QWidget > QWidget#input_page { background-color: transparent; border: none; }
QLineEdit { background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB; border-radius: 6px; padding: 8px; }
QLineEdit:focus { border: 1px solid #047857; background-color: #F8FAFC; }
QLineEdit[refused="true"] { border: 2px solid #DC2626; }
QWidget#central_widget QPushButton { background-color: #047857; color: #FFFFFF; font-weight: bold;
    border-radius: 6px; padding: 10px; }
QWidget#central_widget QPushButton:hover { background-color: #065F46; }
QWidget#central_widget QPushButton:disabled { background-color: #E2E8F0; color: #6B7280; }
QComboBox { background-color: #F8FAFC; color: #111827; border: 1px solid #D1D5DB; border-radius: 5px;
    padding: 5px; min-height: 30px; }
QComboBox:hover { background-color: #E2E8F0; }
QComboBox::drop-down { border: none; }
QComboBox::down-arrow { image: url(:/kelvaron/icons/caret-down.svg); width: 10px; height: 12px; }
QComboBox QAbstractItemView { background-color: #F8FAFC; color: #111827;
    selection-background-color: #047857; selection-color: #FFFFFF; }
QTabWidget::pane { border: none; background-color: #F8FAFC; border-radius: 8px; }
QTabBar::tab { background-color: #C7D2FE; color: #111827; padding: 12px 24px;
    border-top-left-radius: 8px; border-top-right-radius: 8px; margin-right: 2px; }
QTabBar::tab:selected { background-color: #047857; color: #FFFFFF; }
QTabBar::tab:hover:!selected { background-color: #A5B4FC; }
QTableWidget { background-color: #F8FAFC; color: #111827; border: none; border-radius: 6px; }
QTableWidget::item { padding: 10px; }
QHeaderView::section { background-color: #047857; color: #FFFFFF; font-weight: bold; padding: 10px; border: none; }
QTableWidget QScrollBar:vertical, QTableWidget QScrollBar:horizontal { background: #E2E8F0; border-radius: 6px; }
QTableWidget QScrollBar:vertical { width: 12px; }
QTableWidget QScrollBar:horizontal { height: 12px; }
QTableWidget QScrollBar::handle { background: #6B7280; border-radius: 6px; min-height: 20px; min-width: 20px; }
QTableWidget QScrollBar::add-line, QTableWidget QScrollBar::sub-line { width: 0px; height: 0px; }
QLabel#guide_image, QLabel#guide_image_2, QLabel#guide_image_3 { background-color: #FFFFFF;
    border: 1px solid #D1D5DB; border-radius: 6px; }
)";
    return s;
}

QString selector_style(SelectorLook look)
{
    switch (look) {
    case SelectorLook::Frame:
    case SelectorLook::WhiteBorderless:
    case SelectorLook::WhiteBorderlessList: break;
    case SelectorLook::White:
        return "QComboBox { background-color: #FFFFFF; border: 1px solid #D1D5DB; border-radius: 6px; "
               "padding: 8px; }";
    case SelectorLook::WhiteWithList:
        return "QComboBox { background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB; "
               "border-radius: 6px; padding: 8px; }\n"
               "QComboBox:hover { background-color: #E2E8F0; }\n"
               "QComboBox::drop-down { border: none; }\n"
               "QComboBox QAbstractItemView { background-color: #FFFFFF; color: #111827; "
               "selection-background-color: #047857; selection-color: #FFFFFF; }";
    }
    return {};
}

}  // namespace kelvaron::ui
