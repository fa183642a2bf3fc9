// VdStartup.cpp
#include "app/VdStartup.h"

#include "app/VdCertificateCommand.h"
#include "app/VdMainForm.h"
#include "app/VdResultCommands.h"
#include "catalogue/FMatLib.h"
#include "catalogue/VdBouwdeel_UI.h"
#include "catalogue/VdFBouwdeel.h"
#include "core/VdDataNode.h"
#include "energy/VdFEn2917.h"
#include "energy/VdFEn5129.h"
#include "energy/VdFEnApparatuur.h"
#include "energy/VdFEnApparatuurW.h"
#include "energy/VdFEnBouwGegU.h"
#include "energy/VdFEnBouwGegWN.h"
#include "energy/VdFEnBouwGegWO.h"
#include "energy/VdFEnClimU.h"
#include "energy/VdFEnClimW.h"
#include "energy/VdFEnCorr.h"
#include "energy/VdFEnGebGebruik.h"
#include "energy/VdFEnKeuze.h"
#include "energy/VdFEnNdistrSys.h"
#include "energy/VdFEnPVWind.h"
#include "energy/VdFEnTapWtrU.h"
#include "energy/VdFEnTapWtrW.h"
#include "energy/VdFEnToevCap.h"
#include "energy/VdFEnVerlichting.h"
#include "energy/VdFEnWerklkGebr.h"
#include "energy/VdFEnWijkEpl.h"
#include "model/VdFProject.h"
#include "model/VdFUGebouw.h"
#include "model/VdFWGebouw.h"
#include "model/VdFWijk.h"
#include "model/VdFWijkScenario.h"
#include "modules/VdFMobU.h"
#include "modules/VdFMobWijk.h"
#include "modules/VdFWatCorr.h"
#include "modules/VdFWatRain.h"
#include "modules/VdFWatSanitair.h"
#include "modules/VdFWatVoorz.h"
#include "results/VdFResEn_Geb.h"
#include "results/VdFResEn_Wijk.h"
#include "results/VdFResGebouw.h"
#include "results/VdFResMat_Geb.h"
#include "results/VdFResMat_Wijk.h"
#include "results/VdFResMilieuEffecten.h"
#include "results/VdFResMob_Geb.h"
#include "results/VdFResMob_Wijk.h"
#include "results/VdFResWat_Geb.h"
#include "results/VdFResWat_Wijk.h"
#include "results/VdFResWijk.h"
#include "results/VdResultaten.h"

namespace {

// The nodes' own clipboard operations, as the building scenarios reach them.
class TNodeClipboardAdapter final : public INodeClipboard {
public:
    // The adapter keeps no data of its own, so a single instance can serve any number of nodes;
    // each call goes straight to the node passed in.
    void CopyToClipBoard(const TDataNode &node) override { node.CopyToClipBoard(); }
    void PasteFromClipBoard(TDataNode &target, bool asRef) override { target.PasteFromClipBoard(asRef); }
};

} // namespace

// T is named by the caller while Global is deduced from the argument, so the global may be any
// type that a T pointer can be assigned to. The form is published through that global and also
// recorded in FForms, which the destructor walks.
template <class T, class Global> void TApplicationForms::Make(Global &global)
{
    // Made without a parent, so until something docks the form no other widget will delete it.
    auto *form = new T;
    // Qt remembers an explicit hide, so a form that becomes a child of the content pane does not
    // appear merely because its parent is shown.
    form->hide();
    global = form;
    // The QPointer entry turns null by itself when the widget is destroyed elsewhere; a raw
    // pointer here would dangle.
    FForms.emplace_back(form);
}

