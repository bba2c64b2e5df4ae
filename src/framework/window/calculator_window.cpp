#include "framework/window/calculator_window.h"

#include <QComboBox>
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
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/common/numbers.h"
#include "framework/dialogs.h"
#include "framework/program_folder.h"
#include "framework/window/guide_picture.h"

namespace kelvaron::ui {

QStringList HeldResult::values() const
{
    QStringList v;
    for (const auto& r : rows) v << (r.cells.size() > 1 ? r.cells[1] : QString());
    return v;
}

CalculatorWindow::CalculatorWindow(WindowConfig c, QWidget* parent)
    : QMainWindow(parent), language(c.start_language), config(std::move(c))
{
}

CalculatorWindow::~CalculatorWindow() = default;

QString CalculatorWindow::num(double value, int decimals)
{
    return QString::fromStdString(format_fixed(value, decimals));
}

void CalculatorWindow::add_input(const QString& name, const QString& default_text)
{
    fields_.push_back(Field{false, name, {}, default_text});
}

void CalculatorWindow::add_option(const QString& name, const QString& items_key)
{
    fields_.push_back(Field{true, name, items_key, {}});
}

QPushButton* CalculatorWindow::add_button(const QString& key)
{
    auto* b = new QPushButton(this);
    b->setObjectName(key);
    buttons.insert(key, b);
    button_keys_ << key;
    return b;
}

bool CalculatorWindow::input_visible(const QString&) const { return true; }

void CalculatorWindow::build()
{
    // Title, geometry and base font.
    setWindowTitle(t("window_title"));
    setGeometry(config.geometry);
    if (config.minimum_size.isValid()) setMinimumSize(config.minimum_size);
    setFont(QFont(config.font_family, config.font_size));

    central_widget = new QWidget(this);
    central_widget->setObjectName("central_widget");
    main_layout = new QVBoxLayout(central_widget);
    main_layout->setContentsMargins(15, 15, 15, 15);
    main_layout->setSpacing(10);
    setCentralWidget(central_widget);

    // Language row.
    language_label = new QLabel(central_widget);
    language_label->setObjectName("language_label");
    language_combo = new QComboBox(central_widget);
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

    // The input page and its three panels.
    auto* panels = new QGridLayout;
    panels->setContentsMargins(15, 15, 15, 15);
    panels->setSpacing(12);
    for (int c = 0; c < config.panel_widths.size(); ++c) panels->setColumnMinimumWidth(c, config.panel_widths[c]);
    if (config.tab_page) {
        tab_widget = new QTabWidget(central_widget);
        tab_widget->setObjectName("tab_widget");
        tab_widget->setFont(QFont(config.font_family, config.tab_font_size));
        input_tab = new QWidget;
        input_tab->setObjectName("input_tab");
        input_tab->setFont(QFont(config.font_family, config.font_size));
        input_tab->setLayout(panels);
        tab_widget->addTab(input_tab, t("tab_inputs"));
        main_layout->addWidget(tab_widget);
    } else {
        main_layout->addLayout(panels);
    }

    left_panel = new QFrame;
    left_panel->setObjectName("leftPanel");
    left_grid = new QGridLayout(left_panel);
    left_grid->setContentsMargins(20, 20, 20, 20);
    left_grid->setSpacing(12);
    left_grid->setColumnMinimumWidth(0, 200);
    left_grid->setColumnMinimumWidth(1, 150);

    int row = 0;
    for (const Field& f : fields_) {
        auto* label = new QLabel(left_panel);
        label->setObjectName(f.name + "_label");
        labels.insert(f.name, label);
        left_grid->addWidget(label, row, 0, Qt::AlignLeft);
        if (f.option) {
            auto* combo = new QComboBox(left_panel);
            combo->setObjectName(f.name + "_combo");
            combo->addItems(texts.list(language, f.items_key));
            combos.insert(f.name, combo);
            left_grid->addWidget(combo, row, 1, Qt::AlignRight);
        } else {
            auto* edit = new QLineEdit(left_panel);
            edit->setObjectName(f.name + "_edit");
            entries.insert(f.name, edit);
            left_grid->addWidget(edit, row, 1, Qt::AlignRight);
        }
        ++row;
    }
    calculate_button = new QPushButton(left_panel);
    calculate_button->setObjectName("calculate_button");
    calculate_button->setEnabled(false);
    const bool held_table = config.results_form == ResultsForm::HeldTable;
    if (config.results_form != ResultsForm::None) {
        save_button = new QPushButton(left_panel);
        save_button->setObjectName(held_table ? "save_excel_button" : "save_button");
        save_button->setEnabled(false);
    }
    for (const QString& k : button_keys_) buttons[k]->setParent(left_panel);
    place_buttons(left_grid, row);
    const int rows_used = left_grid->rowCount();
    for (int r = 0; r < std::max(rows_used, 10); ++r) left_grid->setRowMinimumHeight(r, 40);

    if (config.scroll_left_panel) {
        auto* scroll = new QScrollArea;
        scroll->setObjectName("leftScroll");
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(left_panel);
        panels->addWidget(scroll, 0, 0);
    } else {
        panels->addWidget(left_panel, 0, 0);
    }

    if (config.picture_panel) {
        middle_panel = new QFrame;
        middle_panel->setObjectName("middlePanel");
        middle_layout = new QVBoxLayout(middle_panel);
        middle_layout->setContentsMargins(20, 20, 20, 20);
        guide_image = new QLabel(middle_panel);
        guide_image->setObjectName("guide_image");
        guide_image->setFixedSize(config.picture_frame);
        guide_image->setAlignment(Qt::AlignCenter);
        guide_image->setScaledContents(true);
        middle_layout->addWidget(guide_image, 0, Qt::AlignHCenter);
        middle_layout->addStretch();
        panels->addWidget(middle_panel, 0, 1);
    }

    right_panel = new QFrame;
    right_panel->setObjectName("rightPanel");
    right_layout = new QVBoxLayout(right_panel);
    right_layout->setContentsMargins(20, 20, 20, 20);
    right_layout->setSpacing(12);
    results_label = new QLabel(right_panel);
    results_label->setObjectName("results_label");
    results_table = new QTableWidget(right_panel);
    results_table->setObjectName("results_table");
    const QStringList headers = tl("table_headers");
    results_table->setColumnCount(headers.size());
    results_table->setHorizontalHeaderLabels(headers);
    for (int i = 0; i < config.column_widths.size() && i < headers.size(); ++i)
        results_table->setColumnWidth(i, config.column_widths[i]);
    if (config.table_width > 0) results_table->setFixedWidth(config.table_width);
    results_table->setRowCount(config.initial_rows >= 0 ? config.initial_rows
                                                        : texts.list(language, param_names_key()).size());
    right_layout->addWidget(results_label);
    // The table takes the height of the panel, so its rows show without scrolling.
    results_table->setSizePolicy(config.table_width > 0 ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                                 QSizePolicy::Expanding);
    right_layout->addWidget(results_table, 1);
    right_layout->addStretch(0);
    panels->addWidget(right_panel, 0, config.picture_panel ? 2 : 1);

    // Connections.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        connect(it.value(), &QLineEdit::textChanged, this, [this] { update_calculate_button(); });
    for (auto it = combos.cbegin(); it != combos.cend(); ++it) {
        const QString name = it.key();
        connect(it.value(), QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, name](int index) { option_changed(name, index); });
    }
    connect(language_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { change_language(index); });
    connect(calculate_button, &QPushButton::clicked, this, [this] { calculate_button_pushed(); });
    if (save_button) connect(save_button, &QPushButton::clicked, this, [this] { save_results(); });

