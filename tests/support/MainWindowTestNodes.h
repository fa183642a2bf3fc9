// MainWindowTestNodes.h
// Stand-ins for driving the main window without real model nodes: a neighbourhood-like node whose tree
// actions only write down that they ran, and a project that writes down its file operations.
#pragma once

#include "core/VdActions.h"
#include "core/VdException.h"
#include "support/NodeTestTree.h"

#include <QString>
#include <QStringList>

#include <memory>

// A neighbourhood-like kid with the tree actions of a building: cut, copy, paste and delete.
class TActionNode : public TTestNode {
public:
    TActionNode(TDataNode *parent, const QString &name) : TTestNode(parent, name)
    {
        auto list = std::make_unique<TTreeActionList>(this);
        list->AddNewAction(
            QStringLiteral("Knippen"), [this](QObject *) { Log << "cut"; }, 2, "Ctrl+X", 8);
        list->AddNewAction(
            QString::fromUtf8("Kopiëren"), [this](QObject *) { Log << "copy"; }, 3, "Ctrl+C", 10);
        list->AddNewAction(
            QStringLiteral("Plakken"), [this](QObject *) { Log << "paste"; }, 4, "Ctrl+V", 12);
        list->AddNewAction(
            QStringLiteral("Verwijderen"), [this](QObject *) { Log << "delete"; }, 5);
        SetActionList(std::move(list));
    }
    bool ReadForm() override { return !RefuseReadForm && TTestNode::ReadForm(); }

    bool RefuseReadForm = false;
    QStringList Log;
};

// A project whose file operations are written down instead of done; saving succeeds unless told to fail,
// and its modified check can be made to raise.
class TFakeProject : public TTestRoot {
public:
    TFakeProject() : TTestRoot(QStringLiteral("Project")) {}
    bool SaveToFile(const QString &aFileName) override
    {
        Saved << aFileName;
        if (SaveFails)
            return false;
        if (!aFileName.isEmpty())
            SetFilename(aFileName);
        StoreData();
        return true;
    }
    bool LoadFromFile(const QString &aFileName) override
    {
        Loaded << aFileName;
        SetFilename(aFileName);
        return true;
    }
    void Calculate() override
    {
        ++Calculations;
        TTestRoot::Calculate();
    }
    bool IsModified() const override
    {
        if (ModifiedCheckFails)
            throw EVdException(QStringLiteral("Het project kan niet worden gelezen."));
        return TTestRoot::IsModified();
    }
    TActionNode *AddWijk(const QString &name)
    {
        auto *node = new TActionNode(this, name);
        InsertKid(node);
        return node;
    }

    QStringList Saved, Loaded;
    int Calculations = 0;
    bool SaveFails = false;
    bool ModifiedCheckFails = false;
};
