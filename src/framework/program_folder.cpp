/*
 * Resolves unit folders against a base folder that can be overridden at run time.
 */
#include "framework/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace kelvaron {

namespace {
QString& override_folder()
{
    static QString f;
    return f;
}
}  // namespace

QString program_folder()
{
    // An empty override counts as none; the executable's directory then needs an existing
    // QCoreApplication.
    if (!override_folder().isEmpty()) return override_folder();
    return QCoreApplication::applicationDirPath();
}

void set_program_folder(const QString& folder) { override_folder() = folder; }

QString unit_folder(const QString& folder_path)
{
    return QDir::cleanPath(program_folder() + "/" + folder_path);
}

}  // namespace kelvaron