    // Texts, default inputs, style.
    update_ui_texts();
    for (const Field& f : fields_)
        if (!f.option && !f.default_text.isEmpty()) entries[f.name]->setText(f.default_text);
    calculate_button->setEnabled(false);
    if (save_button) save_button->setEnabled(false);
    results_table_data = HeldResult{};
    apply_light_style();
    if (config.selector_look != SelectorLook::Frame) {
        // A widget with a style sheet of its own no longer takes the window's font.
        for (QComboBox* combo : combos) {
            combo->setStyleSheet(selector_style(config.selector_look));
            combo->setFont(font());
        }
    }
    if (config.table_look_scroll_bars) {
        if (auto* scroll = findChild<QScrollArea*>("leftScroll")) {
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
            scroll->verticalScrollBar()->setStyleSheet(bar);
            scroll->horizontalScrollBar()->setStyleSheet(bar);
        }
    }

    // Option handlers once, the picture, validation where the window asks for it.
    update_visibility();
    update_guide_image();
    if (config.validate_at_construction) update_calculate_button();

    switch (config.ending) {
    case WindowEnding::ShowMaximized: showMaximized(); break;
    case WindowEnding::ShowNormal: show(); break;
    case WindowEnding::NotShown: break;
    case WindowEnding::MaximizeByTimer:
        QTimer::singleShot(0, this, [this] { showMaximized(); });
        break;
    }
}

