/*
 * Builds the main window's widgets, actions and menus by hand and gives them their texts. setupUi
 * first creates the actions, because the tool buttons and menus made after them refer to them,
 * then the login page, the vault page with its two panes, the tool bar, the menus, the status bar
 * and the style sheet. It ends by calling retranslateUi for most of the texts and then connecting
 * slots by object name. The object names are therefore shared ground: the style sheet selectors
 * and the slot connections both depend on them. The small helpers at the top only keep repeated
 * settings in one place.
 */
#include "mainwindowform.h"

#include "languages.h"

#include <QApplication>
#include <QFile>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMainWindow>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The window is made the parent, so it deletes the action and connectSlotsByName finds it among
// its children. The name must be the one the slots use. Without an icon path the action keeps a
// null icon.
QAction *makeAction(QMainWindow *window, const char *name, const char *icon = nullptr)
{
    auto *action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    if (icon)
        action->setIcon(QIcon(QString::fromLatin1(icon)));
    return action;
}

// Shared by the actions and by the New submenu; it is a plain Latin-1 string, so each use converts
// it first.
const char *const transparentIcon = ":/res/transparent_icon.png";

// Makes a separator from an empty frame: the shape, HLine or VLine, gives its direction, and the
// layout it is added to gives its length.
QFrame *line(QWidget *parent, QFrame::Shape shape, QFrame::Shadow shadow)
{
    auto *l = new QFrame(parent);
    l->setFrameShape(shape);
    l->setFrameShadow(shadow);
    return l;
}

// Gives both pages of the central stack the same look, so that changing between them changes
// neither the background nor the smallest size.
void whitePage(QFrame *page)
{
    page->setMinimumSize(600, 240);
    // Without this a plain child widget does not paint its own background, and the white set in
    // the palette below would not show.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    page->setFrameShape(QFrame::StyledPanel);
    page->setFrameShadow(QFrame::Plain);
    page->setLineWidth(0);
    page->setContentsMargins(0, 0, 0, 0);
}

// Only the height is fixed; the width is left to the layout. The font size is in pixels like the
// height, so the 14-pixel text keeps its proportion to the 32 or 24 pixels the callers pass.
QLabel *titleLabel(QWidget *parent, int height)
{
    auto *label = new QLabel(parent);
    label->setFixedHeight(height);
    QFont font = label->font();
    font.setPixelSize(14);
    font.setWeight(75);
    label->setFont(font);
    return label;
}

} // namespace

QToolButton *Ui_MainWindowClass::toolButton(QWidget *parent, QAction *action)
{
    auto *button = new QToolButton(parent);
    // The button takes its icon, tool tip and enabled state from the action and follows later
    // changes, so a text set in retranslateUi reaches it without more code.
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    // A 24-pixel icon in a 32-pixel button leaves 4 pixels on each side.
    button->setFixedSize(32, 32);
    button->setIconSize(QSize(24, 24));
    return button;
}

