#pragma once
// The built-in catalogue of calculators: a constant tree of folders and entries.
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace kelvaron {

enum class EntryType { Window, SeparateProgram };

struct ProgramEntry {
    QString name;         // card title and search text, exactly as stored
    QString path;         // dotted unit name, a label only
    QString class_name;   // window class in the entry's unit
    EntryType type = EntryType::Window;
    QString folder_path;  // folder of the unit below the program folder, "/" between levels
    QString file_name;    // unit file name without extension
};

// An entry whose dotted unit path follows its folder: folder_path with "."
// for "/", then "." and the file name.
ProgramEntry program_entry(const QString& name, const QString& folder_path, const QString& file_name,
                           const QString& class_name, EntryType type = EntryType::Window);

// The text the program card's tooltip shows after "Type: ".
QString entry_type_text(EntryType type);

struct CatalogueNode {
    QString name;  // informative only: the launcher shows the key in the parent
    std::vector<std::pair<QString, std::unique_ptr<CatalogueNode>>> folders;  // insertion order
    std::vector<ProgramEntry> programs;

    const CatalogueNode* folder(const QString& key) const;
};

// The root node ("root") of the built-in catalogue.
const CatalogueNode& folder_structure();

// Every entry in depth-first order (a folder's subfolders first, then its own programs).
std::vector<const ProgramEntry*> all_entries(const CatalogueNode& root);

}  // namespace kelvaron
