/*
 * Gives a widget, and through Qt's inheritance its children, one fixed light appearance made of a
 * style sheet, a palette and a default font. apply() puts the three on the widget; the other two
 * functions only build values and keep no state between calls. In Qt a style sheet rule wins over
 * the palette and the font, so those two show only where no rule decides. Several colours are
 * written out both in the sheet and in the palette, so a changed shade has to be changed in both
 * places.
 */
#include "calculators/braced/chevron/chevron_look.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace kelvaron::calc::braced::chevron::look {

// Header letters are dark on the light blue: white on it reads 2.0 : 1.
//
// The sheet is complete for every kind of widget the designer and its windows
// show (the copy, filter and load-combination windows, message boxes and
// input dialogs are its children), colours, borders and paddings alike: the
// launcher's dark or light style sheet, set on the whole application, only
// fills what a window's own sheet leaves out, so the designer looks the same
// under both. The launcher's bar above it keeps its own button rules.
QString style_sheet()
{
    // Type selectors such as QWidget and QLabel weigh the same and QWidget also matches its
    // subclasses, so the general rule must stay first for the later ones to override it. A
    // property test weighs as much as a state like :hover, which is why the floor buttons repeat
    // :hover and :disabled: without their own :disabled rule, the later floor-button green would
    // win over the grey of a disabled button. The property name in the selectors must stay equal
    // to kFloorButton. Qt matches it when the widget is polished, so setting it afterwards needs a
    // new polish to show.
    return QStringLiteral(
        "QWidget { background-color: #F8FAFC; color: #111827; }"
        "QMainWindow, QDialog, QWidget#chevron_page, QFrame, QScrollArea, QGroupBox { background-color: #F8FAFC; }"
        "QScrollArea { border: none; }"
        "QGroupBox { color: #111827; }"
        "QMessageBox, QMessageBox QLabel { background-color: #F8FAFC; color: #111827; }"
        "QMessageBox QPushButton { min-width: 80px; }"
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
        "  font-size: 11pt; font-weight: normal; border: 1px solid #94A3B8; border-radius: 3px; }"
        "QLineEdit { padding: 3px 5px; }"
        "QLineEdit:focus, QPlainTextEdit:focus { border: 1px solid #004D40; }"
        "QLineEdit:disabled { background-color: #E2E8F0; }"
        "QSpinBox { background-color: #FFFFFF; color: #111827; border: 1px solid #94A3B8; padding: 3px; }"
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
        "QHeaderView { background-color: #F8FAFC; font-family: Arial; font-size: 11pt; }"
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

// Gives the active, inactive and disabled groups the same colours, so by the palette a window that
// loses focus or a widget that is disabled keeps its shades; the grey of disabled fields and
// buttons comes from the :disabled rules of the sheet.
QPalette palette()
{
    // Roles not set below, such as Link, stay unset in this palette, and Qt resolves them from the
    // widget's surroundings or the application.
    QPalette p;
    // The text colour serves five roles and the field colour four, so changing one here also moves
    // tooltips, selections and bevels.
    const QColor panel("#F8FAFC"), text("#111827"), field("#FFFFFF");
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, panel);
        p.setColor(g, QPalette::WindowText, text);
        p.setColor(g, QPalette::Base, field);
        p.setColor(g, QPalette::AlternateBase, QColor("#E1F3EB"));
        p.setColor(g, QPalette::Text, text);
        p.setColor(g, QPalette::Button, QColor("#E2E8F0"));
        p.setColor(g, QPalette::ButtonText, text);
        // The selection is pale and its text stays dark; a dark highlight would need a light
        // HighlightedText with it.
        p.setColor(g, QPalette::Highlight, QColor("#C7EEF4"));
        p.setColor(g, QPalette::HighlightedText, text);
        p.setColor(g, QPalette::ToolTipBase, field);
        p.setColor(g, QPalette::ToolTipText, text);
        p.setColor(g, QPalette::PlaceholderText, QColor("#475569"));
        p.setColor(g, QPalette::BrightText, field);
        // From Light to Shadow the shades run from white to dark slate; styles draw raised and
        // sunken edges from them, so this order has to hold or the edges look inverted.
        p.setColor(g, QPalette::Light, field);
        p.setColor(g, QPalette::Midlight, QColor("#E2E8F0"));
        p.setColor(g, QPalette::Mid, QColor("#94A3B8"));
        p.setColor(g, QPalette::Dark, QColor("#64748B"));
        p.setColor(g, QPalette::Shadow, QColor("#334155"));
    }
    return p;
}

void apply(QWidget* widget)
{
    // The widget must not be null. Colours set here reach only what the sheet leaves undrawn.
    widget->setPalette(palette());
    widget->setStyleSheet(style_sheet());
    // The 11 is a point size, equal to the 11pt of the sheet, so widgets without a font rule match
    // those with one; buttons keep the 10pt their own rule names.
    widget->setFont(QFont(QStringLiteral("Arial"), 11));
}

}  // namespace kelvaron::calc::braced::chevron::look
