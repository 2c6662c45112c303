/*
 * Gathers pointers to the main window's actions, panes, menus and status labels in one plain
 * object, so that window code can reach them by name. The pointers start as null and are meant to
 * be read only after setupUi has built the tree; retranslateUi works on those same objects, so it
 * comes after setupUi as well. The class declares no destructor, so destroying it deletes none of
 * the objects it points to.
 */
#pragma once

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include "vyrlistview.h"
#include "vyrtreeview.h"

using MainTreeView = VYRTreeView;
using MainListView = VYRListView;
using MainLocalDirView = LocalDirTreeView;

// A forward declaration is enough here, since the class only passes pointers to the window; code
// that calls into it needs the full header.
class QMainWindow;

// The main window's widget tree, menus and actions, built in code. Texts go
// through retranslateUi in the context "MainWindowClass" so that a language
// change can set them again.
class Ui_MainWindowClass
{
public:
    // Actions, in the order the form creates them.
    QAction *actionAdd_Files = nullptr;
    QAction *actionNew_Vault = nullptr;
    QAction *actionNew_Flash = nullptr;
    QAction *actionRemove_Vault = nullptr;
    QAction *actionExit = nullptr;
    QAction *actionSynchronize = nullptr;
    QAction *actionList = nullptr;
    QAction *actionThumbnail = nullptr;
    QAction *actionDetails = nullptr;
    QAction *actionSupport_Center = nullptr;
    QAction *actionNew_Folder = nullptr;
    QAction *actionRemove_Folder = nullptr;
    QAction *actionDecrypt_File = nullptr;
    QAction *actionAdd_Existing_Vault = nullptr;
    QAction *actionChange_Password = nullptr;
    QAction *actionAbout = nullptr;
    QAction *actionCheckUpdate = nullptr;
    QAction *actionLock = nullptr;
    QAction *actionCopyItem = nullptr;
    QAction *actionCutItem = nullptr;
    QAction *actionPasteItem = nullptr;
    QAction *actionMoveItem = nullptr;
    QAction *actionRenameItem = nullptr;
    QAction *actionRestoreItem = nullptr;
    QAction *actionDeleteItem = nullptr;
    QAction *actionMoveBack = nullptr;
    QAction *actionMoveForward = nullptr;
    QAction *actionMoveHome = nullptr;
    QAction *actionSelectAll = nullptr;
    // Kept apart from actionRenameItem, and actionLocalDeleteItem from actionDeleteItem, so each
    // can have its own enabled state and its own slot.
    QAction *actionLocalRenameItem = nullptr;
    QAction *actionLocalDeleteItem = nullptr;
    QAction *actionBrowseDesktop = nullptr;
    QAction *actionBrowseMyDocuments = nullptr;
    QAction *actionBrowseComputer = nullptr;
    QAction *actionBackupAllVault = nullptr;
    QAction *actionRestore_Vault = nullptr;
    QAction *actionOptions = nullptr;
    QAction *actionVaultProperty = nullptr;
    QAction *actionAddSyncPeer = nullptr;
    QAction *actionSyncStatus = nullptr;
    QAction *actionOpenInExplorer = nullptr;
    QAction *actionBackupVault = nullptr;
    // One QAction can sit in several menus and tool bars at once, and its text, checked and
    // enabled state then change in all of them together.
    QAction *actionShowName = nullptr;
    QAction *actionShowType = nullptr;
    QAction *actionShowOriginalSize = nullptr;
    QAction *actionShowDateCreated = nullptr;
    QAction *actionShowDateModified = nullptr;

    // A stacked widget shows one page at a time, so the login page and the vault page are never
    // visible together.
    QStackedWidget *centralStackedWidget = nullptr;
    // Login page.
    QFrame *loginScreenWidget = nullptr;
    QLabel *lblLoginImage = nullptr;
    QComboBox *cboLanguage = nullptr;
    QLineEdit *ledPassword = nullptr;
    QPushButton *btnVirKeyBoard = nullptr;
    QPushButton *btnLogin = nullptr;
    QPushButton *passwordHint = nullptr;
    // Vault page.
    QFrame *viewScreenFrame = nullptr;
    QSplitter *mainSplitter = nullptr;
    QFrame *vaultPane = nullptr;
    QFrame *vyrViewHeaderFrame = nullptr;
    QLabel *lblVaultTitle = nullptr;
    QLineEdit *qSearchLed = nullptr;
    QStackedWidget *vyrViewStackedWidget = nullptr;
    // This view, dirView and fsTreeView share the type behind MainTreeView, so changing that alias
    // changes all three.
    MainTreeView *treeView = nullptr;
    MainListView *listView = nullptr;
    MainTreeView *dirView = nullptr;
    QFrame *computerPane = nullptr;
    QFrame *comViewHeaderFrame = nullptr;
    QLabel *lblComputerTitle = nullptr;
    QSplitter *computerSplitter = nullptr;
    QFrame *locationColumn = nullptr;
    MainLocalDirView *fsDirView = nullptr;
    // A stack of its own, separate from vyrViewStackedWidget: switching the page in one pane
    // leaves the other as it is.
    QStackedWidget *computerViewStackedWidget = nullptr;
    MainTreeView *fsTreeView = nullptr;

    QToolBar *main_ToolBar = nullptr;
    // The tool-bar entry of the stretching spacer; actions are inserted in
    // front of it.
    QAction *toolBarStretchAction = nullptr;
    QLabel *lblLogo = nullptr;

    QMenuBar *menuBar = nullptr;
    QMenu *menuFile = nullptr;
    QMenu *menuNew = nullptr;
    QMenu *menuEdit = nullptr;
    QMenu *menuView = nullptr;
    QMenu *menuTool = nullptr;
    QMenu *menuHelp = nullptr;

    QStatusBar *statusBar = nullptr;
    QLabel *lblStatusIcon = nullptr;
    QLabel *lblStatusText = nullptr;

    // Call this before any member is dereferenced.
    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);

private:
    // Private, so only this class's own methods can ask for a button.
    QToolButton *toolButton(QWidget *parent, QAction *action);
};
