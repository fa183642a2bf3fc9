// MainWindowDriver.h
// The real main window with the application's forms and the shipped sample catalogue, driven as a person
// drives it: a click on a node in the design tree, buildings added through the neighbourhood's grid and
// the new-building dialog, fields typed and left, material lines made in the building-part form with the
// catalogue browser and typed quantities. Settings and the per-user cache live in a temporary folder.
#pragma once

#include "app/VdMainForm.h"
#include "app/VdStartup.h"
#include "catalogue/VdBouwdeel.h"
#include "support/ScriptedDialogs.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class QAction;
class QLineEdit;
class QWidget;
class TBouwdeelGrid;
class TGebouw;
class TLogAbleAction;
class TProject;
class TWijk;

// A Dutch text as typed in the source.
inline QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// A material line as the person makes it: product code from the browser, quantity typed in the grid.
struct TLineInput {
    TBouwdeelSoort Soort;
    const char *Code;
    const char *Quantity; // as typed, Dutch
};

class TMainWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // What start-up is given on the command line; by default nothing.
    virtual TCommandLine CommandLine() const { return {}; }

    TProject *Project() const;
    TWijk *Wijk() const;
    TGebouw *Building(int index) const;
    QString Path(const QString &name) const { return FDir.filePath(name); }

    // A click on the node in the design tree.
    void Select(TDataNode *node);
    // "Nieuw" in the neighbourhood's buildings grid, answered in the dialog.
    void AddBuilding(const QString &name, int category);
    // Key presses, one per character, as typed on the keyboard.
    static void TypeKeys(QWidget *widget, const QString &text);
    // Types the text over a field of the docked form and leaves it, as a person tabbing on.
    static void TypeAndLeave(QLineEdit *edit, const QString &text);
    void SetFloorAreaAndLife(TGebouw *building, const QString &bvo);
    TBouwdeel *Part(TGebouw *building, TBouwdeelSoort soort) const;
    static TLogAbleAction *PartAction(TDataNode *part, const QString &name);
    static TBouwdeelGrid *Grid();
    // Opens the cell's editor, types the text and presses Enter.
    static void TypeInCell(int col, int row, const QString &text);
    // Opens the part, "Nieuw" adds a line, "Catalogus" picks the product in the browser, and the
    // quantity is typed into its cell.
    void AddLine(TGebouw *building, const TLineInput &input);

    // The figure from the calculated line costs, apart from the program's own sum.
    static double ExpectedFigure(TGebouw *building);
    static double ProgramFigure(TGebouw *building);
    // What the status bar shows is the building's figure, and that figure is what its materials give.
    void ExpectFigureShown(TGebouw *building);
    // The command of the Edit menu with this text, as the menu shows it for the active node.
    QAction *EditMenuAction(const QString &text) const;
    // A main-window command by its action name, triggered as a click on it.
    void Command(const char *actionName) const;

    QTemporaryDir FDir;
    TScriptedDialogs FDialogs;
    std::unique_ptr<TMainForm> FWindow;
    std::unique_ptr<TApplicationForms> FForms;

private:
    bool FHadDataHome = false;
    QByteArray FSavedDataHome;
};
