// NodeTestTree.h
// Small data-node fixtures: a named test node that records its calculations and streams its kids, and a
// stand-in form that keeps the handlers a node hooks to it.
#pragma once

#include "core/VdDataNode.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

// A node whose description is its name. Calculate appends the name to a shared log and raises when
// asked to. It writes its own section with its kids, so a tree of them streams whole.
class TTestNode : public TDataNode {
public:
    TTestNode(TDataNode *parent, const QString &name, QStringList *log = nullptr);

    QString ClassName() const override { return QStringLiteral("TTestNode"); }

    // Makes a kid, inserts it and answers it.
    TTestNode *AddKid(const QString &name);

    void Calculate() override;
    void WriteToStream(IWriter &writer) const override;
    void ReadFromStream(IReader &reader, const TCookie &magicCookie) override;

    QStringList *Log = nullptr;
    bool ThrowOnCalculate = false;
    int Amount = 0;
};

// A root of test nodes, for the modified check.
class TTestRoot : public TRootDataNode {
public:
    explicit TTestRoot(const QString &name);
    QString ClassName() const override { return QStringLiteral("TTestRoot"); }
    TTestNode *AddKid(const QString &name);
    void WriteToStream(IWriter &writer) const override;
};

// A form stand-in: keeps the handlers, a description field and the read-only flag.
class TFakeForm : public INodeForm {
public:
    TFakeForm() : FWidget(new QWidget) {}
    // The widget may have gone with the pane it was docked into.
    ~TFakeForm() override { delete FWidget.data(); }
    TFakeForm(const TFakeForm &) = delete;
    TFakeForm &operator=(const TFakeForm &) = delete;

    QWidget *FormWidget() override { return FWidget.data(); }
    void SetOnDataChanged(TNotifyEvent handler) override { OnDataChanged = std::move(handler); }
    void SetOnOnlyReadForm(TNotifyEvent handler) override { OnOnlyReadForm = std::move(handler); }
    void SetOnDescriptionChanged(TNotifyEvent handler) override { OnDescriptionChanged = std::move(handler); }
    bool HasDescriptionField() const override { return WithDescriptionField; }
    QString GetDescriptionFieldText() const override { return DescriptionText; }
    void SetDescriptionFieldText(const QString &text) override { DescriptionText = text; }
    void SetAlleenLezen(bool value) override { AlleenLezen = value; }
    bool Validate() override { return true; }

    // What a change of a control would do.
    void UserChangesData()
    {
        if (OnDataChanged)
            OnDataChanged(nullptr);
    }

    TNotifyEvent OnDataChanged;
    TNotifyEvent OnOnlyReadForm;
    TNotifyEvent OnDescriptionChanged;
    bool WithDescriptionField = true;
    QString DescriptionText;
    bool AlleenLezen = false;

private:
    QPointer<QWidget> FWidget;
};

// The visit order of a walk as the nodes' descriptions.
QStringList Descriptions(const QList<TDataNode *> &nodes);
