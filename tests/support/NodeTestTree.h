// NodeTestTree.h
// Small data-node fixtures: a named test node that records its calculations and streams its kids, and a
// stand-in form that keeps the handlers a node hooks to it.
#pragma once

#include "controls/BaseForm.h"
#include "core/VdDataNode.h"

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

// A form for node tests: a base form with a description field that can be taken away, and a way to
// fire its events as a control would.
class TFakeForm : public TBaseForm {
    Q_OBJECT
public:
    explicit TFakeForm(bool withDescriptionField = true);

    // What a change of a control would do.
    void UserChangesData() { Fire(GetOnDataChanged()); }
    void UserChangesDescription() { Fire(GetOnDescriptionChanged()); }
    void OnlyRead() { Fire(GetOnOnlyReadForm()); }

    // The description field's text.
    QString DescriptionText() const;
    void SetDescriptionText(const QString &text);

private:
    // A copy runs, so a handler may replace the form's own.
    void Fire(TNotifyEvent handler)
    {
        if (handler)
            handler(this);
    }
};

// The visit order of a walk as the nodes' descriptions.
QStringList Descriptions(const QList<TDataNode *> &nodes);
