#include "calculators/braced/chevron/chevron_look.h"

#include <QFont>
#include <QWidget>

namespace kelvaron::calc::braced::chevron::look {

// Header letters are dark on the light blue: white on it reads 2.0 : 1.
QString style_sheet()
{
    return QStringLiteral(
        "QMainWindow, QDialog, QWidget#chevron_page, QFrame, QScrollArea, QGroupBox { background-color: #F8FAFC; }"
        "QLabel { background-color: #F8FAFC; color: #111827; font-family: Arial; font-size: 11pt; }"
        "QTabWidget::pane { background-color: #C7D2FE; border: none; }"
        "QTabBar::tab { background-color: #4FC3F7; color: #000000; padding: 12px; }"
        "QTabBar::tab:selected { background-color: #004D40; color: #FFFFFF; }"
        "QTabBar::tab:hover:!selected { background-color: #4FC3F7; color: #000000; }"
        "QComboBox { background-color: #F8FAFC; color: #111827; selection-background-color: #F8FAFC;"
        "  selection-color: #111827; font-family: Arial; font-size: 11pt; }"
        "QComboBox::drop-down { width: 15px; }"
        "QComboBox::drop-down:hover { background-color: #004D40; }"
        "QComboBox QAbstractItemView { background-color: #F8FAFC; color: #111827;"
        "  selection-background-color: #C7EEF4; selection-color: #111827; }"
        "QLineEdit, QPlainTextEdit, QTextEdit { background-color: #FFFFFF; color: #111827; font-family: Arial;"
        "  font-size: 11pt; }"
        "QLineEdit:disabled { background-color: #E2E8F0; }"
        "QCheckBox { background-color: #F8FAFC; color: #111827; font-family: Arial; font-size: 11pt; }"
        "QPushButton { background-color: #004D40; color: #FFFFFF; font-family: Arial; font-size: 10pt;"
        "  padding: 5px 10px; border: none; border-radius: 3px; }"
        "QPushButton:hover { background-color: #00695C; }"
        "QPushButton:disabled { background-color: #E2E8F0; color: #111827; }"
        "QPushButton[floor_button=\"true\"] { background-color: #00695C; }"
        "QPushButton[floor_button=\"true\"]:hover { background-color: #004D40; }"
        "QPushButton[floor_button=\"true\"]:disabled { background-color: #E2E8F0; color: #111827; }"
        "QTableWidget, QListWidget { background-color: #C7FFF6; alternate-background-color: #E1F3EB;"
        "  color: #111827; font-family: Arial; font-size: 11pt; selection-background-color: #C7EEF4;"
        "  selection-color: #111827; }"
        "QTableWidget::item { background-color: #E1F3EB; }"
        "QTableWidget::item:selected { background-color: #C7EEF4; color: #111827; }"
        "QHeaderView::section { background-color: #4FC3F7; color: #0F172A; font-family: Arial; font-size: 11pt;"
        "  padding: 3px; border: 1px solid #E2E8F0; }"
        "QScrollBar { background: #FFD700; }"
        "QScrollBar::handle { background: #FFD700; border: 1px solid #000000; }"
        "QScrollBar::handle:hover { background: #FFC107; }"
        "QScrollBar:disabled, QScrollBar::handle:disabled { background: #E0E0E0; }"
        "QScrollBar:vertical { width: 14px; } QScrollBar:horizontal { height: 14px; }"
        "QScrollBar::handle:vertical { min-height: 20px; } QScrollBar::handle:horizontal { min-width: 20px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { background: #FFD700; border: 1px solid #000000; }");
}

void apply(QWidget* widget)
{
    widget->setStyleSheet(style_sheet());
    widget->setFont(QFont(QStringLiteral("Arial"), 11));
}

}  // namespace kelvaron::calc::braced::chevron::look
