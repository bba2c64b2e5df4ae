/*
 * Builds the title and the HTML body of the launcher's contact dialog by joining fixed markup with
 * the header's constants, each of them escaped first.
 */
#include "framework/launcher/contact.h"

namespace kelvaron::contact {

namespace {
// Escapes &, <, > and the double quote, so a value can stand as text and also inside the quoted
// href in dialog_html, where a bare quote would end the attribute early.
QString esc(const char* utf8) { return QString::fromUtf8(utf8).toHtmlEscaped(); }
}  // namespace

QString dialog_title() { return QStringLiteral("ارتباط با ما"); }

QString dialog_html()
{
    QString html;
    html += QStringLiteral("<div align=\"center\" style=\"font-size:14px; line-height:160%;\">");
    html += QStringLiteral("<p align=\"center\"><b>تهیه شده توسط: ") + esc(author) + QStringLiteral("</b><br>") +
            esc(degree) + QStringLiteral("</p>");
    html += QStringLiteral("<hr>");
    html += QStringLiteral("<p align=\"center\" style=\"margin-top:15px;\"><a href=\"") + esc(website) +
            QStringLiteral("\" style=\"color:#3182CE; text-decoration:none;\">") +
            QStringLiteral("وب\u200cسایت: ") + esc(website) + QStringLiteral("</a></p>");
    html += QStringLiteral("<p align=\"center\"><b>") + esc(telegram) + QStringLiteral("</b> :کانال تلگرام</p>");
    html += QStringLiteral("<p align=\"center\"><b>") + esc(instagram) + QStringLiteral("</b> :اینستاگرام</p>");
    html += QStringLiteral("</div>");
    return html;
}

}  // namespace kelvaron::contact