// Meant to run once for each window: a second call would build a second set of actions and widgets
// and point the members at it. All objects hang below the window in the parent tree, so the window
// deletes them.
void Ui_MainWindowClass::setupUi(QMainWindow *window)
{
    // A name the caller has already given is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindowClass"));
    window->resize(900, 580);
    window->setMinimumSize(640, 240);
    window->setIconSize(QSize(16, 16));
    window->setContentsMargins(0, 0, 0, 0);

    actionAdd_Files = makeAction(window, "actionAdd_Files", ":/res/file_add.png");
    actionNew_Vault = makeAction(window, "actionNew_Vault", transparentIcon);
    actionNew_Flash = makeAction(window, "actionNew_Flash");
    actionRemove_Vault = makeAction(window, "actionRemove_Vault", transparentIcon);
    actionExit = makeAction(window, "actionExit", transparentIcon);
    actionSynchronize = makeAction(window, "actionSynchronize", ":/res/refresh_32.png");
    // Starts disabled; whoever makes the command usable has to enable it, and the menu entry
    // follows.
    actionSynchronize->setEnabled(false);
    actionList = makeAction(window, "actionList");
    actionList->setCheckable(true);
    actionThumbnail = makeAction(window, "actionThumbnail");
    actionThumbnail->setCheckable(true);
    actionDetails = makeAction(window, "actionDetails");
    actionDetails->setCheckable(true);
    // Details is the view marked at the start. The three view actions are in no action group here,
    // so checking one does not uncheck the others; the code that changes the view has to do that.
    actionDetails->setChecked(true);
    actionSupport_Center = makeAction(window, "actionSupport_Center", ":/res/help_earth.png");
    actionNew_Folder = makeAction(window, "actionNew_Folder", ":/res/folder_add.png");
    actionRemove_Folder = makeAction(window, "actionRemove_Folder");
    actionDecrypt_File = makeAction(window, "actionDecrypt_File", transparentIcon);
    actionAdd_Existing_Vault = makeAction(window, "actionAdd_Existing_Vault", transparentIcon);
    actionChange_Password = makeAction(window, "actionChange_Password", transparentIcon);
    actionAbout = makeAction(window, "actionAbout", ":/res/about.png");
    actionCheckUpdate = makeAction(window, "actionCheckUpdate", transparentIcon);
    actionLock = makeAction(window, "actionLock", ":/res/lock.png");
    actionCopyItem = makeAction(window, "actionCopyItem", ":/res/copy.png");
    actionCopyItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    actionCutItem = makeAction(window, "actionCutItem", ":/res/cut.png");
    actionCutItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    actionPasteItem = makeAction(window, "actionPasteItem", ":/res/paste.png");
    actionPasteItem->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    actionMoveItem = makeAction(window, "actionMoveItem", ":/res/move.png");
    actionRenameItem = makeAction(window, "actionRenameItem", transparentIcon);
    actionRenameItem->setShortcut(QKeySequence(Qt::Key_F2));
    actionRestoreItem = makeAction(window, "actionRestoreItem", ":/res/back_16.png");
    actionDeleteItem = makeAction(window, "actionDeleteItem", transparentIcon);
    actionDeleteItem->setShortcut(QKeySequence(Qt::Key_Delete));
    actionMoveBack = makeAction(window, "actionMoveBack", ":/res/back.png");
    actionMoveForward = makeAction(window, "actionMoveForward", ":/res/forward.png");
    actionMoveHome = makeAction(window, "actionMoveHome", ":/res/jump.png");
    actionSelectAll = makeAction(window, "actionSelectAll", transparentIcon);
    actionSelectAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    actionLocalRenameItem = makeAction(window, "actionLocalRenameItem");
    // The same keys as actionRenameItem and actionDeleteItem. A shortcut works only through
    // widgets its action was added to, and these two are added to none here. If both actions of a
    // pair can be reached from the same focus, Qt reports the key as ambiguous and triggers
    // neither.
    actionLocalRenameItem->setShortcut(QKeySequence(Qt::Key_F2));
    actionLocalDeleteItem = makeAction(window, "actionLocalDeleteItem");
    actionLocalDeleteItem->setShortcut(QKeySequence(Qt::Key_Delete));
    {
        // Needed only for the three system icons. QIcon is a value that setIcon copies, so the
        // provider can be deleted at the end of the block.
        auto *icons = new QFileIconProvider;
        actionBrowseDesktop = makeAction(window, "actionBrowseDesktop");
        actionBrowseDesktop->setIcon(icons->icon(QFileIconProvider::Desktop));
        actionBrowseMyDocuments = makeAction(window, "actionBrowseMyDocuments");
        actionBrowseMyDocuments->setIcon(icons->icon(QFileIconProvider::Folder));
        actionBrowseComputer = makeAction(window, "actionBrowseComputer");
        actionBrowseComputer->setIcon(icons->icon(QFileIconProvider::Computer));
        delete icons;
    }
    actionBackupAllVault = makeAction(window, "actionBackupAllVault", transparentIcon);
    actionRestore_Vault = makeAction(window, "actionRestore_Vault", transparentIcon);
    actionOptions = makeAction(window, "actionOptions", transparentIcon);
    actionVaultProperty = makeAction(window, "actionVaultProperty");
    actionAddSyncPeer = makeAction(window, "actionAddSyncPeer", ":/res/refresh_16.png");
    actionAddSyncPeer->setEnabled(false);
    actionSyncStatus = makeAction(window, "actionSyncStatus", transparentIcon);
    actionSyncStatus->setEnabled(false);
    actionOpenInExplorer = makeAction(window, "actionOpenInExplorer", transparentIcon);
    actionBackupVault = makeAction(window, "actionBackupVault", transparentIcon);

    // ---- Central widget: page 0 login, page 1 vaults.
    centralStackedWidget = new QStackedWidget(window);
    // The pages get their index from the order of the addWidget calls below, so that order must
    // stay as it is.
    centralStackedWidget->setObjectName(QStringLiteral("centralStackedWidget"));
    centralStackedWidget->setContentsMargins(0, 0, 0, 0);

    loginScreenWidget = new QFrame(centralStackedWidget);
    loginScreenWidget->setObjectName(QStringLiteral("loginScreenWidget"));
    whitePage(loginScreenWidget);
    auto *loginGrid = new QGridLayout(loginScreenWidget);
    // The grid has five columns. The contents span columns 1 to 3, and the empty columns 0 and 4
    // share the spare width equally, which keeps the form centred.
    loginGrid->setContentsMargins(0, 0, 0, 0);
    lblLoginImage = new QLabel(loginScreenWidget);
    lblLoginImage->setObjectName(QStringLiteral("lblLoginImage"));
    lblLoginImage->setPixmap(QPixmap(QStringLiteral(":/res/vault_app-icon.png")));
    // The picture's row grows with the window; aligned to the bottom, the picture stays just above
    // the form.
    lblLoginImage->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    loginGrid->addWidget(lblLoginImage, 0, 1, 1, 3);
    // Row 0 stretches by 6, row 2 by 4 and the form's row not at all. Of 100 spare pixels about 60
    // go above the form and 40 below it.
    loginGrid->setRowStretch(0, 6);

    auto *loginBox = new QVBoxLayout;
    loginBox->setAlignment(Qt::AlignHCenter);
    cboLanguage = new QComboBox(loginScreenWidget);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->setFixedWidth(180);
    // Item 0 is a placeholder whose text comes from retranslateUi. The languages follow it, so the
    // language at position 0 of languageNames() is item 1 of the box, and code that reads the
    // index must subtract one.
    cboLanguage->addItem(QString());
    cboLanguage->addItems(Languages::languageNames());
    loginBox->addWidget(cboLanguage, 0, Qt::AlignHCenter);
    auto *passwordRow = new QHBoxLayout;
    ledPassword = new QLineEdit(loginScreenWidget);
    ledPassword->setObjectName(QStringLiteral("ledPassword"));
    // Wide enough for its placeholder text at the default fonts.
    ledPassword->setFixedWidth(180);
    // Typed characters are shown masked.
    ledPassword->setEchoMode(QLineEdit::Password);
    passwordRow->addWidget(ledPassword);
    btnVirKeyBoard = new QPushButton(loginScreenWidget);
    btnVirKeyBoard->setObjectName(QStringLiteral("btnVirKeyBoard"));
    btnVirKeyBoard->setIcon(QIcon(QStringLiteral(":/res/virtualkeyboard-icon.png")));
    btnVirKeyBoard->setFlat(true);
    btnVirKeyBoard->setFixedWidth(26);
    passwordRow->addWidget(btnVirKeyBoard);
    loginBox->addLayout(passwordRow);
    btnLogin = new QPushButton(loginScreenWidget);
    // The name is what a slot for this button is connected by at the end of setupUi.
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    // At least 80 pixels, wider where a translation needs it.
    btnLogin->setMinimumWidth(80);
    btnLogin->setDefault(true);
    loginBox->addWidget(btnLogin, 0, Qt::AlignHCenter);
    passwordHint = new QPushButton(loginScreenWidget);
    passwordHint->setObjectName(QStringLiteral("passwordHint"));
    passwordHint->setFlat(true);
    passwordHint->setCursor(Qt::PointingHandCursor);
    passwordHint->setStyleSheet(QStringLiteral("color: gray"));
    loginBox->addWidget(passwordHint, 0, Qt::AlignHCenter);
    loginGrid->addLayout(loginBox, 1, 1, 1, 3);
    // An empty frame that keeps at least 40 pixels free below the form, even when the window is
    // low and the stretch has nothing to share out.
    auto *loginSpacer = new QFrame(loginScreenWidget);
    loginSpacer->setMinimumSize(40, 40);
    loginGrid->addWidget(loginSpacer, 2, 1, 1, 3);
    loginGrid->setRowStretch(2, 4);
    loginGrid->setColumnStretch(0, 1);
    loginGrid->setColumnStretch(4, 1);
    // Added first, so it is page 0, which a QStackedWidget shows until another page is chosen.
    centralStackedWidget->addWidget(loginScreenWidget);

    viewScreenFrame = new QFrame(centralStackedWidget);
    viewScreenFrame->setObjectName(QStringLiteral("viewScreenFrame"));
    whitePage(viewScreenFrame);
    auto *viewLayout = new QVBoxLayout(viewScreenFrame);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    // Vertical puts the panes one above the other, with the handle between them.
    mainSplitter = new QSplitter(Qt::Vertical, viewScreenFrame);
    mainSplitter->setObjectName(QStringLiteral("mainSplitter"));
    // Much wider than a usual handle, so it stays easy to grab when the lower pane is collapsed.
    mainSplitter->setHandleWidth(25);
    viewLayout->addWidget(mainSplitter);

    // Vault pane.
    vaultPane = new QFrame(mainSplitter);
    vaultPane->setObjectName(QStringLiteral("vaultPane"));
    auto *vaultLayout = new QVBoxLayout(vaultPane);
    vaultLayout->setContentsMargins(0, 0, 0, 0);
    vaultLayout->setSpacing(0);
    vyrViewHeaderFrame = new QFrame(vaultPane);
    vyrViewHeaderFrame->setObjectName(QStringLiteral("vyrViewHeaderFrame"));
    // The header keeps its own height, so extra height in the pane goes to the views below it.
    vyrViewHeaderFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *headerGrid = new QGridLayout(vyrViewHeaderFrame);
    headerGrid->setContentsMargins(10, 0, 10, 0);
    lblVaultTitle = titleLabel(vyrViewHeaderFrame, 32);
    lblVaultTitle->setObjectName(QStringLiteral("lblVaultTitle"));
    // The title takes the width the tool row leaves, which keeps the buttons and the search field
    // at the right edge.
    lblVaultTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lblVaultTitle->setMinimumWidth(0);
    headerGrid->addWidget(lblVaultTitle, 0, 0);
    auto *toolRow = new QHBoxLayout;
    toolRow->setSpacing(2);
    // These buttons share their actions with the menus where an action is in both, so enabling or
    // disabling the action changes both places at once.
    toolRow->addWidget(toolButton(vyrViewHeaderFrame, actionMoveBack));
    toolRow->addWidget(toolButton(vyrViewHeaderFrame, actionMoveForward));
    toolRow->addWidget(toolButton(vyrViewHeaderFrame, actionMoveHome));
    toolRow->addWidget(line(vyrViewHeaderFrame, QFrame::VLine, QFrame::Sunken));
    toolRow->addWidget(toolButton(vyrViewHeaderFrame, actionAdd_Files));
    toolRow->addWidget(toolButton(vyrViewHeaderFrame, actionNew_Folder));
    toolRow->addWidget(line(vyrViewHeaderFrame, QFrame::VLine, QFrame::Sunken));
    toolRow->addWidget(toolButton(vyrViewHeaderFrame, actionCopyItem));
    toolRow->addWidget(toolButton(vyrViewHeaderFrame, actionCutItem));
    toolRow->addWidget(toolButton(vyrViewHeaderFrame, actionPasteItem));
    // A fixed gap of 8 pixels between the last button and the search field.
    toolRow->addItem(new QSpacerItem(8, 24, QSizePolicy::Fixed, QSizePolicy::Minimum));
    qSearchLed = new QLineEdit(vyrViewHeaderFrame);
    qSearchLed->setObjectName(QStringLiteral("qSearchLed"));
    qSearchLed->setFixedSize(150, 24);
    toolRow->addWidget(qSearchLed);
    headerGrid->addLayout(toolRow, 0, 1);
    vaultLayout->addWidget(vyrViewHeaderFrame);
    vaultLayout->addWidget(line(vaultPane, QFrame::HLine, QFrame::Raised));
    vyrViewStackedWidget = new QStackedWidget(vaultPane);
    vyrViewStackedWidget->setObjectName(QStringLiteral("vyrViewStackedWidget"));
    treeView = new MainTreeView(vyrViewStackedWidget);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setFrameShape(QFrame::NoFrame);
    // Page 0, the one shown at the start; the list view added next becomes page 1. Both fill the
    // same place, and only one is visible at a time.
    vyrViewStackedWidget->addWidget(treeView);
    listView = new MainListView(vyrViewStackedWidget);
    listView->setObjectName(QStringLiteral("listView"));
    listView->setFrameShape(QFrame::NoFrame);
    vyrViewStackedWidget->addWidget(listView);
    vaultLayout->addWidget(vyrViewStackedWidget);
    // This tree is a child of the page but is in no layout, so code that shows it must also place
    // it and give it a size.
    dirView = new MainTreeView(viewScreenFrame);
    dirView->setObjectName(QStringLiteral("dirView"));
    dirView->setHeaderHidden(true);
    // Without this it would appear together with its parent, lying over the panes.
    dirView->hide();
    // The vault pane has to come before the computer pane: the splitter numbers its widgets in
    // this order, and setSizes below relies on it.
    mainSplitter->addWidget(vaultPane);

    // Computer pane.
    computerPane = new QFrame(mainSplitter);
    computerPane->setObjectName(QStringLiteral("computerPane"));
    auto *computerLayout = new QVBoxLayout(computerPane);
    computerLayout->setContentsMargins(0, 0, 0, 0);
    computerLayout->setSpacing(0);
    comViewHeaderFrame = new QFrame(computerPane);
    comViewHeaderFrame->setObjectName(QStringLiteral("comViewHeaderFrame"));
    // As in the vault pane, the header keeps its height and the views take the rest.
    comViewHeaderFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *comHeaderLayout = new QVBoxLayout(comViewHeaderFrame);
    comHeaderLayout->setContentsMargins(10, 5, 10, 5);
    lblComputerTitle = titleLabel(comViewHeaderFrame, 24);
    lblComputerTitle->setObjectName(QStringLiteral("lblComputerTitle"));
    comHeaderLayout->addWidget(lblComputerTitle);
    computerLayout->addWidget(comViewHeaderFrame);
    computerLayout->addWidget(line(computerPane, QFrame::HLine, QFrame::Raised));
    computerSplitter = new QSplitter(Qt::Horizontal, computerPane);
    computerSplitter->setObjectName(QStringLiteral("computerSplitter"));
    locationColumn = new QFrame(computerSplitter);
    locationColumn->setObjectName(QStringLiteral("locationColumn"));
    auto *locationRow = new QHBoxLayout(locationColumn);
    locationRow->setContentsMargins(0, 0, 0, 0);
    locationRow->setSpacing(0);
    auto *locationBox = new QVBoxLayout;
    locationBox->setContentsMargins(0, 0, 0, 0);
    locationBox->setSpacing(0);
    // A fixed gap of 5 pixels above the buttons; the same gap follows below them.
    locationBox->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));
    // The list gives the order on screen from top to bottom. These buttons show a caption beside
    // the icon and keep no fixed size, so the toolButton helper does not fit them.
    for (QAction *action : {actionBrowseComputer, actionBrowseDesktop, actionBrowseMyDocuments}) {
        auto *button = new QToolButton(locationColumn);
        // The caption is the action's text, still empty here; it appears when retranslateUi sets
        // it.
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        // As high as the caption needs: it is set later, in the chosen
        // language, whose font may be taller.
        button->setSizePolicy(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        locationBox->addWidget(button);
    }
    locationBox->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *grayLine = new QFrame(locationColumn);
    grayLine->setFixedHeight(1);
    // The colour comes from a style sheet on a frame one pixel high, so it does not depend on the
    // palette as the frames made by line() do.
    grayLine->setStyleSheet(QStringLiteral("background-color: #d5d5d5;"));
    locationBox->addWidget(grayLine);
    auto *dirBox = new QHBoxLayout;
    // The left margin sets the tree 5 pixels in from the edge of the pane.
    dirBox->setContentsMargins(5, 0, 0, 0);
    fsDirView = new MainLocalDirView(locationColumn);
    fsDirView->setObjectName(QStringLiteral("fsDirView"));
    fsDirView->setFrameShape(QFrame::NoFrame);
    fsDirView->setHeaderHidden(true);
    // The drive tree gives up height first when the pane is low.
    fsDirView->setMinimumHeight(24);
    dirBox->addWidget(fsDirView);
    locationBox->addLayout(dirBox);
    locationRow->addLayout(locationBox);
    locationRow->addWidget(line(locationColumn, QFrame::VLine, QFrame::Raised));
    computerSplitter->addWidget(locationColumn);
    auto *fileSide = new QFrame(computerSplitter);
    auto *fileSideRow = new QHBoxLayout(fileSide);
    fileSideRow->setContentsMargins(0, 0, 0, 0);
    fileSideRow->setSpacing(0);
    // Together with the line at the right of the location column, this one borders the splitter
    // handle on both sides.
    fileSideRow->addWidget(line(fileSide, QFrame::VLine, QFrame::Raised));
    computerViewStackedWidget = new QStackedWidget(fileSide);
    computerViewStackedWidget->setObjectName(QStringLiteral("computerViewStackedWidget"));
    fsTreeView = new MainTreeView(computerViewStackedWidget);
    fsTreeView->setObjectName(QStringLiteral("fsTreeView"));
    fsTreeView->setFrameShape(QFrame::NoFrame);
    // The only page this code adds to the stack, so it is the one shown.
    computerViewStackedWidget->addWidget(fsTreeView);
    fileSideRow->addWidget(computerViewStackedWidget);
    computerSplitter->addWidget(fileSide);
    // The sizes act as proportions when the splitter has another width: at 900 pixels, 225 and 575
    // of 800 become roughly 253 and 647.
    computerSplitter->setSizes({225, 575});
    computerLayout->addWidget(computerSplitter);
    mainSplitter->addWidget(computerPane);
    // One size for each pane, in the order they were added, so both must be in the splitter by
    // now. The 0 starts the computer pane collapsed; the user can pull it open by the handle.
    mainSplitter->setSizes({600, 0});
    // Becomes page 1, after the login page.
    centralStackedWidget->addWidget(viewScreenFrame);
    // The window takes ownership of the stack and keeps it sized to its central area.
    window->setCentralWidget(centralStackedWidget);

    // ---- Tool bar.
    main_ToolBar = new QToolBar(window);
    main_ToolBar->setObjectName(QStringLiteral("main_ToolBar"));
    // The bar can be neither moved nor torn off, so its place and fixed height hold.
    main_ToolBar->setMovable(false);
    main_ToolBar->setFloatable(false);
    main_ToolBar->setIconSize(QSize(32, 32));
    // 42 pixels leave a bold text beside a 32-pixel icon one pixel short at
    // the default fonts.
    main_ToolBar->setFixedHeight(44);
    main_ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    main_ToolBar->setContentsMargins(5, 0, 5, 0);
    // A hovered or pressed button's native panel is shaded from the button
    // colour, which is transparent here, and comes out black; those states
    // get a light veil of their own. The veil keeps the native margins, so
    // the icon and text do not move.
    main_ToolBar->setStyleSheet(
        QStringLiteral("QToolButton {background-color: transparent; color:white; font: bold;}"
                       "QToolButton:hover {background-color: rgba(255, 255, 255, 40);"
                       " border: 1px solid rgba(255, 255, 255, 90); border-radius: 3px;}"
                       "QToolButton:pressed {background-color: rgba(255, 255, 255, 70);"
                       " border: 1px solid rgba(255, 255, 255, 110); border-radius: 3px;}"));
    auto *fixedSpacer = new QWidget(main_ToolBar);
    // A left margin of 10 pixels, as high as the bar; the height must follow if that of the bar
    // changes.
    fixedSpacer->setFixedSize(10, 44);
    main_ToolBar->addWidget(fixedSpacer);
    auto *stretch = new QWidget(main_ToolBar);
    // An empty widget that takes all spare width and so pushes the logo to the right end.
    stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    stretch->setFixedHeight(44);
    // The action that stands for the stretch is kept because a tool bar inserts before an action:
    // buttons inserted before this one land to the left of the free space. No command buttons are
    // added to the bar here.
    toolBarStretchAction = main_ToolBar->addWidget(stretch);
    lblLogo = new QLabel(main_ToolBar);
    lblLogo->setObjectName(QStringLiteral("lblLogo"));
    lblLogo->setPixmap(QPixmap(QStringLiteral(":/res/vault_logo.png")));
    // At 37 pixels the logo fits into the 44-pixel bar; the left margin below is taken from its
    // 200 pixels of width.
    lblLogo->setFixedSize(200, 37);
    lblLogo->setContentsMargins(8, 0, 0, 0);
    main_ToolBar->addWidget(lblLogo);
    window->addToolBar(Qt::TopToolBarArea, main_ToolBar);

    // ---- Menus. An action added again moves to the end of its menu.
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuFile = new QMenu(menuBar);
    menuFile->setObjectName(QStringLiteral("menuFile"));
    // Being a child of the File menu only settles ownership; the submenu appears there once its
    // menuAction is added.
    menuNew = new QMenu(menuFile);
    menuNew->setObjectName(QStringLiteral("menuNew"));
    menuNew->setIcon(QIcon(QString::fromLatin1(transparentIcon)));
    menuEdit = new QMenu(menuBar);
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuView = new QMenu(menuBar);
    menuView->setObjectName(QStringLiteral("menuView"));
    menuTool = new QMenu(menuBar);
    menuTool->setObjectName(QStringLiteral("menuTool"));
    menuHelp = new QMenu(menuBar);
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    window->setMenuBar(menuBar);
    // The order of these calls is the order on the menu bar.
    menuBar->addAction(menuFile->menuAction());
    menuBar->addAction(menuEdit->menuAction());
    menuBar->addAction(menuView->menuAction());
    menuBar->addAction(menuTool->menuAction());
    menuBar->addAction(menuHelp->menuAction());

    menuFile->addAction(menuNew->menuAction());
    menuFile->addAction(actionAdd_Files);
    menuFile->addAction(actionDecrypt_File);
    menuFile->addSeparator();
    menuFile->addAction(actionAdd_Existing_Vault);
    menuFile->addAction(actionRemove_Vault);
    menuFile->addSeparator();
    // These two were added above and now move here. The menu ends up as New, separator, Add
    // Existing Vault and Disconnect Vault, separator, Add File(s) and Save File(s) to, separator,
    // Lock and Exit. The first separator stays behind directly after New.
    menuFile->addAction(actionAdd_Files);
    menuFile->addAction(actionDecrypt_File);
    menuFile->addSeparator();
    menuFile->addAction(actionLock);
    menuFile->addAction(actionExit);
    // The submenu can be filled after it was added to the File menu, because its entries are read
    // when it opens.
    menuNew->addAction(actionNew_Folder);
    menuNew->addAction(actionNew_Vault);
    menuNew->addAction(actionNew_Flash);
    menuEdit->addAction(actionCopyItem);
    menuEdit->addAction(actionCutItem);
    menuEdit->addAction(actionPasteItem);
    menuEdit->addSeparator();
    menuEdit->addAction(actionRenameItem);
    menuEdit->addAction(actionDeleteItem);
    menuEdit->addAction(actionMoveItem);
    menuEdit->addAction(actionSelectAll);
    menuView->addAction(actionDetails);
    menuView->addAction(actionList);
    menuView->addAction(actionThumbnail);
    menuTool->addAction(actionSynchronize);
    menuTool->addAction(actionAddSyncPeer);
    menuTool->addAction(actionSyncStatus);
    menuTool->addAction(actionOptions);
    menuHelp->addAction(actionSupport_Center);
    menuHelp->addAction(actionCheckUpdate);
    menuHelp->addAction(actionAbout);

    // ---- Status bar with the vault statistics (hidden until a vault shows).
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    statusBar->setContentsMargins(8, 0, 8, 0);
    // Two lines of vault statistics; taller where the font needs it.
    statusBar->setMinimumHeight(52);
    statusBar->setStyleSheet(QStringLiteral("QStatusBar::item {border: none;}"));
    lblStatusIcon = new QLabel(statusBar);
    lblStatusIcon->setObjectName(QStringLiteral("lblStatusIcon"));
    lblStatusIcon->setFixedSize(40, 40);
    // Scales the picture to the fixed 40 by 40 pixels, whatever size the file has.
    lblStatusIcon->setScaledContents(true);
    lblStatusIcon->setPixmap(QPixmap(QStringLiteral(":/res/vault.png")));
    // A widget hidden explicitly stays hidden when it is added to the status bar and when the
    // window is shown, so the code that fills in the statistics has to show both labels.
    lblStatusIcon->hide();
    lblStatusText = new QLabel(statusBar);
    lblStatusText->setObjectName(QStringLiteral("lblStatusText"));
    lblStatusText->hide();
    statusBar->addWidget(lblStatusIcon);
    // The stretch of 1 gives the text all the width beside the icon.
    statusBar->addWidget(lblStatusText, 1);
    window->setStatusBar(statusBar);

    // Background pictures only where the built-in picture exists.
    QString style;
    // The selectors use object names set above; renaming one of those widgets without changing it
    // here loses its background without any error.
    const struct { const char *selector; const char *picture; } backgrounds[] = {
        {"#main_ToolBar", ":/res/top_bar.png"},
        {"#statusBar", ":/res/footer_bg.png"},
        {"#vyrViewHeaderFrame, #comViewHeaderFrame", ":/res/header_bg.png"},
    };
    for (const auto &b : backgrounds) {
        // A path that starts with a colon is looked up in the built-in resources. If the picture
        // is absent, its rule is left out and the widget keeps its normal background.
        if (QFile::exists(QString::fromLatin1(b.picture)))
            style += QStringLiteral("%1 { background-image: url(%2); }\n")
                         .arg(QLatin1String(b.selector), QLatin1String(b.picture));
    }
    // Added with or without a picture. The selector names the bar alone, so its buttons keep the
    // borders their own style sheet gives them.
    style += QStringLiteral("#main_ToolBar { border: none; }");
    // The sheet applies to the whole widget tree below the window and works together with the
    // sheets set on single widgets. It is set once, after all the rules are joined.
    window->setStyleSheet(style);

    // These five are in no menu here. They get their texts in this place, and retranslateUi does
    // not touch them. They are made before the slots are connected, so slots named after them are
    // found.
    actionShowName = makeAction(window, "actionShowName");
    actionShowName->setCheckable(true);
    actionShowName->setText(QStringLiteral("Name"));
    actionShowType = makeAction(window, "actionShowType");
    actionShowType->setCheckable(true);
    actionShowType->setText(QStringLiteral("Type"));
    actionShowOriginalSize = makeAction(window, "actionShowOriginalSize");
    actionShowOriginalSize->setCheckable(true);
    actionShowOriginalSize->setText(QStringLiteral("Size"));
    actionShowDateCreated = makeAction(window, "actionShowDateCreated");
    actionShowDateCreated->setCheckable(true);
    actionShowDateCreated->setText(QStringLiteral("Date Created"));
    actionShowDateModified = makeAction(window, "actionShowDateModified");
    actionShowDateModified->setCheckable(true);
    actionShowDateModified->setText(QStringLiteral("Date"));

    // Most texts are set only there, so the window would come up without captions if this call
    // were dropped.
    retranslateUi(window);
    // Has to stay last: it searches the window's children for object names and connects slots
    // named after them, so on_btnLogin_clicked() would go with btnLogin. An object made or named
    // later is missed, and a renamed one loses its slot at run time, not when compiling.
    QMetaObject::connectSlotsByName(window);
}

