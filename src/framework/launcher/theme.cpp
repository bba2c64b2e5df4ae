#include "framework/launcher/theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStyle>
#include <QStyleFactory>

#include "framework/resources.h"

namespace kelvaron {

namespace {

// The colours in which the two themes differ.
struct Colours {
    const char* window_bg;
    const char* window_text;
    const char* field_bg;
    const char* field_border;
    const char* field_text;
    const char* scroll_track;
    const char* scroll_handle;
    const char* header_bg;
    const char* header_text;
    const char* header_hover_bg;
    const char* header_hover_text;
    const char* nav_bg;
    const char* nav_border;
    const char* nav_text;
    const char* nav_hover_bg;
    const char* nav_hover_text;
    const char* card_bg;
    const char* card_border;
    const char* card_title;
    const char* page_title;
    const char* box_bg;
    const char* box_text;
    const char* focus_ring;
};

constexpr Colours dark_colours{
    "#1A202C", "#E2E8F0",             // window
    "#2D3748", "#4A5568", "#E2E8F0",  // text fields
    "#2D3748", "#4A5568",             // scroll bar
    "#2D3748", "#A0AEC0", "#4A5568", "#FFFFFF",             // header and bar buttons
    "#2D3748", "#4A5568", "#A0AEC0", "#4A5568", "#FFFFFF",  // navigation buttons
    "#2D3748", "#4A5568",             // card
    "#E2E8F0",                        // card title
    "#FFFFFF",                        // page title
    "#2D3748", "#E2E8F0",             // message boxes
    "#90CDF4",                        // keyboard focus
};

constexpr Colours light_colours{
    "#F8FAFC", "#1A202C",
    "#FFFFFF", "#CBD5E0", "#1A202C",
    "#E2E8F0", "#A0AEC0",
    "#4A5568", "#FFFFFF", "#2D3748", "#FFFFFF",  // header and bar buttons: white on slate, not grey on grey
    "#FFFFFF", "#E2E8F0", "#4A5568", "#F7FAFC", "#1A202C",
    "#FFFFFF", "#E2E8F0",
    "#1A202C",
    "#1A202C",
    "#FFFFFF", "#1A202C",
    "#2B6CB0",
};

// The font family of every widget, in both themes and started by itself.
#define KELVARON_FONT_FAMILY R"(font-family: "Vazirmatn", "Open Sans";)"

// Rules shared by both themes; %{...} stand for the theme's colours.
const char* const style_template = R"(
QWidget {
    )" KELVARON_FONT_FAMILY R"(
    background-color: %{window_bg};
    color: %{window_text};
}
QDialog {
    background-color: %{window_bg};
    color: %{window_text};
}
QLineEdit {
    background-color: %{field_bg};
    border: 1px solid %{field_border};
    border-radius: 8px;
    padding: 10px;
    font-size: 14px;
    font-weight: 500;
    color: %{field_text};
}
QLineEdit:focus {
    border: 1px solid #3182CE;
}
QScrollArea {
    border: none;
    background-color: %{window_bg};
}
QScrollBar:vertical {
    background-color: %{scroll_track};
    width: 12px;
    margin: 0px;
    border-radius: 6px;
}
QScrollBar::handle:vertical {
    background-color: %{scroll_handle};
    border-radius: 6px;
    min-height: 20px;
}
QScrollBar::handle:vertical:hover {
    background-color: #718096;
}
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {
    height: 0px;
    border: none;
    background: none;
}
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {
    background: none;
}
QScrollBar:horizontal {
    background-color: %{scroll_track};
    height: 12px;
    margin: 0px;
    border-radius: 6px;
}
QScrollBar::handle:horizontal {
    background-color: %{scroll_handle};
    border-radius: 6px;
    min-width: 20px;
}
QScrollBar::handle:horizontal:hover {
    background-color: #718096;
}
QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal {
    width: 0px;
    border: none;
    background: none;
}
QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {
    background: none;
}
%{header_rules}QPushButton#navButton {
    background-color: %{nav_bg};
    border: 1px solid %{nav_border};
    color: %{nav_text};
    border-radius: 8px;
    padding: 12px;
    font-size: 14px;
    font-weight: bold;
}
QPushButton#navButton:hover {
    background-color: %{nav_hover_bg};
    color: %{nav_hover_text};
    border: 1px solid #3182CE;
}
QPushButton#navButton:focus {
    border: 2px solid %{focus_ring};
}
QFrame#cardFrame {
    background-color: %{card_bg};
    border: 1px solid %{card_border};
    border-radius: 12px;
}
QFrame#cardFrame:hover {
    border: 1px solid #3182CE;
}
QFrame#cardFrame[keyboardFocus="true"] {
    border: 2px solid %{focus_ring};
}
QLabel#cardTitleLabel {
    font-size: 15px;
    font-weight: 600;
    background-color: transparent;
    color: %{card_title};
}
QLabel#cardIconLabel {
    background-color: transparent;
}
QPushButton#runButton {
    background-color: #3182CE;
    color: white;
    font-weight: bold;
    font-size: 13px;
    border-radius: 8px;
    padding: 8px 16px;
    border: none;
}
QPushButton#runButton:hover {
    background-color: #2B6CB0;
}
QPushButton#runButton:focus {
    border: 2px solid %{focus_ring};
    padding: 6px 14px;
}
QLabel#menuTitle {
    font-size: 28px;
    font-weight: bold;
    color: %{page_title};
}
QDialog QPushButton {
    background-color: %{field_bg};
    color: %{field_text};
    border: 1px solid %{field_border};
    border-radius: 6px;
    padding: 6px 14px;
    min-width: 70px;
}
QDialog QPushButton:hover {
    border: 1px solid #3182CE;
}
QDialog QPushButton:disabled {
    color: #718096;
}
QDialog QAbstractItemView, QDialog QComboBox, QDialog QToolButton {
    background-color: %{field_bg};
    color: %{field_text};
    selection-background-color: #2B6CB0;
    selection-color: #FFFFFF;
}
QDialog QHeaderView::section {
    background-color: %{scroll_track};
    color: %{window_text};
    border: none;
    padding: 4px;
}
QMessageBox {
    background-color: %{box_bg};
    color: %{box_text};
    font-size: 14px;
}
QMessageBox QLabel {
    background-color: %{box_bg};
    color: %{box_text};
    font-size: 14px;
}
QMessageBox QPushButton {
    background-color: #3182CE;
    color: white;
    font-weight: bold;
    font-size: 13px;
    border-radius: 8px;
    padding: 8px 16px;
    border: none;
    min-width: 80px;
}
QMessageBox QPushButton:hover {
    background-color: #2B6CB0;
}
)";

