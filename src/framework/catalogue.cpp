/*
 * Holds the fixed tree of calculator windows and gives read access to it. folder_structure builds
 * the tree once, through Folder handles that add subfolders and entries to a node while tracking
 * the path from the root; program_entry turns such a path and a file name into a dotted unit path.
 * Readers go down one level at a time with CatalogueNode::folder or take a flat list from
 * all_entries. The nodes own their subfolders, so pointers handed out are good only as long as
 * their tree.
 */
#include "framework/catalogue.h"

namespace kelvaron {

// Only the slashes of the folder path become dots; spaces and hyphens stay, and the display name
// plays no part. Folder "Braces/02-EBF" with file "main" gives "Braces.02-EBF.main". An empty
// folder path would leave a leading dot.
ProgramEntry program_entry(const QString& name, const QString& folder_path, const QString& file_name,
                           const QString& class_name, EntryType type)
{
    ProgramEntry e;
    e.name = name;
    e.path = QString(folder_path).replace('/', '.') + "." + file_name;
    e.class_name = class_name;
    e.type = type;
    e.folder_path = folder_path;
    e.file_name = file_name;
    return e;
}

QString entry_type_text(EntryType type)
{
    return type == EntryType::Window ? QStringLiteral("window") : QStringLiteral("program");
}

// Matches the key exactly, not the displayed name, among the direct subfolders only. An unknown
// key gives nullptr, so going down several levels needs a check at each one. The tree keeps
// ownership of the node.
const CatalogueNode* CatalogueNode::folder(const QString& key) const
{
    for (const auto& f : folders)
        if (f.first == key) return f.second.get();
    return nullptr;
}

namespace {

// Builds the tree top-down. Each folder knows the folder_path of its units:
// the keys from the root joined by "/".
class Folder {
public:
    // Holds a reference to the node, not the node itself, so the node must outlive the handle.
    Folder(CatalogueNode& node, QString folder_path) : node_(node), folder_path_(std::move(folder_path)) {}

    // A subfolder under `key`; its node is named after the key unless `name` is given.
    Folder sub(const QString& key, const QString& name = QString())
    {
        // An existing key is not looked for: a second sub() with the same key would append a twin
        // that folder() does not reach. Keep the returned handle to add more to a folder.
        auto child = std::make_unique<CatalogueNode>();
        child->name = name.isEmpty() ? key : name;
        // Taken before the move below empties child. The node is on the heap, so the reference
        // still holds when siblings are added.
        CatalogueNode& ref = *child;
        node_.folders.emplace_back(key, std::move(child));
        // The path grows by the key even when a name is given, and a first-level key starts
        // without a slash.
        return Folder(ref, folder_path_.isEmpty() ? key : folder_path_ + "/" + key);
    }

    // A calculator window of this folder. Its dotted unit path follows the
    // folder path unless `path` says otherwise.
    Folder& window(const QString& name, const QString& class_name, const QString& file_name,
                   const QString& path = QString())
    {
        // Returns the handle for chaining. In top.sub(...).window(...) that handle is a temporary
        // ending with the statement, so the reference must not be kept; the node it filled stays
        // in the tree.
        return window_in(folder_path_, name, class_name, file_name, path);
    }