// Sets texts and nothing else, so it can run again after the language has changed; setupUi must
// have run before. The context MainWindowClass and the English text together are the key of a
// translation: changing an English text here brings back English until the translations have the
// new one. The window argument is not used.
void Ui_MainWindowClass::retranslateUi(QMainWindow *)
{
    // Replaces the empty text of the placeholder; the language names after it stay as they are.
    cboLanguage->setItemText(0, QApplication::translate("MainWindowClass", "[Select Language]"));
    btnLogin->setText(QApplication::translate("MainWindowClass", "Login"));
    passwordHint->setText(QApplication::translate("MainWindowClass", "Forgot your password?"));
    ledPassword->setPlaceholderText(QApplication::translate("MainWindowClass", "Enter Your Password"));
    btnVirKeyBoard->setToolTip(QApplication::translate("MainWindowClass", "Virtual keyboard"));
    lblComputerTitle->setText(QApplication::translate("MainWindowClass", "My Computer"));
    // Puts the title back to its general text, so code that shows another title there must set it
    // again after a change of language.
    lblVaultTitle->setText(QApplication::translate("MainWindowClass", "My Vaults"));

    // A new action text reaches the menu entries and tool buttons of that action by itself, so
    // there are no separate lines for them.
    actionAdd_Files->setText(QApplication::translate("MainWindowClass", "Add File(s)"));
    actionNew_Vault->setText(QApplication::translate("MainWindowClass", "New Vault"));
    actionNew_Flash->setText(QApplication::translate("MainWindowClass", "New Flash Drive"));
    // The caption is what the user knows the command by, and it can differ from the member's name:
    // actionRemove_Vault reads Disconnect Vault, actionThumbnail Icons and actionDecrypt_File Save
    // File(s) to.
    actionRemove_Vault->setText(QApplication::translate("MainWindowClass", "Disconnect Vault"));
    actionExit->setText(QApplication::translate("MainWindowClass", "Exit"));
    actionSynchronize->setText(QApplication::translate("MainWindowClass", "Synchronize"));
    actionList->setText(QApplication::translate("MainWindowClass", "List"));
    actionThumbnail->setText(QApplication::translate("MainWindowClass", "Icons"));
    actionDetails->setText(QApplication::translate("MainWindowClass", "Details"));
    actionSupport_Center->setText(QApplication::translate("MainWindowClass", "Get Online Support..."));
    actionNew_Folder->setText(QApplication::translate("MainWindowClass", "New Folder"));
    actionRemove_Folder->setText(QApplication::translate("MainWindowClass", "Remove Folder"));
    actionDecrypt_File->setText(QApplication::translate("MainWindowClass", "Save File(s) to"));
    actionAdd_Existing_Vault->setText(QApplication::translate("MainWindowClass", "Add Existing Vault"));
    actionChange_Password->setText(QApplication::translate("MainWindowClass", "Change Password"));
    actionAbout->setText(QApplication::translate("MainWindowClass", "About"));
    actionCheckUpdate->setText(QApplication::translate("MainWindowClass", "Check For Updates"));
    actionLock->setText(QApplication::translate("MainWindowClass", "Lock"));
    actionCopyItem->setText(QApplication::translate("MainWindowClass", "Copy"));
    actionCutItem->setText(QApplication::translate("MainWindowClass", "Cut"));
    actionPasteItem->setText(QApplication::translate("MainWindowClass", "Paste"));
    actionMoveItem->setText(QApplication::translate("MainWindowClass", "Move to Folder..."));
    actionRenameItem->setText(QApplication::translate("MainWindowClass", "Rename"));
    actionRestoreItem->setText(QApplication::translate("MainWindowClass", "Show previous versions"));
    actionDeleteItem->setText(QApplication::translate("MainWindowClass", "Delete"));
    actionMoveBack->setText(QApplication::translate("MainWindowClass", "Go Back"));
    actionMoveForward->setText(QApplication::translate("MainWindowClass", "Go Forward"));
    actionMoveHome->setText(QApplication::translate("MainWindowClass", "Go Home"));
    actionSelectAll->setText(QApplication::translate("MainWindowClass", "Select All"));
    // The same key as for actionRenameItem, so one translation serves both; the Delete pair shares
    // its translation in the same way.
    actionLocalRenameItem->setText(QApplication::translate("MainWindowClass", "Rename"));
    actionLocalDeleteItem->setText(QApplication::translate("MainWindowClass", "Delete"));
    // These three texts are also the captions of the location buttons in the computer pane, whose
    // height follows the font.
    actionBrowseDesktop->setText(QApplication::translate("MainWindowClass", "Desktop"));
    actionBrowseMyDocuments->setText(QApplication::translate("MainWindowClass", "Documents"));
    actionBrowseComputer->setText(QApplication::translate("MainWindowClass", "Computer"));
    actionBackupAllVault->setText(QApplication::translate("MainWindowClass", "Backup Vault Data"));
    actionRestore_Vault->setText(QApplication::translate("MainWindowClass", "Restore Vault Data"));
    actionOptions->setText(QApplication::translate("MainWindowClass", "Options..."));
    actionVaultProperty->setText(QApplication::translate("MainWindowClass", "Properties"));
    actionAddSyncPeer->setText(QApplication::translate("MainWindowClass", "Add Sync Peer"));
    actionSyncStatus->setText(QApplication::translate("MainWindowClass", "Sync Status"));
    actionOpenInExplorer->setText(QApplication::translate("MainWindowClass", "Open with Explorer"));
    actionBackupVault->setText(QApplication::translate("MainWindowClass", "Backup Vault"));

    // The title is the text of the menu's own action, so the menu bar and the New entry in the
    // File menu change with it.
    menuFile->setTitle(QApplication::translate("MainWindowClass", "File"));
    menuNew->setTitle(QApplication::translate("MainWindowClass", "New"));
    menuEdit->setTitle(QApplication::translate("MainWindowClass", "Edit"));
    menuTool->setTitle(QApplication::translate("MainWindowClass", "Tools"));
    menuView->setTitle(QApplication::translate("MainWindowClass", "View"));
    menuHelp->setTitle(QApplication::translate("MainWindowClass", "Help"));
    qSearchLed->setPlaceholderText(QApplication::translate("MainWindowClass", "Search..."));
    // Qt uses this title for the bar's entry in the main window's context menu; it is not written
    // on the bar itself.
    main_ToolBar->setWindowTitle(QApplication::translate("MainWindowClass", "Main ToolBar"));
}