// The header's buttons and the bar's. The bar stands inside a calculator
// window, whose own style sheet outweighs the application's: the bar carries
// these rules in a sheet of its own, so that its buttons keep their colours
// over whatever background the window gives.
const char* const header_template = R"(
QPushButton#headerButton, QWidget#TopBar QPushButton {
    background-color: %{header_bg};
    color: %{header_text};
    border: none;
    border-radius: 8px;
    padding: 8px;
    font-size: 13px;
    font-weight: bold;
    text-align: center;
}
QPushButton#headerButton:hover, QWidget#TopBar QPushButton:hover {
    background-color: %{header_hover_bg};
    color: %{header_hover_text};
}
QPushButton#headerButton:focus, QWidget#TopBar QPushButton:focus {
    border: 2px solid %{focus_ring};
    padding: 6px;
}
)";

QString fill(const Colours& c, const char* templ)
{
    QString s = QString::fromUtf8(templ);
    s.replace(QStringLiteral("%{header_rules}"), QString::fromUtf8(header_template));
    const std::pair<const char*, const char*> values[] = {
        {"window_bg", c.window_bg},       {"window_text", c.window_text},
        {"field_bg", c.field_bg},         {"field_border", c.field_border},
        {"field_text", c.field_text},     {"scroll_track", c.scroll_track},
        {"scroll_handle", c.scroll_handle}, {"header_bg", c.header_bg},
        {"header_text", c.header_text},   {"header_hover_bg", c.header_hover_bg},
        {"header_hover_text", c.header_hover_text}, {"nav_bg", c.nav_bg},
        {"nav_border", c.nav_border},     {"nav_text", c.nav_text},
        {"nav_hover_bg", c.nav_hover_bg}, {"nav_hover_text", c.nav_hover_text},
        {"card_bg", c.card_bg},           {"card_border", c.card_border},
        {"card_title", c.card_title},     {"page_title", c.page_title},
        {"box_bg", c.box_bg},             {"box_text", c.box_text},
        {"focus_ring", c.focus_ring},
    };
    for (const auto& [key, value] : values)
        s.replace(QStringLiteral("%{") + QLatin1String(key) + QLatin1Char('}'), QLatin1String(value));
    return s;
}

}  // namespace

