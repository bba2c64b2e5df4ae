// The calculator window base, the field form: the left panel and its fields, their connections,
// visibility, reading and the marks of refused texts.
#include "framework/window/calculator_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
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
#include "framework/window/selector_box.h"

namespace kelvaron::ui {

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
    // Under each page's scrolling fields: its own buttons, always in view.
    std::vector<QVBoxLayout*> tab_feet;
    if (!l.field_tabs.isEmpty()) {
        field_tabs = new QTabWidget(left_panel);
        field_tabs->setObjectName("field_tabs");
        // Every caption whole: the bar asks for the room of all its tabs
        // rather than scrolling some of them out of view or eliding them.
        field_tabs->setUsesScrollButtons(false);
        field_tabs->setElideMode(Qt::ElideNone);
        for (int i = 0; i < l.field_tabs.size(); ++i) {
            auto* scroll = new FieldScroll;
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
            auto* tab_page = new QWidget;
            tab_page->setObjectName(QString("field_tab_page_%1").arg(i));
            auto* tab_column = new QVBoxLayout(tab_page);
            tab_column->setContentsMargins(0, 0, 0, 0);
            tab_column->setSpacing(0);
            tab_column->addWidget(scroll, 1);
            auto* foot = new QVBoxLayout;
            foot->setContentsMargins(10, 0, 10, 0);
            foot->setSpacing(grid->spacing());
            tab_column->addLayout(foot);
            field_tabs->addTab(tab_page, QString());
            tab_feet.push_back(foot);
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
            if (l.selector_max_width > 0) combo->set_widest(l.selector_max_width);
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
        // A long label wraps where its column has no room for it. It fills
        // its column, so that it breaks its lines at the width its row's
        // height was measured for; its margins leave room for the ink a
        // glyph puts past its advance (a bold bracket at a line's end).
        label->setWordWrap(true);
        label->setContentsMargins(2, 0, 2, 0);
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
            grid->addWidget(label, row, 0);
            grid->addWidget(control, row++, 1, beside);
            break;
        case LabelPlacement::BesideRight:
            grid->addWidget(label, row, 0, Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(control, row++, 1, beside);
            break;
        case LabelPlacement::Above:
            grid->addWidget(label, row++, 0, 1, 2);
            grid->addWidget(control, row++, 0, 1, 2);
            break;
        }
    }
    for (const auto& [key, tab] : tab_buttons_) {
        if (tab_feet.empty()) break;
        const std::size_t i = static_cast<std::size_t>(std::clamp(tab, 0, int(tab_feet.size()) - 1));
        // The first button of a page keeps a gap from the scrolling fields.
        if (tab_feet[i]->isEmpty()) tab_feet[i]->setContentsMargins(10, 8, 10, 10);
        tab_feet[i]->addWidget(buttons[key], 0, Qt::AlignLeft);
    }
    for (std::size_t i = 0; i < tab_grids.size(); ++i) tab_grids[i]->setRowStretch(tab_rows[i], 1);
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
    if (!headers_by_width_.empty()) show_headers_of("table_headers");
    update_visibility();
    update_guide_image();
    show_state_texts();
    update_calculate_button();
}

void CalculatorWindow::fit_left_panel()
{
    // As wide as the fields need, in either language, with room for the bar.
    if (left_scroll_) left_scroll_->setMinimumWidth(left_panel->minimumSizeHint().width() + 14);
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
    show_state_texts();  // texts of the state a selector chooses
    if (config.option_refresh != OptionRefresh::ValidationOnly) update_visibility();
    if (config.option_refresh == OptionRefresh::FieldsAndPicture) update_guide_image();
    update_calculate_button();
}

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

QString CalculatorWindow::field_caption(const QString& field) const
{
    QString caption = texts.has(language, field + "_label") ? t(field + "_label") : field;
    caption = caption.trimmed();
    if (caption.endsWith(':')) caption.chop(1);
    return caption;
}

QString CalculatorWindow::unreadable_text(FieldId field) const
{
    return unreadable_text(fields_[static_cast<std::size_t>(field.index)].name, edit(field)->text());
}

QString CalculatorWindow::unreadable_text(const QString& field, const QString& text) const
{
    const QString caption = field_caption(field);
    if (text.trimmed().isEmpty())
        return tr2(QStringLiteral("“%1” is empty: type a number.").arg(caption),
                   QString::fromUtf8("«%1» خالی است: عددی وارد کنید.").arg(caption));
    return tr2(QStringLiteral("“%1” holds no number (it reads “%2”).").arg(caption, shown_text(text)),
               QString::fromUtf8("«%1» عدد نیست (نوشته شده: «%2»).").arg(caption, shown_text(text)));
}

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
            const QString reason = unreadable_text(f.name, text);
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
    // saying why. An empty field is not marked before anything is typed,
    // except on field tabs, where the field that holds Calculate back may
    // stand on a page out of sight.
    const bool mark_empty = !config.layout.field_tabs.isEmpty();
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const FieldDecl& f = fields_[i];
        if (f.kind != FieldKind::Number) continue;
        QLineEdit* e = entries[f.name];
        QString why;
        const FieldId id{static_cast<int>(i)};
        const bool empty = e->text().trimmed().isEmpty();
        if (input_visible(f.name) && field_needed(f) && (!empty || mark_empty)) {
            if (!in.readable(id)) why = empty ? t("field_empty") : t("field_not_a_number");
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

Inputs CalculatorWindow::calculation_inputs()
{
    calculating_ = true;
    try {
        Inputs in = read_inputs(held_values() && config.empty_reads_zero_at_calculate, true);
        calculating_ = false;
        return in;
    } catch (...) {
        calculating_ = false;
        throw;
    }
}

}  // namespace kelvaron::ui
