// VdRecentFiles.h
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QMenu;

// The project files last opened or saved, newest first, kept in a ring of 16 entries. The main window
// loads the list when it is created, saves it when it is destroyed and shows the newest four in its
// File menu. It is the only setting the program stores.
//
// Storage: the user's or the machine's settings under the organisation "Tolvern" and the program's base
// name, or an ini file (section "Recent"); values "Bestand1" (the oldest) to "Bestand16".
class TTolvernRecentFiles final : public QObject {
    Q_OBJECT
public:
    enum TStorageLocation { slUserRegistry, slGlobalRegistry, slInifile };
    static constexpr int kCapacity = 16;
    static constexpr int kMenuItemCount = 4;

    // Receives the file of a clicked menu item; never called with an empty name.
    using TOpenFileEvent = std::function<void(const QString &AFilename)>;

    explicit TTolvernRecentFiles(QObject *AOwner = nullptr);

    TStorageLocation GetStorageLocation() const { return FStorageLocation; }
    void SetStorageLocation(TStorageLocation value) { FStorageLocation = value; }
    QString GetIniFilename() const { return FIniFilename; }
    void SetIniFilename(const QString &value) { FIniFilename = value; }
    QString GetApplication() const { return FApplication; }
    void SetApplication(const QString &value) { FApplication = value; }

    // Makes the file the newest entry. A file already in the list (same spelling, case included) moves
    // to the front; a seventeenth file pushes out the oldest. An empty name is ignored.
    void AddFile(const QString &AFilename);
    // Adds the file only when the open or save it follows succeeded, so a failed save never puts a file
    // into the list that may not exist or may hold something else.
    void AddFileIfSucceeded(const QString &AFilename, bool succeeded);

    // Index 1 is the newest entry, 2 the one before it; empty for an empty list, a position that was
    // never filled, or an index outside 1..16.
    QString GetFile(int Index) const;
    int Count() const;

    // Empties the list and reads the stored one; missing storage leaves it empty.
    void Load();
    // Stores the list, oldest first; an empty list leaves the storage alone.
    void Save() const;

    // Puts the items mnuRecentFiles1 to mnuRecentFiles4 into the menu (in front of `before`, or at the end
    // when it is null) and keeps them up to date. A click hands the item's file to `onOpen`; the main
    // window checks there whether the present project may be left.
    void BindMenu(QMenu *menu, QAction *before, TOpenFileEvent onOpen);
    // Shows the newest four entries as "&1 " ... "&4 " followed by the file; items without a file hide.
    void UpdateRecentFiles();
    QAction *MenuItem(int Index) const; // 1..4; nullptr when no menu is bound

private:
    static int Next(int position) { return position % kCapacity + 1; }
    static int Previous(int position) { return position == 1 ? kCapacity : position - 1; }
    QString &At(int position) { return FRecentFiles[std::size_t(position - 1)]; }
    const QString &At(int position) const { return FRecentFiles[std::size_t(position - 1)]; }
    void Clear();

    TStorageLocation FStorageLocation = slUserRegistry;
    QString FIniFilename;
    std::array<QString, kCapacity> FRecentFiles; // positions 1..16
    int FFirstIndex = 0;                         // position of the oldest entry; 0 when the list is empty
    int FLastIndex = 0;                          // position of the newest entry; 0 when the list is empty
    QString FApplication;

    std::array<QPointer<QAction>, kMenuItemCount> FMenuItems; // owned by the bound menu
    TOpenFileEvent FOnOpen;
};