QString theme_name(Theme theme) { return theme == Theme::Dark ? QStringLiteral("dark") : QStringLiteral("light"); }

namespace {

// Whether the system has a face of its own named `family`: a fontconfig
// alias ("Arial" drawn in Liberation Sans) is no such face, as the family
// list names only the faces' own families and the face loaded for the
// name reports the family it really has.
bool system_has_own_face(const QString& family)
{
    if (!QFontDatabase().families().contains(family, Qt::CaseInsensitive)) return false;
    return QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString arial_metric_family() { return QStringLiteral("Arimo"); }

bool register_shipped_faces()
{
    // Once per application object: a second registration would add the
    // faces again and make the font database match among duplicates.
    static const QCoreApplication* registered_for = nullptr;
    static bool registered = false;
    if (registered_for && registered_for == QCoreApplication::instance()) return registered;
    ensure_resources();
    bool ok = true;
    for (const char* file : {":/kelvaron/fonts/Vazirmatn-Regular.ttf", ":/kelvaron/fonts/Vazirmatn-Bold.ttf",
                             ":/kelvaron/fonts/Arimo-Regular.ttf", ":/kelvaron/fonts/Arimo-Bold.ttf",
                             ":/kelvaron/fonts/Arimo-Italic.ttf", ":/kelvaron/fonts/Arimo-BoldItalic.ttf"})
        ok = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 && ok;
    // The windows ask for Arial (and one for Helvetica). Where the system has
    // no such face, the name is taken for the shipped Arimo, whose widths are
    // Arial's, and not for whatever the system puts in its place (another
    // face on each machine, a serif one under Wine): every machine lays the
    // windows out with Arial's widths.
    for (const QString& family : {QStringLiteral("Arial"), QStringLiteral("Helvetica")})
        if (!system_has_own_face(family) && !QFont::substitutes(family).contains(arial_metric_family(), Qt::CaseInsensitive))
            QFont::insertSubstitution(family, arial_metric_family());
    // Vazirmatn has no Greek and few signs (τ, Φ, ≥): they are drawn in
    // Arimo, not in whatever face the system offers first.
    if (!QFont::substitutes(QStringLiteral("Vazirmatn")).contains(arial_metric_family(), Qt::CaseInsensitive))
        QFont::insertSubstitution(QStringLiteral("Vazirmatn"), arial_metric_family());
    registered_for = QCoreApplication::instance();
    registered = ok;
    return ok;
}

void use_shipped_text_engine()
{
#ifdef Q_OS_WIN
    // Windows' own font engine rounds every glyph's advance to whole pixels
    // with its hinting, so the same face lays out wider there than on Linux
    // (a braced designer grew past 1366 px). FreeType, which Qt carries with
    // it, measures the shipped faces alike on every system. A platform the
    // user names keeps its own settings.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

void use_one_widget_style()
{
    // Qt's own Fusion style, which Linux gives by default: Windows' native
    // style and a desktop's theme style have margins of their own.
    if (QApplication::style() && QApplication::style()->objectName().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0)
        return;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
}

bool register_application_fonts()
{
    const bool ok = register_shipped_faces();
    // The application's own font is the style sheets' first family: a widget
    // that lays out its text before the style sheet reaches it (a line edit
    // does so when it is made) then measures it in the face it is drawn in,
    // and the system's font is never loaded. Only the family: a font a
    // window sets keeps its own family where no style sheet gives one.
    if (ok) {
        QFont font = QGuiApplication::font();
        font.setFamily(QStringLiteral("Vazirmatn"));
        QGuiApplication::setFont(font);
    }
    return ok;
}

QString theme_style_sheet(Theme theme)
{
    static const QString dark = fill(dark_colours, style_template);
    static const QString light = fill(light_colours, style_template);
    return theme == Theme::Dark ? dark : light;
}

QString top_bar_style_sheet(Theme theme)
{
    static const QString dark = fill(dark_colours, header_template);
    static const QString light = fill(light_colours, header_template);
    return theme == Theme::Dark ? dark : light;
}

void apply_theme(QApplication& app, Theme theme) { app.setStyleSheet(theme_style_sheet(theme)); }

QString font_style_sheet() { return QStringLiteral("QWidget { " KELVARON_FONT_FAMILY " }"); }

bool use_launcher_fonts(QApplication& app)
{
    const bool ok = register_application_fonts();
    app.setStyleSheet(font_style_sheet());
    return ok;
}

}  // namespace kelvaron
