// The detail form beside a building part's grid, as the program wires it.
#include "catalogue/FMatLib.h"
#include "catalogue/NmdCatalog.h"
#include "catalogue/VdBouwdeel_UI.h"
#include "catalogue/VdFBouwdeel.h"
#include "controls/C_Edit.h"
#include "core/VdTypes.h"
#include "support/MaterialTestCatalogue.h"

#include <QApplication>
#include <QFocusEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Counts each call before passing it on to the base, so the real calculation still runs while the
// test can see that an edit reached the module.
class TCountingModule final : public TModule {
public:
    using TModule::TModule;
    void Calculate() override
    {
        ++Calculations;
        TModule::Calculate();
    }
    int Calculations = 0;
};

} // namespace

TEST(ProductDetailsInAPart, DimensionEditedBesideTheGridReachesTheLineAndRecalculates)
{
    TMaterialCatalogueScope catalogue;
    QWidget pane;
    pane.setLayout(new QVBoxLayout);
    pane.resize(900, 500);
    pane.show();
    Tfrm_BouwdeelAll form;
    frm_BouwdeelAll = &form;
    Tfrm_MatLibBasic details;
    UseAsProductDetails(details);
    TGebruiksFunctie functie;
    TCountingModule module{nullptr};
    module.SetGebruiksFunctie(&functie);
    auto owned = std::make_unique<TGevels_UI>(&module);
    // The raw pointer is kept because release() on the next line hands the part to the module.
    TGevels_UI *part = owned.get();
    module.InsertKid(owned.release());
    auto line = std::make_unique<TBouwDeelMat>();
    line->SetProduct(catalogue.Product(QStringLiteral("TWEE2")));
    line->SetHoeveelheid(2.0);
    TBouwDeelMat *shown = part->GetBouwDeelmatList().Add(std::move(line));

    part->ShowForm(&pane);
    ASSERT_TRUE(details.isVisible());
    EXPECT_EQ(details.GetBouwdeelMat(), shown);
    EXPECT_TRUE(form.isAncestorOf(&details));

    // Taken after showing, so calculations caused by opening the form don't count towards the
    // edit.
    const int before = module.Calculations;
    TTolvernDoubleEdit *edit = details.DimEdit(2);
    edit->setText(QStringLiteral("120"));
    // QLineEdit::setText clears the modified flag; setting it again makes the text pass for typed
    // input.
    edit->setModified(true);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
    EXPECT_DOUBLE_EQ(shown->GetDimValue(2), 120.0);
    EXPECT_GT(module.Calculations, before);

    part->CloseForm();
    // The hook and the global refer to locals of this test, so both are cleared before those go
    // out of scope.
    SetProductDetailsView({});
    frm_BouwdeelAll = nullptr;
    details.setParent(nullptr);
}
