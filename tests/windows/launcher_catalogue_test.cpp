// The built-in catalogue, walked against the table of its folders and entries.
#include <QDir>
#include <QSet>
#include <QtTest>

#include "framework/catalogue.h"
#include "framework/registry.h"

using namespace kelvaron;

namespace {

// Catalogue entries whose windows are still to be built ("file_name in folder").
// A window that gets built leaves this list.
const QStringList kNotYetBuilt = {
};

// Catalogue entries that stay without a window: the suite has no
// buckling-restrained brace designer, so its card reports the missing
// program as the launcher does for any missing unit.
const QStringList kNoWindow = {
    "BRB_Modular_App in Braces/01-BRB\u0640Brace",
};


// One expected folder below the root. The strings are UTF-8 literals and go through
// QString::fromUtf8 before they are compared, so the escaped tatweel (U+0640) in the BRB key
// counts as a real character. The order of the rows is part of the check, because
// folders_follow_the_table pairs them with the walk by index.
struct FolderRow {
    const char* keys;  // keys from the root, joined by "/"
    // Shown name of the folder where it differs from the last key. "Compression/Bast-page80" is
    // named "lacing or batten plates", while "Braces/02-EBF" leaves this null and must be named
    // "02-EBF".
    const char* name;  // nullptr: as the key
    // Both counts cover direct children only. "Connection" has 2 folders and 0 programs, although
    // twelve entries lie further down, seven under Bolt and five under Welded.
    int folders;
    int programs;
};

// Depth-first, each folder followed by its subfolders.
const FolderRow folder_rows[] = {
    {"BasePlate", nullptr, 0, 1},
    {"Braces", nullptr, 4, 0},
    {"Braces/01-BRB\u0640Brace", nullptr, 0, 1},
    {"Braces/02-EBF", nullptr, 0, 1},
    {"Braces/03-CBF-Invert-V-Brace", nullptr, 0, 1},
    {"Braces/04-CBF-V-Brace", nullptr, 0, 1},
    {"Cal-Section Properties", nullptr, 0, 5},
    {"composite section", nullptr, 2, 2},
    {"composite section/ChannelShearConnectorCalculator", nullptr, 0, 1},
    {"composite section/ShearStudCalculations", nullptr, 0, 1},
    {"Compression", nullptr, 2, 4},
    {"Compression/Bast-page80", "lacing or batten plates", 0, 3},
    {"Compression/CompositeSectionICompression", nullptr, 0, 1},
    {"Connection", nullptr, 2, 0},
    {"Connection/Bolt", nullptr, 7, 0},
    {"Connection/Bolt/MultyCode-simple", nullptr, 0, 1},
    {"Connection/Bolt/Shear -Qalebi", nullptr, 0, 1},
    {"Connection/Bolt/Shear-Tension-Etekaei", nullptr, 0, 1},
    {"Connection/Bolt/Shear-Tension-Friction", nullptr, 0, 1},
    {"Connection/Bolt/SpaceChecker", nullptr, 0, 1},
    {"Connection/Bolt/Torsion", nullptr, 0, 1},
    {"Connection/Bolt/TorsionShear", nullptr, 0, 1},
    {"Connection/Welded", nullptr, 0, 5},
    {"Limited State", nullptr, 0, 1},
    {"Mp-Moment", nullptr, 1, 0},
    {"Mp-Moment/10-2-5", "Moment Control :10-2-5", 0, 11},
    {"SeismicChapter", nullptr, 6, 0},
    {"SeismicChapter/continuity plate10-3-3-2-8", nullptr, 0, 1},
    {"SeismicChapter/Lb-Length-10-3-8-2-1", nullptr, 0, 1},
    {"SeismicChapter/Load Combination", nullptr, 0, 1},
    {"SeismicChapter/Moment Frame10-3-3", nullptr, 0, 2},
    {"SeismicChapter/pre qualified connection-10-3-7", nullptr, 4, 0},
    {"SeismicChapter/pre qualified connection-10-3-7/10-3-7-2-RBS", nullptr, 0, 1},
    {"SeismicChapter/pre qualified connection-10-3-7/10-3-7-3 BUEEP-BSEEP", nullptr, 0, 1},
    {"SeismicChapter/pre qualified connection-10-3-7/10-3-7-4 BFP", nullptr, 0, 1},
    {"SeismicChapter/pre qualified connection-10-3-7/10-3-7-6 WUF-W", nullptr, 0, 1},
    {"SeismicChapter/Strong Col-Weak Beam", nullptr, 0, 1},
    {"Shear", nullptr, 0, 6},
    {"Stahl", nullptr, 0, 1},
    {"Tension", nullptr, 0, 1},
    {"Torsion", nullptr, 0, 2},
};

// One expected entry, matched by position with the list from all_entries. The position carries
// meaning beyond this table: two tests single out entries 27 and 54, counted from one, so a row
// added or removed above those places means changing these numbers as well. Subfolders come first,
// so the two entries below "composite section" are 11 and 12, and the folder's own two are 13 and
// 14.
struct EntryRow {
    // The entry's own folder_path, which is not always the keys of the folder listing it: the BFP
    // row has U+200C before "BFP", and the matching key in folder_rows has none.
    const char* folder_path;
    const char* name;
    // Not unique across the table. NominalShearCalcGUI stands in six rows, so a class name alone
    // does not identify a window.
    const char* class_name;
    // Unit name without an extension. It may differ from the class, as with EBFApp in "main", and
    // it is unique only together with the folder: LateralBraceChecker appears under two folders.
    const char* file_name;
};

// Depth-first, a folder's subfolders before its own entries.
const EntryRow entry_rows[] = {
    {"BasePlate", "Base Plate Design/10-2-9-8", "BasePlateDesign", "BasePlateDesign"},
    {"Braces/01-BRB\u0640Brace", "BRB Modular App", "BRBCalcGUI", "BRB_Modular_App"},
    {"Braces/02-EBF", "EBF Design", "EBFApp", "main"},
    {"Braces/03-CBF-Invert-V-Brace", "Inverted V-Brace CBF Design", "CBFCalcGUI", "Inverted_V_CBF_Application20251226"},
    {"Braces/04-CBF-V-Brace", "V-Brace CBF Design", "CBFCalcGUI", "V_CBF_Application20251226"},
    {"Cal-Section Properties", "Box Section Calculator", "BoxSectionCalculator", "BoxSectionCalculator"},
    {"Cal-Section Properties", "Channel Section Properties Calculator ", "ChannelSectionPropertiesCalc_UAP80",
     "ChannelSectionPropertiesCalc_UAP80"},
    {"Cal-Section Properties", "I-section Calculator", "ISectionCalculator", "ISectionCalculator"},
    {"Cal-Section Properties", "Isection Calculator Asymmetric", "ISectionCalculatorAsymmetric",
     "ISectionCalculatorAsymmetric"},
    {"Cal-Section Properties", "Pipe Section Calculator", "PipeSectionCalculator", "PipeSectionCalculator"},
    {"composite section/ChannelShearConnectorCalculator", "Channel Shear Connector Calculator/10-2-8-8",
     "ChannelShearCalculator", "channel_shear_ui"},
    {"composite section/ShearStudCalculations", "ShearStudCalculations/10-2-8-8", "ShearStudCalculatorGUI",
     "ShearStudCalculatorGUI"},
    {"composite section", "Effective Width Calculator for Composite Beams/10-2-8-3-1", "CompositeBeamGUI",
     "composite_beam_ui"},
    {"composite section", "Composite Section Calculator/10-2-8-3-3", "CompositeSectionCalculator",
     "composite_section_calculator"},
    {"Compression/Bast-page80", "Only properties of Batten plates(Parallel)(max(KL/r))",
     "CompositeDoubleIBracedCompression", "CompositeDoubleIBracedCompression"},
    {"Compression/Bast-page80", "Diagonal Brace or Lacing Plates Design", "DiagonalBraceDesign", "DiagonalBraceDesign"},
    {"Compression/Bast-page80", "Batten plate(Parallel Brace) Design", "ParallelBraceDesign", "ParallelBraceDesign"},
    {"Compression/CompositeSectionICompression", "Composite Double Icompression/10-2-4-6",
     "CompositeDoubleICompression", "CompositeDoubleICompression"},
    {"Compression", "Compressive Strength Calc 10 2 4 3", "CompressiveStrengthCalc", "CompressiveStrengthCalc_10_2_4_3"},
    {"Compression", "Section Slenderness Compression/ Table (10-2-2-1 & 10-2-2-2)", "SectionSlendernessApp",
     "SectionSlendernessApp"},
    {"Compression", "Single Angle Compressive Strength Calc 10-2-4-5", "SingleAngleCompressiveStrengthCalc",
     "SingleAngleCompressiveStrengthCalc"},
    {"Compression", "Torsional Buckling Compression Calc 10-2-4-4", "TorsionalBucklingCalc", "TorsionalBucklingCalc"},
    {"Connection/Bolt/MultyCode-simple", "Bolt Connection comperhensive", "BoltConnectionAnalyzer",
     "BoltConnectionAnalyzer"},
    {"Connection/Bolt/Shear -Qalebi", "Block Shear Rupture/ 10-2-9-4-3", "BlockShearCalculator", "BlockShearGUI"},
    {"Connection/Bolt/Shear-Tension-Etekaei", "Shear Tension Calculator", "ShearTensionCalculator",
     "ShearTensionCalculator"},
    {"Connection/Bolt/Shear-Tension-Friction", "Tension Shear", "TensionShear", "TensionShear"},
    {"Connection/Bolt/SpaceChecker", "Bolt Hole Spacing Checker/10-2-9-3", "BoltHoleSpacingChecker",
     "BoltHoleSpacingChecker"},
    {"Connection/Bolt/Torsion", "Torsion", "Torsion", "Torsion"},
    {"Connection/Bolt/TorsionShear", "Torsion Shear", "TorsionShear", "TorsionShear"},
    {"Connection/Welded", "Fillet Weld Calculator-Simple Model/Eq-10-2-9-5 ", "FilletWeldCalculator",
     "FilletWeldCalculator"},
    {"Connection/Welded", "Weld Parallel Shear Torsion Calculator", "WeldParallelShearTorsionCalculator",
     "WeldParallelShearTorsionCalculator"},
    {"Connection/Welded", "Weld Shear Bending Stress Calculator", "WeldShearBendingStressCalculator",
     "WeldShearBendingStressCalculator"},
    {"Connection/Welded", "Weld Shear Torsion Stress Calculator", "WeldShearTorsionStressCalculator",
     "WeldShearTorsionStressCalculator"},
    {"Connection/Welded", "Weld Tension Bending Stress Calculator", "WeldTensionBendingStressCalculator",
     "WeldTensionBendingStressCalculator"},
    {"Limited State", "ferequence and deflection check", "BeamAnalysisGUI", "BeamAnalysisGUI"},
    {"Mp-Moment/10-2-5", "Beam Analysis Gui", "BeamAnalysisGUI", "BeamAnalysisGUI"},
    {"Mp-Moment/10-2-5", "Nominal Moment Calc 10-2-5-11 Solid Section", "NominalMomentCalcSolidSection",
     "NominalMomentCalc_10_2_5_11_SolidSection"},
    {"Mp-Moment/10-2-5", "Nominal Moment Calc 10-2-5-4 Asymmetric I", "NominalMomentCalcAsymmetricI",
     "NominalMomentCalc_10_2_5_4_AsymmetricI"},
    {"Mp-Moment/10-2-5", "Nominal Moment Calc 10-2-5-5 Asymmetric I", "NominalMomentCalcAsymmetricI",
     "NominalMomentCalc_10_2_5_5_AsymmetricI"},
    {"Mp-Moment/10-2-5", "Nominal Moment Calc 10-2-5-6 Iand Channel", "NominalMomentCalc",
     "NominalMomentCalc_10_2_5_6_IandChannel_Farsi_IndependentChannel"},
    {"Mp-Moment/10-2-5", "Nominal Moment Calc 10-2-5-7 Box Hss", "NominalMomentCalcBoxHSS",
     "NominalMomentCalc_10_2_5_7_BoxHSS"},
    {"Mp-Moment/10-2-5", "Nominal Moment Calc 10-2-5-8 Circular Hss", "NominalMomentCalcCircularHSS",
     "NominalMomentCalc_10_2_5_8_CircularHSS"},
    {"Mp-Moment/10-2-5", "Nominal Moment Calc 10-2-5-9 Tee Double Angle", "NominalMomentCalcTeeDoubleAngle",
     "NominalMomentCalc_10_2_5_9_TeeDoubleAngle"},
    {"Mp-Moment/10-2-5", "Plastic Moment Calc 10-2-5-2", "PlasticMomentCalcApp", "PlasticMomentCalc_10_2_5_2"},
    {"Mp-Moment/10-2-5", "Plastic Moment Calc 10-2-5-3 Custom I", "PlasticMomentCalcCustomI",
     "PlasticMomentCalc_10_2_5_3_CustomI"},
    {"Mp-Moment/10-2-5", "Section Slenderness Moment/Table 10-2-2-3 & 10-2-2-4", "SectionSlendernessMoment",
     "SectionSlendernessAppMoment"},
    {"SeismicChapter/continuity plate10-3-3-2-8", "Continuity Plate ", "ContinuityPlateApp", "ContinuityPlateApp"},
    {"SeismicChapter/Lb-Length-10-3-8-2-1", "Lateral Brace Checker", "LateralBraceChecker", "LateralBraceChecker"},
    {"SeismicChapter/Load Combination", "Load Combination", "LoadCombination", "LoadCombination"},
    {"SeismicChapter/Moment Frame10-3-3", "Lateral Brace Checker", "LateralBraceChecker", "LateralBraceChecker"},
    {"SeismicChapter/Moment Frame10-3-3", "Seismic Beam Calculator", "SeismicBeamCalculatorGUI",
     "SeismicBeamCalculator"},
    {"SeismicChapter/pre qualified connection-10-3-7/10-3-7-2-RBS", "Rbscalculator", "RBSCalculator", "RBSCalculator"},
    {"SeismicChapter/pre qualified connection-10-3-7/10-3-7-3 BUEEP-BSEEP", "10-3-7-3 BUEEP-BSEEP", "EndPlateGui",
     "endplate_gui"},
    {"SeismicChapter/pre qualified connection-10-3-7/10-3-7-4 \u200cBFP", "Bfp Connection", "BFPConnectionGui",
     "bfp_connection_gui"},
    {"SeismicChapter/pre qualified connection-10-3-7/10-3-7-6 WUF-W", "WUF-W Connection Calculator",
     "WUFConnectionCalculator", "WUFConnectionCalculator"},
    {"SeismicChapter/Strong Col-Weak Beam", "Weak Beam Strong Column", "WeakBeamStrongColumnGUI",
     "WeakBeamStrongColumnGUI"},
    {"Shear", "Nominal Shear Calc 10-2-6-2-1 Iand Channel", "NominalShearCalcGUI",
     "NominalShearCalc_10_2_6_2_1_IandChannel"},
    {"Shear", "Nominal Shear Calc 10-2-6-2-2 Iand Channel", "NominalShearCalcGUI",
     "NominalShearCalc_10_2_6_2_2_IandChannel"},
    {"Shear", "Nominal Shear Calc 10-2-6-3 Tee And Angle", "NominalShearCalcGUI", "NominalShearCalc_10_2_6_3_TeeAndAngle"},
    {"Shear", "Nominal Shear Calc 10-2-6-4 HSS and Others", "NominalShearCalcGUI",
     "NominalShearCalc_10_2_6_4_HSSandOthers"},
    {"Shear", "Nominal Shear Calc 10-2-6-5 Hollow Circular", "NominalShearCalcGUI",
     "NominalShearCalc_10_2_6_5_HollowCircular"},
    {"Shear", "Nominal Shear Calc 10-2-6-6 Weak Axis", "NominalShearCalcGUI", "NominalShearCalc_10_2_6_6_WeakAxis"},
    {"Stahl", "Channel Calculator", "ChannelCalculator", "ChannelCalculator"},
    {"Tension", "Steel Tension Path Analysis Ga/10-2-2-5", "SteelTensionPathAnalysis_GA", "SteelTensionPathAnalysis_GA"},
    {"Torsion", "Torsion Calc 10 2 7 4 Circular Hollow", "TorsionCalcGUI", "TorsionCalc_10_2_7_4_CircularHollow"},
    {"Torsion", "Torsion Calc Sections", "TorsionCalcGUI", "TorsionCalc_Sections"},
};

// A folder met on the walk, with the path of keys that led to it. The node pointer is borrowed
// from the tree, which has to outlive the list.
struct WalkedFolder {
    QString keys;
    const CatalogueNode* node;
};

// Appends the folders below `node` to `out`, parent before children, which is the order of
// folder_rows. The start node itself is not appended, so the root has no row and gets a test of
// its own.
void walk_folders(const CatalogueNode& node, const QString& prefix, QVector<WalkedFolder>& out)
{
    for (const auto& [key, child] : node.folders) {
        // An empty prefix means the parent is the root, and no slash is put in front:
        // "Connection", then "Connection/Bolt", then "Connection/Bolt/Torsion". The path is built
        // from the keys of the map, not from the names of the nodes, since the two differ for some
        // folders.
        const QString keys = prefix.isEmpty() ? key : prefix + "/" + key;
        out.append({keys, child.get()});
        walk_folders(*child, keys, out);
    }
}

// The keys leading to the folder that lists `entry`.
QString listing_folder_keys(const CatalogueNode& node, const ProgramEntry* entry, const QString& prefix = QString())
{
    // Entries are told apart by address, not by content, so `entry` must point into the same tree
    // that is searched. The loop variable has to stay a reference; the address of a copy would
    // never match.
    for (const auto& p : node.programs)
        if (&p == entry) return prefix;
    // The folder's own programs have been ruled out by now, so the search goes down one child at a
    // time, extending the prefix by the same rule as walk_folders. The results can therefore be
    // compared with keys spelled as in folder_rows.
    for (const auto& [key, child] : node.folders) {
        const QString found = listing_folder_keys(*child, entry, prefix.isEmpty() ? key : prefix + "/" + key);
        // A null string means "not in this branch", and the search moves on to the next child. A
        // hit below the root carries at least one key and so is never null. An entry listed
        // directly in the root would give back the null default prefix and look like a miss; the
        // root is required to hold no programs.
        if (!found.isNull()) return found;
    }
    return QString();
}

}  // namespace