void CalculatorWindow::place_buttons(QGridLayout* grid, int row)
{
    grid->addWidget(calculate_button, row++, 1, Qt::AlignRight);
    if (save_button) grid->addWidget(save_button, row++, 1, Qt::AlignRight);
    for (const QString& k : button_keys_) grid->addWidget(buttons[k], row++, 1, Qt::AlignRight);
}

void CalculatorWindow::apply_light_style() { setStyleSheet(light_style(config.background)); }

void CalculatorWindow::update_visibility()
{
    for (const Field& f : fields_) {
        const bool visible = input_visible(f.name);
        labels[f.name]->setVisible(visible);
        if (f.option) combos[f.name]->setVisible(visible);
        else entries[f.name]->setVisible(visible);
    }
    if (config.compact_row_height > 0) compact_hidden_rows();
}

void CalculatorWindow::compact_hidden_rows()
{
    for (int r = 0; r < left_grid->rowCount(); ++r) {
        bool shown = false;
        for (int c = 0; c < left_grid->columnCount() && !shown; ++c) {
            QLayoutItem* item = left_grid->itemAtPosition(r, c);
            shown = item && item->widget() && !item->widget()->isHidden();
        }
        left_grid->setRowMinimumHeight(r, shown ? config.compact_row_height : 0);
    }
}