TApplicationForms::TApplicationForms()
{
    Make<Tfrm_Project>(frm_Project);
    Make<Tfrm_Wijk>(frm_Wijk);
    Make<Tfrm_WijkScenario>(frm_WijkScenario);
    Make<Tfrm_UGebouw>(frm_UGebouw);
    Make<Tfrm_WGebouw>(frm_WGebouw);
    Make<Tfrm_EnVerlichtingU>(frm_EnVerlichtingU);
    Make<Tfrm_TapWaterW>(frm_TapWaterW);
    Make<Tfrm_TapWaterU>(frm_TapWaterU);
    Make<Tfrm_GebGebruik>(frm_GebGebruik);
    Make<Tfrm_PVWind>(frm_PVWind);
    Make<Tfrm_EnApparatuur>(frm_EnApparatuur);
    Make<Tfrm_EnNPRKeuze>(frm_EnNPRKeuze);
    Make<Tfrm_EnNPR5129>(frm_EnNPR5129);
    Make<Tfrm_EnNPR2917>(frm_EnNPR2917);
    Make<Tfrm_EnWijkEpl>(frm_EnWijkEpl);
    Make<Tfrm_WerklkGebr>(frm_WerklkGebr);
    Make<Tfrm_ClimateW>(frm_ClimateW);
    Make<Tfrm_ClimateUO>(frm_ClimateUO);
    Make<Tfrm_ClimateUN>(frm_ClimateUN);
    Make<Tfrm_BouwkGegWN>(frm_BouwkGegWN);
    Make<Tfrm_BouwkGegWO>(frm_BouwkGegWO);
    Make<Tfrm_BouwkGegU>(frm_BouwkGegU);
    Make<Tfrm_EnCorrecties>(frm_EnCorrecties);
    Make<Tfrm_WatRainW>(frm_WatRainW);
    Make<Tfrm_WatRainU>(frm_WatRainU);
    Make<Tfrm_WatSanitairW>(frm_WatSanitairW);
    Make<Tfrm_WatSanitairU>(frm_WatSanitairU);
    Make<Tfrm_WatVoorzW>(frm_WatVoorzW);
    Make<Tfrm_WatVoorzU>(frm_WatVoorzU);
    Make<Tfrm_WatCorrecties>(frm_WatCorrecties);
    Make<Tfrm_MobWijk>(frm_MobWijk);
    Make<Tfrm_MobU>(frm_MobU);
    Make<Tfrm_BouwdeelAll>(frm_BouwdeelAll);
    Make<Tfrm_MatLibSp>(frm_MatLibSp);
    Make<Tfrm_MatLibBasic>(frm_MatLibBasic);
    // Dereferences the global set by the line above, so it must stay after that call.
    UseAsProductDetails(*frm_MatLibBasic);
    // The materials modules make building parts that the user can edit.
    RegisterBouwdeelParts();
    // The result forms that the result nodes dock.
    Make<Tfrm_ResGebouw>(frm_ResGebouw);
    Make<Tfrm_ResWijk>(frm_ResWijk);
    Make<Tfrm_ResMat_Geb>(frm_ResMat_Geb);
    Make<Tfrm_ResMat_Wijk>(frm_ResMat_Wijk);
    Make<Tfrm_ResEn_Wijk>(frm_ResEn_Wijk);
    Make<Tfrm_ResEn_Geb>(frm_ResEn_Geb);
    Make<Tfrm_ResMob_Geb>(frm_ResMob_Geb);
    Make<Tfrm_ResMob_Wijk>(frm_ResMob_Wijk);
    Make<Tfrm_ResWat_Geb>(frm_ResWat_Geb);
    Make<Tfrm_ResWat_Wijk>(frm_ResWat_Wijk);
    Make<Tfrm_ResMilieuEffect>(frm_ResMilieuEffect);
    // The dialogs of the climate forms.
    Make<Tfrm_NdistrSys>(frm_NdistrSys);
    Make<Tfrm_ToevCap>(frm_ToevCap);
    Make<Tfrm_EnApparatuurW>(frm_EnApparatuurW);
    // Static because only its address is handed over: the object has to outlive this constructor,
    // and a local one would leave that pointer dangling.
    static TNodeClipboardAdapter clipboard;
    SetNodeClipboard(&clipboard);
    // Without a main window the forms are still made and only the command bindings are skipped. A
    // main window created after this point would not get them, hence the window has to come first.
    if (MainForm) {
        BindCertificateCommand(*MainForm);
        BindResultCommands(*MainForm);
    }
}

TApplicationForms::~TApplicationForms()
{
    // Last made goes first. Entries are read one at a time, so if deleting the third form also
    // destroys the second as its child, the second entry is already null when the loop reaches it,
    // and deleting null does nothing. Deleting a form that is still docked removes it from its
    // parent's children, so the parent does not delete it again.
    for (auto it = FForms.rbegin(); it != FForms.rend(); ++it)
        delete it->data();
}
