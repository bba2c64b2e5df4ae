#pragma once
#include <QString>

namespace kelvaron {

// The folder that holds the launcher and, below it, one folder per catalogue
// folder. It is the launcher's own folder; tests point it at the build's.
QString program_folder();
void set_program_folder(const QString& folder);

// <program folder>/<folder_path>
QString unit_folder(const QString& folder_path);

}  // namespace kelvaron