void CalculatorWindow::option_changed(const QString&, int)
{
    update_visibility();
    update_guide_image();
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
    if (!combos.isEmpty()) {
        update_visibility();
        update_guide_image();
        update_calculate_button();
    }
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

void CalculatorWindow::update_ui_texts()
{
    setWindowTitle(t("window_title"));
    if (tab_widget) tab_widget->setTabText(0, t("tab_inputs"));
    for (const Field& f : fields_) {
        labels[f.name]->setText(t(f.name + "_label"));
        if (f.option) {
            QComboBox* combo = combos[f.name];
            const QSignalBlocker block(combo);
            const int at = combo->currentIndex();
            combo->clear();
            combo->addItems(tl(f.items_key));
            combo->setCurrentIndex(at);
        }
    }
    calculate_button->setText(t("calculate_button"));
    if (save_button) {
        const QString key = config.results_form == ResultsForm::HeldTable ? "save_excel_button" : "save_button";
        save_button->setText((save_caption_marked_ ? QString("✓ ") : QString()) + t(key));
    }
    for (const QString& k : button_keys_) buttons[k]->setText(t(k));
    results_label->setText(t("results_label"));
    results_table->setHorizontalHeaderLabels(tl("table_headers"));
    language_label->setText(t("language_label"));

    if (results_table_data.held) {
        const auto& rows = results_table_data.rows;
        for (int r = 0; r < static_cast<int>(rows.size()) && r < results_table->rowCount(); ++r) {
            if (rows[r].name_key.isEmpty()) continue;
            auto* item = results_table->item(r, 0);
            if (!item) continue;
            item->setText(texts.item(language, rows[r].name_key, rows[r].name_index));
            item->setToolTip(item->text());
        }
    }
}

// --------------------------------------------------------------- validation

Inputs CalculatorWindow::read_inputs(bool empty_as_zero) const
{
    Inputs in;
    for (const Field& f : fields_) {
        if (f.option) continue;
        const QString text = entries[f.name]->text();
        if (!input_visible(f.name) || (empty_as_zero && text.trimmed().isEmpty())) {
            if (empty_as_zero) in.set(f.name, 0.0);
            continue;
        }
        const auto v = read_number(text.toStdString());
        if (!v) {
            const QString shown = text.size() > 40 ? text.left(40) + "…" : text;
            throw CalculationError(QString("could not convert '%1' to a number").arg(shown));
        }
        in.set(f.name, *v);
    }
    return in;
}

void CalculatorWindow::update_calculate_button()
{
    Inputs in;
    bool readable = true;
    for (const Field& f : fields_) {
        if (f.option || !input_visible(f.name)) continue;
        const auto v = read_number(entries[f.name]->text().toStdString());
        if (!v) {
            readable = false;
            break;
        }
        in.set(f.name, *v);
    }
    bool valid = false;
    if (readable) {
        try {
            valid = inputs_valid(in);
        } catch (const std::exception&) {
            valid = false;
        }
    }
    calculate_button->setEnabled(valid);
    if (save_button) save_button->setEnabled(valid && results_table_data.held);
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
    for (const auto& r : rows)
        for (const QString& c : r.cells)
            if (non_finite.match(c).hasMatch())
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
    results_table->setRowCount(1);
    const int columns = results_table->columnCount();
    for (int c = 0; c < columns; ++c) {
        QString text;
        if (c == 0) text = pick(language, "Error", "خطا");
        else if (c == 1) text = message;
        results_table->setItem(0, c, result_item(text));
    }
}

void CalculatorWindow::calculate_button_pushed()
{
    const bool held_values = config.results_form == ResultsForm::HeldValues;
    try {
        const Inputs in = read_inputs(held_values);
        if (!inputs_valid(in)) {
            if (held_values) throw CalculationError(t("error_invalid_input") + rule_suffix(in));
            error_box(t("error_invalid_input"));
            show_error_row(t("error_invalid_input"));
            results_table_data = HeldResult{};
            return;
        }
        std::vector<ResultRow> rows = compute(in);
        for (auto& r : rows) {
            if (!r.name_key.isEmpty()) r.cells.prepend(texts.item(language, r.name_key, r.name_index));
        }
        show_and_hold(std::move(rows));
        if (!held_values) update_calculate_button();
    } catch (const std::exception& e) {
        const QString description = QString::fromStdString(e.what());
        error_box(fill(t("error_calculation"), description));
        show_error_row(description);
        results_table_data = HeldResult{};
    }
    if (held_values) update_calculate_button();
}

// ------------------------------------------------------------------- export

std::vector<Sheet> CalculatorWindow::export_sheets() const
{
    Sheet s;
    const auto& held = results_table_data;
    if (config.results_form == ResultsForm::HeldTable) {
        s.name = config.sheet_name;
        s.headers = held.headers;
        for (const auto& r : held.rows) s.rows.push_back(r.cells);
    } else {
        s.name = "Sheet1";
        s.headers = tl("table_headers");
        for (const auto& r : held.rows) {
            QStringList cells = r.cells;
            if (!r.name_key.isEmpty() && !cells.isEmpty())
                cells[0] = texts.item(language, r.name_key, r.name_index);
            s.rows.push_back(cells);
        }
    }
    return {s};
}

void CalculatorWindow::save_results()
{
    const bool held_table = config.results_form == ResultsForm::HeldTable;
    const bool csv = config.export_kind == ExportKind::Csv;
    if (!results_table_data.held) {
        if (held_table) error_box(t("error_no_data"));
        else if (config.critical_no_results) error_box(t("error_no_results"));
        else warning_box(t("error_no_results"));
        return;
    }
    try {
        const std::vector<Sheet> sheets = export_sheets();
        QString title;
        if (csv || held_table) title = pick(language, "Save Results", "ذخیره نتایج");
        else title = "Save Excel File";
        const QString proposed = (csv || config.default_file_name.isEmpty())
                                     ? QString()
                                     : QDir::current().filePath(config.default_file_name);
        const QString filter = csv ? "CSV Files (*.csv)" : "Excel Files (*.xlsx)";
        const QString path = get_save_file_name(this, title, proposed, filter);
        if (path.isEmpty()) {
            if (csv) return;
            if (held_table) info_box(t("save_cancelled"));
            else message(0, "Info", "اطلاعات", t("error_save_cancel"));
            return;
        }
        std::optional<QString> error;
        if (csv) error = write_csv(path, sheets.front().headers, sheets.front().rows);
        else error = write_workbook(path, sheets);
        if (error) {
            if (held_table || csv) error_box(fill(t("save_error"), *error));
            else error_box(fill(t("error_calculation"), *error));
            return;
        }
        success_box(fill(t(held_table || csv ? "save_success" : "success_save"), path));
        if (config.save_check_caption && save_button) {
            save_caption_marked_ = true;
            update_ui_texts();
            QTimer::singleShot(3000, this, [this] { restore_save_caption(); });
        }
    } catch (const std::exception& e) {
        error_box(fill(t("error_calculation"), QString::fromStdString(e.what())));
    }
}

void CalculatorWindow::restore_save_caption()
{
    save_caption_marked_ = false;
    if (save_button) {
        const QString key = config.results_form == ResultsForm::HeldTable ? "save_excel_button" : "save_button";
        save_button->setText(t(key));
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
    const QString name = picture_name();
    if (name.isEmpty() || config.loader == PictureLoader::None || !guide_image) return;
    load_picture(name);
}

void CalculatorWindow::load_picture(const QString& file_name)
{
    const QString path = picture_path(file_name);
    GuidePictureTexts messages;
    messages.not_found = t("error_image_not_found");
    messages.invalid = t("error_image");
    if (texts.has(language, "image_not_found_text")) messages.frame_text = t("image_not_found_text");
    show_guide_picture(
        guide_image, path, config.loader, config.loader_size, messages,
        [this](const QString& text) { error_box(text); });
}

// ------------------------------------------------------------------- style

QString light_style(const QString& background)
{
    // The button look holds inside the window's own content only: the bar
    // the launcher puts above it keeps the theme's button rules and takes
    // only the window's background.
    QString s;
    if (!background.isEmpty())
        s += QString("QWidget { background-color: %1; }\n").arg(background);
    s += R"(
QLabel { color: #111827; font-weight: bold; background-color: transparent; }
QFrame#leftPanel, QFrame#middlePanel, QFrame#rightPanel {
    background-color: #F8FAFC; border: 1px solid #E2E8F0; border-radius: 8px; }
QScrollArea#leftScroll, QScrollArea#leftScroll > QWidget > QWidget { background-color: #F8FAFC; border: none; }
QLineEdit { background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB; border-radius: 6px; padding: 8px; }
QLineEdit:focus { border: 1px solid #10B981; background-color: #F8FAFC; }
QWidget#central_widget QPushButton { background-color: #10B981; color: #FFFFFF; font-weight: bold;
    border-radius: 6px; padding: 10px; }
QWidget#central_widget QPushButton:hover { background-color: #059669; }
QWidget#central_widget QPushButton:disabled { background-color: #E2E8F0; color: #6B7280; }
QComboBox { background-color: #F8FAFC; color: #111827; border: 1px solid #D1D5DB; border-radius: 5px;
    padding: 5px; min-height: 30px; }
QComboBox:hover { background-color: #E2E8F0; }
QComboBox::drop-down { border: none; }
QComboBox::down-arrow { image: none; width: 10px; height: 10px; }
QComboBox QAbstractItemView { background-color: #F8FAFC; color: #111827;
    selection-background-color: #10B981; selection-color: #FFFFFF; }
QTabWidget::pane { border: none; background-color: #F8FAFC; border-radius: 8px; }
QTabBar::tab { background-color: #C7D2FE; color: #111827; padding: 12px 24px;
    border-top-left-radius: 8px; border-top-right-radius: 8px; margin-right: 2px; }
QTabBar::tab:selected { background-color: #10B981; color: #FFFFFF; }
QTabBar::tab:hover:!selected { background-color: #A5B4FC; }
QTableWidget { background-color: #F8FAFC; color: #111827; border: none; border-radius: 6px; }
QTableWidget::item { padding: 10px; }
QHeaderView::section { background-color: #10B981; color: #FFFFFF; font-weight: bold; padding: 10px; border: none; }
QTableWidget QScrollBar:vertical, QTableWidget QScrollBar:horizontal { background: #E2E8F0; border-radius: 6px; }
QTableWidget QScrollBar:vertical { width: 12px; }
QTableWidget QScrollBar:horizontal { height: 12px; }
QTableWidget QScrollBar::handle { background: #6B7280; border-radius: 6px; min-height: 20px; min-width: 20px; }
QTableWidget QScrollBar::add-line, QTableWidget QScrollBar::sub-line { width: 0px; height: 0px; }
QLabel#guide_image { background-color: #FFFFFF; border: 1px solid #D1D5DB; border-radius: 6px; }
)";
    return s;
}

QString selector_style(SelectorLook look)
{
    switch (look) {
    case SelectorLook::Frame: break;
    case SelectorLook::White:
        return "QComboBox { background-color: #FFFFFF; border: 1px solid #D1D5DB; border-radius: 6px; "
               "padding: 8px; }";
    case SelectorLook::WhiteWithList:
        return "QComboBox { background-color: #FFFFFF; color: #111827; border: 1px solid #D1D5DB; "
               "border-radius: 6px; padding: 8px; }\n"
               "QComboBox:hover { background-color: #E2E8F0; }\n"
               "QComboBox::drop-down { border: none; }\n"
               "QComboBox QAbstractItemView { background-color: #FFFFFF; color: #111827; "
               "selection-background-color: #10B981; selection-color: #FFFFFF; }";
    }
    return {};
}

}  // namespace kelvaron::ui
