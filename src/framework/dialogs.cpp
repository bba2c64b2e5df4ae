#include "framework/dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>

namespace kelvaron::ui {

namespace {
DialogHandler& handler()
{
    static DialogHandler h;
    return h;
}
}  // namespace

DialogHandler set_dialog_handler(DialogHandler h)
{
    DialogHandler old = handler();
    handler() = std::move(h);
    return old;
}

void show_message(QWidget* parent, BoxKind kind, const QString& title, const QString& text)
{
    if (handler().message) {
        handler().message(MessageRequest{kind, parent, title, text, false});
        return;
    }
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (kind) {
    case BoxKind::Information: icon = QMessageBox::Information; break;
    case BoxKind::Warning: icon = QMessageBox::Warning; break;
    case BoxKind::Critical: icon = QMessageBox::Critical; break;
    case BoxKind::About: icon = QMessageBox::NoIcon; break;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void show_rich_message(QWidget* parent, const QString& title, const QString& html)
{
    if (handler().message) {
        handler().message(MessageRequest{BoxKind::About, parent, title, html, true});
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, html, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Links open in the system's browser through Qt's desktop services, never
    // through a shell; only web addresses are followed.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setOpenExternalLinks(false);
        QObject::connect(label, &QLabel::linkActivated, &box, [](const QString& link) {
            const QUrl url(link, QUrl::StrictMode);
            if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
                QDesktopServices::openUrl(url);
        });
    }
    box.exec();
}

QString get_save_file_name(QWidget* parent, const QString& title, const QString& proposed_path,
                           const QString& filter)
{
    if (handler().save_file) {
        return handler().save_file(SaveFileRequest{parent, title, proposed_path, filter});
    }
    return QFileDialog::getSaveFileName(parent, title, proposed_path, filter);
}

}  // namespace kelvaron::ui