class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void root_holds_thirteen_folders_and_no_programs()
    {
        const CatalogueNode& root = folder_structure();
        QCOMPARE(root.name, QString("root"));
        // The cast gives both sides the same type, which QCOMPARE asks for. Thirteen is the number
        // of rows in folder_rows whose keys contain no slash, so a new top-level folder changes
        // this number and the table.
        QCOMPARE(int(root.folders.size()), 13);
        QVERIFY(root.programs.empty());
    }

    void folders_follow_the_table()
    {
        QVector<WalkedFolder> walked;
        walk_folders(folder_structure(), QString(), walked);
        // Must come before the loop: a failed QCOMPARE returns from the test, so the index below
        // cannot run past the end of folder_rows.
        QCOMPARE(walked.size(), int(std::size(folder_rows)));
        for (int i = 0; i < walked.size(); ++i) {
            const FolderRow& row = folder_rows[i];
            const QString keys = QString::fromUtf8(row.keys);
            // The section at -1 is the text after the last slash, or the whole string when there
            // is none: "Connection/Bolt" gives "Bolt", and "Shear" stays "Shear".
            const QString expected_name = row.name ? QString::fromUtf8(row.name) : keys.section('/', -1);
            // Keys are checked first, with the position and the path found in the message. A
            // missing or misplaced folder then shows up here, before its name or counts are
            // compared with the wrong row.
            QVERIFY2(walked[i].keys == keys, qPrintable(QString("folder %1: %2").arg(i).arg(walked[i].keys)));
            QCOMPARE(walked[i].node->name, expected_name);
            QCOMPARE(int(walked[i].node->folders.size()), row.folders);
            QCOMPARE(int(walked[i].node->programs.size()), row.programs);
        }
    }

    void entries_follow_the_table()
    {
        const auto entries = all_entries(folder_structure());
        // Guards the index into entry_rows in the same way as the folder count does. The program
        // counts in folder_rows add up to the same 66 entries, so a new entry needs a row here and
        // a higher count in its folder's row.
        QCOMPARE(int(entries.size()), int(std::size(entry_rows)));
        for (int i = 0; i < int(entries.size()); ++i) {
            const ProgramEntry& e = *entries[i];
            const EntryRow& row = entry_rows[i];
            // Counted from one, as in the tests that name entries 27 and 54. The byte array is a
            // named variable so that the pointers from constData() stay valid through the checks
            // below.
            const QByteArray where = QByteArray("entry ") + QByteArray::number(i + 1);
            QVERIFY2(e.name == QString::fromUtf8(row.name), where.constData());
            QVERIFY2(e.folder_path == QString::fromUtf8(row.folder_path), where.constData());
            QVERIFY2(e.class_name == QString::fromUtf8(row.class_name), where.constData());
            QVERIFY2(e.file_name == QString::fromUtf8(row.file_name), where.constData());
            QVERIFY2(e.type == EntryType::Window, where.constData());
        }
    }

    void dotted_paths_follow_the_folder_but_for_two_entries()
    {
        const auto entries = all_entries(folder_structure());
        for (int i = 0; i < int(entries.size()); ++i) {
            const ProgramEntry& e = *entries[i];
            // The general rule: slashes become dots and the unit follows. "Braces/02-EBF" with
            // "main" gives "Braces.02-EBF.main". The folder path is copied first because replace()
            // changes the string it is called on.
            QString expected = QString(e.folder_path).replace('/', '.') + "." + e.file_name;
            // By the rule this would be "Connection.Bolt.SpaceChecker.BoltHoleSpacingChecker"; the
            // catalogue has SimpleMode in place of the folder's key.
            if (i + 1 == 27) expected = "Connection.Bolt.SimpleMode.BoltHoleSpacingChecker";
            // Here the last folder key and the unit run together: "BFP" and its dot are absent,
            // and a blank stands before the unit name.
            if (i + 1 == 54) expected = "SeismicChapter.pre qualified connection-10-3-7.10-3-7-4 bfp_connection_gui";
            QVERIFY2(e.path == expected, qPrintable(QString("entry %1: %2").arg(i + 1).arg(e.path)));
        }
        // Index 53 is entry 54. Its folder_path contains the zero-width non-joiner U+200C, and its
        // dotted path must not. The character is invisible when printed, so it is tested by code
        // point.
        QVERIFY(!entries[53]->path.contains(QChar(0x200C)));
    }

    void folder_paths_are_the_keys_but_for_the_bfp_folder()
    {
        const CatalogueNode& root = folder_structure();
        const auto entries = all_entries(root);
        for (int i = 0; i < int(entries.size()); ++i) {
            // The keys come from where the entry hangs in the tree, independently of the
            // folder_path stored in it. The search starts from the same `root` that `entries` was
            // taken from, as the comparison by address requires.
            const QString keys = listing_folder_keys(root, entries[i]);
            if (i + 1 == 54) {
                QCOMPARE(keys, QString("SeismicChapter/pre qualified connection-10-3-7/10-3-7-4 BFP"));
                QCOMPARE(entries[i]->folder_path,
                         QString("SeismicChapter/pre qualified connection-10-3-7/10-3-7-4 \u200cBFP"));
                // The key and the folder path look alike on screen. The count pins the difference
                // to a single U+200C, so a second one slipping in would be noticed.
                QCOMPARE(entries[i]->folder_path.count(QChar(0x200C)), 1);
            } else {
                QVERIFY2(entries[i]->folder_path == keys, qPrintable(QString("entry %1").arg(i + 1)));
            }
        }
        // The tatweel stands in the key and in everything built from it.
        const CatalogueNode* brb = root.folder("Braces")->folder("01-BRB\u0640Brace");
        // Stops the test before the pointer is used if the lookup with the tatweel finds nothing.
        // The last check is the counterpart: the same key without the tatweel must find no folder,
        // so lookups may not normalise it away.
        QVERIFY(brb);
        QCOMPARE(brb->programs.front().folder_path, QString("Braces/01-BRB\u0640Brace"));
        QVERIFY(!root.folder("Braces")->folder("01-BRBBrace"));
    }

    void exactly_three_names_end_in_a_blank()
    {
        QStringList trailing;
        for (const ProgramEntry* e : all_entries(folder_structure()))
            if (e->name.endsWith(' ')) trailing << e->name;
        // The blanks belong to the names, and trimming them would fail here and in
        // entries_follow_the_table. The list is compared in catalogue order, as entries 7, 30 and
        // 47.
        QCOMPARE(trailing, QStringList({"Channel Section Properties Calculator ",
                                        "Fillet Weld Calculator-Simple Model/Eq-10-2-9-5 ", "Continuity Plate "}));
    }

    void equal_class_names_stand_in_different_units()
    {
        // Collects the distinct folder-and-file pairs for each class. Both parts are needed: the
        // two BeamAnalysisGUI entries share a file name and differ in folder, while the two
        // NominalMomentCalcAsymmetricI entries share a folder and differ in file. Since a set
        // drops duplicates, a size of 2 shows two separate units; an absent class would give an
        // empty set and fail.
        QHash<QString, QSet<QString>> units_by_class;
        for (const ProgramEntry* e : all_entries(folder_structure()))
            units_by_class[e->class_name].insert(e->folder_path + "/" + e->file_name);
        QCOMPARE(units_by_class.value("NominalShearCalcGUI").size(), 6);
        for (const char* c : {"BeamAnalysisGUI", "NominalMomentCalcAsymmetricI", "LateralBraceChecker",
                              "TorsionCalcGUI", "CBFCalcGUI"})
            QCOMPARE(units_by_class.value(c).size(), 2);
    }

    void the_build_lays_out_one_folder_per_folder_path()
    {
        // The macro must expand to a plain string literal for QStringLiteral to accept it. The
        // folder paths are then looked up relative to this directory. A wrong directory already
        // fails in the loop, so the last check, that the spelling without U+200C is absent, does
        // not pass merely because nothing is there.
        const QDir program(QStringLiteral(KELVARON_TEST_PROGRAM_DIR));
        for (const ProgramEntry* e : all_entries(folder_structure()))
            QVERIFY2(program.exists(e->folder_path), qPrintable(e->folder_path));
        // Only the spelling with U+200C exists for the BFP unit.
        QVERIFY(!program.exists("SeismicChapter/pre qualified connection-10-3-7/10-3-7-4 BFP"));
    }

    // The launcher finds a window only under its catalogue key, so a
    // registration whose folder, unit or class differs from the catalogue is
    // a card that opens nothing. Every registered window is a catalogue entry
    // or one of the windows that run only by themselves; every catalogue
    // entry is registered or still in the list of windows to be built.
    void registered_windows_are_catalogue_entries_and_the_reverse()
    {
        // Each key reads folder, unit, class, whereas EntryRow puts the class before the file. A
        // line here only permits a registration and does not demand one. The folder alone does not
        // decide: the RBS folder holds RBSGui, listed here, and RBSCalculator, which is a
        // catalogue entry.
        const QList<UnitKey> standalone = {{"Stahl", "ProfileCalculator", "ProfileCalculator"},
                                           {"SeismicChapter/Panel Zone-10-2-9-10-6", "PanelZoneCalc", "PanelZoneCalc"},
                                           {"SeismicChapter/pre qualified connection-10-3-7/10-3-7-2-RBS", "rbs_gui",
                                            "RBSGui"},
                                           {"Connection/Bolt/SpaceChecker/BoltConnectionAnalyzer", "ui",
                                            "BoltConnectionAnalyzer"},
                                           {"Connection/Bolt/MultyCode-simple", "PlateStrengthChecker",
                                            "PlateStrengthChecker"},
                                           {"SeismicChapter/Brace/CBF", "main", "ChevronBraceApp"},
                                           {"SeismicChapter/Brace/CBF", "load_combination_module",
                                            "LoadCombinationModule"},
                                           {"Shear", "MenuShearGUI", "MenuShearGUI"},
                                           {"Torsion", "main_menu", "TorsionMainMenu"}};
        const auto entries = all_entries(folder_structure());
        // The one place where an entry becomes a registry key. Both directions of the check use
        // it, so they compare the same three parts.
        auto key_of = [](const ProgramEntry* e) { return UnitKey{e->folder_path, e->file_name, e->class_name}; };
        for (const UnitKey& k : registered_windows()) {
            bool known = standalone.contains(k);
            // All three parts have to match one and the same entry; the right class in the right
            // folder but under another unit name still counts as unknown.
            for (const ProgramEntry* e : entries) known = known || key_of(e) == k;
            QVERIFY2(known, qPrintable("registered but no catalogue entry: " + k.folder_path + " / " + k.file_name +
                                       " / " + k.class_name));
        }
        for (const ProgramEntry* e : entries) {
            // Only window entries need a registration. entries_follow_the_table expects that type
            // throughout, so nothing in the present table is passed over.
            if (e->type != EntryType::Window) continue;
            const bool built = has_window(key_of(e));
            // Must be spelled exactly like the strings in the two lists at the top, including the
            // tatweel in the BRB folder, or a listed entry is not recognised.
            const QString unit = e->file_name + " in " + e->folder_path;
            const bool to_build = kNotYetBuilt.contains(unit) || kNoWindow.contains(unit);
            // Exactly one of the two must hold. The BRB entry passes by having no window and being
            // listed; an entry that is both registered and listed fails, so the lists cannot go
            // stale. With one name listed in all, the other 65 entries each need a registered
            // window.
            QVERIFY2(built != to_build, qPrintable((built ? "built but still listed as to be built: "
                                                          : "neither registered nor listed as to be built: ") +
                                                   e->file_name + " in " + e->folder_path));
        }
    }
};

// Runs the tests under a QCoreApplication, without a display. The tests may therefore ask which
// windows are registered but must not create one.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "launcher_catalogue_test.moc"
