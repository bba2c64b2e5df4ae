#pragma once
// Who makes Kelvaron, as the launcher's contact dialog shows it.
#include <QString>

namespace kelvaron::contact {

inline constexpr const char* author = "Kelvaron Engineering Team";
inline constexpr const char* degree = "Structural Engineering";
inline constexpr const char* website = "https://kelvaron.example";
inline constexpr const char* telegram = "@kelvaron";
inline constexpr const char* instagram = "@kelvaron.app";

// Title of the dialog.
QString dialog_title();

// The dialog's rich text: the credit, a rule, the website link, the two handles.
QString dialog_html();

}  // namespace kelvaron::contact