    // A window whose unit lies in a folder spelled differently from the keys.
    Folder& window_in(const QString& folder_path, const QString& name, const QString& class_name,
                      const QString& file_name, const QString& path = QString())
    {
        // The folder_path argument is the whole path from the root and is not joined to
        // folder_path_; the entry still lands in this handle's node.
        ProgramEntry e = program_entry(name, folder_path, file_name, class_name);
        if (!path.isEmpty()) e.path = path;
        node_.programs.push_back(std::move(e));
        return *this;
    }

private:
    CatalogueNode& node_;
    QString folder_path_;
};

// The order of the calls is the order of the tree, for subfolders and for windows separately.
// Names and keys are stored exactly as typed, including odd spelling and trailing spaces, so a
// changed character changes what a lookup must ask for.
CatalogueNode build_catalogue()
{
    CatalogueNode root;
    root.name = QStringLiteral("root");
    Folder top(root, QString());

    top.sub("BasePlate").window("Base Plate Design/10-2-9-8", "BasePlateDesign", "BasePlateDesign");

    {
        Folder braces = top.sub("Braces");
        // U+0640 (tatweel) between "BRB" and "Brace" is part of the folder's name.
        braces.sub("01-BRB\u0640Brace").window("BRB Modular App", "BRBCalcGUI", "BRB_Modular_App");
        braces.sub("02-EBF").window("EBF Design", "EBFApp", "main");
        // This entry and the V-brace one below share a class name, so the class alone does not
        // identify a window; folder and file tell them apart.
        braces.sub("03-CBF-Invert-V-Brace")
            .window("Inverted V-Brace CBF Design", "CBFCalcGUI", "Inverted_V_CBF_Application20251226");
        braces.sub("04-CBF-V-Brace").window("V-Brace CBF Design", "CBFCalcGUI", "V_CBF_Application20251226");
    }

    top.sub("Cal-Section Properties")
        .window("Box Section Calculator", "BoxSectionCalculator", "BoxSectionCalculator")
        .window("Channel Section Properties Calculator ", "ChannelSectionPropertiesCalc_UAP80",
                "ChannelSectionPropertiesCalc_UAP80")
        .window("I-section Calculator", "ISectionCalculator", "ISectionCalculator")
        .window("Isection Calculator Asymmetric", "ISectionCalculatorAsymmetric", "ISectionCalculatorAsymmetric")
        .window("Pipe Section Calculator", "PipeSectionCalculator", "PipeSectionCalculator");

    {
        Folder composite = top.sub("composite section");
        composite.sub("ChannelShearConnectorCalculator")
            .window("Channel Shear Connector Calculator/10-2-8-8", "ChannelShearCalculator", "channel_shear_ui");
        composite.sub("ShearStudCalculations")
            .window("ShearStudCalculations/10-2-8-8", "ShearStudCalculatorGUI", "ShearStudCalculatorGUI");
        composite
            .window("Effective Width Calculator for Composite Beams/10-2-8-3-1", "CompositeBeamGUI",
                    "composite_beam_ui")
            .window("Composite Section Calculator/10-2-8-3-3", "CompositeSectionCalculator",
                    "composite_section_calculator");
    }

    {
        Folder compression = top.sub("Compression");
        // Displayed as "lacing or batten plates" but found under "Bast-page80", which the paths
        // use too: "Compression/Bast-page80".
        compression.sub("Bast-page80", "lacing or batten plates")
            .window("Only properties of Batten plates(Parallel)(max(KL/r))", "CompositeDoubleIBracedCompression",
                    "CompositeDoubleIBracedCompression")
            .window("Diagonal Brace or Lacing Plates Design", "DiagonalBraceDesign", "DiagonalBraceDesign")
            .window("Batten plate(Parallel Brace) Design", "ParallelBraceDesign", "ParallelBraceDesign");
        compression.sub("CompositeSectionICompression")
            .window("Composite Double Icompression/10-2-4-6", "CompositeDoubleICompression",
                    "CompositeDoubleICompression");
        compression
            .window("Compressive Strength Calc 10 2 4 3", "CompressiveStrengthCalc", "CompressiveStrengthCalc_10_2_4_3")
            .window("Section Slenderness Compression/ Table (10-2-2-1 & 10-2-2-2)", "SectionSlendernessApp",
                    "SectionSlendernessApp")
            .window("Single Angle Compressive Strength Calc 10-2-4-5", "SingleAngleCompressiveStrengthCalc",
                    "SingleAngleCompressiveStrengthCalc")
            .window("Torsional Buckling Compression Calc 10-2-4-4", "TorsionalBucklingCalc", "TorsionalBucklingCalc");
    }

    {
        Folder connection = top.sub("Connection");
        Folder bolt = connection.sub("Bolt");
        bolt.sub("MultyCode-simple")
            .window("Bolt Connection comperhensive", "BoltConnectionAnalyzer", "BoltConnectionAnalyzer");
        bolt.sub("Shear -Qalebi").window("Block Shear Rupture/ 10-2-9-4-3", "BlockShearCalculator", "BlockShearGUI");
        bolt.sub("Shear-Tension-Etekaei")
            .window("Shear Tension Calculator", "ShearTensionCalculator", "ShearTensionCalculator");
        bolt.sub("Shear-Tension-Friction").window("Tension Shear", "TensionShear", "TensionShear");
        // The unit's dotted path names a folder "SimpleMode" that the tree does not have.
        bolt.sub("SpaceChecker")
            .window("Bolt Hole Spacing Checker/10-2-9-3", "BoltHoleSpacingChecker", "BoltHoleSpacingChecker",
                    "Connection.Bolt.SimpleMode.BoltHoleSpacingChecker");
        // Same key as the first-level "Torsion" folder further down, without a clash, because keys
        // are compared only among siblings.
        bolt.sub("Torsion").window("Torsion", "Torsion", "Torsion");
        bolt.sub("TorsionShear").window("Torsion Shear", "TorsionShear", "TorsionShear");
        connection.sub("Welded")
            .window("Fillet Weld Calculator-Simple Model/Eq-10-2-9-5 ", "FilletWeldCalculator", "FilletWeldCalculator")
            .window("Weld Parallel Shear Torsion Calculator", "WeldParallelShearTorsionCalculator",
                    "WeldParallelShearTorsionCalculator")
            .window("Weld Shear Bending Stress Calculator", "WeldShearBendingStressCalculator",
                    "WeldShearBendingStressCalculator")
            .window("Weld Shear Torsion Stress Calculator", "WeldShearTorsionStressCalculator",
                    "WeldShearTorsionStressCalculator")
            .window("Weld Tension Bending Stress Calculator", "WeldTensionBendingStressCalculator",
                    "WeldTensionBendingStressCalculator");
    }

    // The same class and file names return under "Mp-Moment"; the folder separates "Limited
    // State.BeamAnalysisGUI" from "Mp-Moment.10-2-5.BeamAnalysisGUI".
    top.sub("Limited State").window("ferequence and deflection check", "BeamAnalysisGUI", "BeamAnalysisGUI");

    // sub() returns the inner handle, so the whole chain fills "10-2-5" and "Mp-Moment" itself
    // holds no window.
    top.sub("Mp-Moment")
        .sub("10-2-5", "Moment Control :10-2-5")
        .window("Beam Analysis Gui", "BeamAnalysisGUI", "BeamAnalysisGUI")
        .window("Nominal Moment Calc 10-2-5-11 Solid Section", "NominalMomentCalcSolidSection",
                "NominalMomentCalc_10_2_5_11_SolidSection")
        .window("Nominal Moment Calc 10-2-5-4 Asymmetric I", "NominalMomentCalcAsymmetricI",
                "NominalMomentCalc_10_2_5_4_AsymmetricI")
        .window("Nominal Moment Calc 10-2-5-5 Asymmetric I", "NominalMomentCalcAsymmetricI",
                "NominalMomentCalc_10_2_5_5_AsymmetricI")
        .window("Nominal Moment Calc 10-2-5-6 Iand Channel", "NominalMomentCalc",
                "NominalMomentCalc_10_2_5_6_IandChannel_Farsi_IndependentChannel")
        .window("Nominal Moment Calc 10-2-5-7 Box Hss", "NominalMomentCalcBoxHSS", "NominalMomentCalc_10_2_5_7_BoxHSS")
        .window("Nominal Moment Calc 10-2-5-8 Circular Hss", "NominalMomentCalcCircularHSS",
                "NominalMomentCalc_10_2_5_8_CircularHSS")
        .window("Nominal Moment Calc 10-2-5-9 Tee Double Angle", "NominalMomentCalcTeeDoubleAngle",
                "NominalMomentCalc_10_2_5_9_TeeDoubleAngle")
        .window("Plastic Moment Calc 10-2-5-2", "PlasticMomentCalcApp", "PlasticMomentCalc_10_2_5_2")
        .window("Plastic Moment Calc 10-2-5-3 Custom I", "PlasticMomentCalcCustomI", "PlasticMomentCalc_10_2_5_3_CustomI")
        .window("Section Slenderness Moment/Table 10-2-2-3 & 10-2-2-4", "SectionSlendernessMoment",
                "SectionSlendernessAppMoment");

    {
        Folder seismic = top.sub("SeismicChapter");
        seismic.sub("continuity plate10-3-3-2-8").window("Continuity Plate ", "ContinuityPlateApp", "ContinuityPlateApp");
        seismic.sub("Lb-Length-10-3-8-2-1").window("Lateral Brace Checker", "LateralBraceChecker", "LateralBraceChecker");
        seismic.sub("Load Combination").window("Load Combination", "LoadCombination", "LoadCombination");
        // Lateral Brace Checker is listed here and in the Lb folder with equal name, class and
        // file, so a search by any of these finds two entries.
        seismic.sub("Moment Frame10-3-3")
            .window("Lateral Brace Checker", "LateralBraceChecker", "LateralBraceChecker")
            .window("Seismic Beam Calculator", "SeismicBeamCalculatorGUI", "SeismicBeamCalculator");
        Folder prequalified = seismic.sub("pre qualified connection-10-3-7");
        prequalified.sub("10-3-7-2-RBS").window("Rbscalculator", "RBSCalculator", "RBSCalculator");
        prequalified.sub("10-3-7-3 BUEEP-BSEEP").window("10-3-7-3 BUEEP-BSEEP", "EndPlateGui", "endplate_gui");
        // The unit's folder holds U+200C (zero-width non-joiner) before "BFP";
        // the folder key does not, and the dotted path has neither it nor "BFP".
        prequalified.sub("10-3-7-4 BFP")
            .window_in("SeismicChapter/pre qualified connection-10-3-7/10-3-7-4 \u200cBFP",
                       "Bfp Connection", "BFPConnectionGui", "bfp_connection_gui",
                       "SeismicChapter.pre qualified connection-10-3-7.10-3-7-4 bfp_connection_gui");
        prequalified.sub("10-3-7-6 WUF-W")
            .window("WUF-W Connection Calculator", "WUFConnectionCalculator", "WUFConnectionCalculator");
        seismic.sub("Strong Col-Weak Beam")
            .window("Weak Beam Strong Column", "WeakBeamStrongColumnGUI", "WeakBeamStrongColumnGUI");
    }

    // Six windows with one class name; the file name carries the difference.
    top.sub("Shear")
        .window("Nominal Shear Calc 10-2-6-2-1 Iand Channel", "NominalShearCalcGUI",
                "NominalShearCalc_10_2_6_2_1_IandChannel")
        .window("Nominal Shear Calc 10-2-6-2-2 Iand Channel", "NominalShearCalcGUI",
                "NominalShearCalc_10_2_6_2_2_IandChannel")
        .window("Nominal Shear Calc 10-2-6-3 Tee And Angle", "NominalShearCalcGUI", "NominalShearCalc_10_2_6_3_TeeAndAngle")
        .window("Nominal Shear Calc 10-2-6-4 HSS and Others", "NominalShearCalcGUI",
                "NominalShearCalc_10_2_6_4_HSSandOthers")
        .window("Nominal Shear Calc 10-2-6-5 Hollow Circular", "NominalShearCalcGUI",
                "NominalShearCalc_10_2_6_5_HollowCircular")
        .window("Nominal Shear Calc 10-2-6-6 Weak Axis", "NominalShearCalcGUI", "NominalShearCalc_10_2_6_6_WeakAxis");

    top.sub("Stahl").window("Channel Calculator", "ChannelCalculator", "ChannelCalculator");
    top.sub("Tension")
        .window("Steel Tension Path Analysis Ga/10-2-2-5", "SteelTensionPathAnalysis_GA", "SteelTensionPathAnalysis_GA");
    top.sub("Torsion")
        .window("Torsion Calc 10 2 7 4 Circular Hollow", "TorsionCalcGUI", "TorsionCalc_10_2_7_4_CircularHollow")
        .window("Torsion Calc Sections", "TorsionCalcGUI", "TorsionCalc_Sections");

    return root;
}

// Goes depth first, with the subfolders of a node before its own windows. "composite section"
// gives the channel connector, the shear studs, then the two windows of the folder itself. The
// pointers refer to entries inside the tree, so adding to a node later may leave them dangling.
void walk(const CatalogueNode& n, std::vector<const ProgramEntry*>& out)
{
    for (const auto& f : n.folders) walk(*f.second, out);
    for (const auto& p : n.programs) out.push_back(&p);
}

}  // namespace

const CatalogueNode& folder_structure()
{
    // Built on the first call; C++ runs this initialisation once even with several threads. Later
    // calls return the same object, so nodes and entries keep their addresses until the program
    // ends.
    static const CatalogueNode root = build_catalogue();
    return root;
}

// Gives one pointer per window and copies no entry, so root must outlive the list and a temporary
// tree must not be passed. Any folder can serve as root to list just its branch; one without
// windows gives an empty list.
std::vector<const ProgramEntry*> all_entries(const CatalogueNode& root)
{
    std::vector<const ProgramEntry*> out;
    walk(root, out);
    return out;
}

}  // namespace kelvaron
