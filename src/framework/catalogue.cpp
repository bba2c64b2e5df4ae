#include "framework/catalogue.h"
namespace kelvaron {
QString entry_type_text(EntryType type) { return type == EntryType::Window ? "window" : "program"; }
const CatalogueNode* CatalogueNode::folder(const QString& key) const
{
    for (const auto& f : folders)
        if (f.first == key) return f.second.get();
    return nullptr;
}
const CatalogueNode& folder_structure()
{
    static CatalogueNode root{"root", {}, {}};
    return root;
}
static void walk(const CatalogueNode& n, std::vector<const ProgramEntry*>& out)
{
    for (const auto& f : n.folders) walk(*f.second, out);
    for (const auto& p : n.programs) out.push_back(&p);
}
std::vector<const ProgramEntry*> all_entries(const CatalogueNode& root)
{
    std::vector<const ProgramEntry*> out;
    walk(root, out);
    return out;
}
}  // namespace kelvaron
