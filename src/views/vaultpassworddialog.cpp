/*
 * Asks for a new password twice and lets the user accept it only while both entries match and meet
 * the rules. Each edit of either field runs check(), which sets the rule boxes, the problem text
 * and the Ok button from the two texts. The password lives only in the fields, so password() has
 * to be called before clearPasswords() or the destructor empties them.
 */
#include "vaultpassworddialog.h"

#include "passwordrules.h"
#include "secretfield.h"
#include "secrettext.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The rule texts are the change-password dialog's: one translation each.
QString ruleText(const char *text)
{
    // The lookup goes by context and exact source text, so a rule reworded here alone loses its
    // translation.
    return QCoreApplication::translate("ChangePasswordDialog", text);
}
} // namespace

VaultPasswordDialog::VaultPasswordDialog(QWidget *parent) : VYRDialog(parent)
{
    setObjectName(QStringLiteral("VaultPasswordDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *layout = new QVBoxLayout(this);
    auto *first = new QLabel(tr("Please enter a new password to encrypt the key:"), this);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("lnePassword"));
    auto *second = new QLabel(tr("Re-enter the new password:"), this);
    m_repeat = new QLineEdit(this);
    m_repeat->setObjectName(QStringLiteral("lneRePassword"));
    for (QLineEdit *edit : {m_password, m_repeat}) {
        edit->setEchoMode(QLineEdit::Password);
        // check() uses the label, boxes and buttons created further down, so the fields must stay
        // untouched until those exist.
        connect(edit, &QLineEdit::textChanged, this, &VaultPasswordDialog::check);
        connect(edit, &QLineEdit::textChanged, this, &VYRDialog::On_UserAction);
    }
    first->setBuddy(m_password);
    second->setBuddy(m_repeat);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lblPasswordMatch"));
    m_problem->setStyleSheet(QStringLiteral("color: red;"));

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto *rules = new QVBoxLayout(frame);
    m_length = new QCheckBox(ruleText("Use more than 6 characters"), frame);
    m_upperLower = new QCheckBox(ruleText("Use upper- and lower case characters"), frame);
    m_digit = new QCheckBox(ruleText("Use numeric and alpha numeric characters"), frame);
    // A single & in a check box text marks a shortcut key; the doubled one is displayed as one &.
    m_special = new QCheckBox(ruleText("Use special characters (#, $, !, %, &&, ^, *)"), frame);
    for (QCheckBox *box : {m_length, m_upperLower, m_digit, m_special}) {
        // Disabled for the user: the boxes only display what check() found.
        box->setEnabled(false);
        rules->addWidget(box);
    }
    auto *advice = new QLabel(passwordLengthAdvice(), frame);
    advice->setObjectName(QStringLiteral("lblPasswordLength"));
    advice->setWordWrap(true);
    advice->setMinimumHeight(advice->sizeHint().height());
    rules->addWidget(advice);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    layout->addWidget(first);
    layout->addWidget(m_password);
    layout->addWidget(second);
    layout->addWidget(m_repeat);
    layout->addWidget(m_problem);
    layout->addWidget(frame);
    layout->addWidget(m_buttons);
    // Sets the starting state: with both fields empty the texts match, but the length rule fails,
    // so Ok starts disabled.
    check();
    // The wrapped advice needs height for its width.
    const int width = qMax(420, layout->sizeHint().width());
    resize(width, qMax(layout->sizeHint().height(), layout->totalHeightForWidth(width)));
}

VaultPasswordDialog::~VaultPasswordDialog()
{
    // Runs while the child widgets still exist: they are deleted later, by the base class, and
    // wiping the fields triggers check(), which needs them.
    clearPasswords();
}

// The returned copy is not touched by clearPasswords(), so wiping it is up to the caller.
QString VaultPasswordDialog::password() const
{
    // Clearing overwrites the field's text and whatever shares it.
    return SecretText::detachedCopy(m_password->text());
}

bool VaultPasswordDialog::isOkEnabled() const
{
    return m_buttons->button(QDialogButtonBox::Ok)->isEnabled();
}

void VaultPasswordDialog::clearPasswords()
{
    SecretField::wipe(m_password);
    SecretField::wipe(m_repeat);
}

void VaultPasswordDialog::check()
{
    const QString p = m_password->text();
    const QString r = m_repeat->text();
    // Seven characters are the least that pass; six do not.
    m_length->setChecked(p.length() > 6);
    m_upperLower->setChecked(passwordHasLower(p) && passwordHasUpper(p));
    m_digit->setChecked(passwordHasDigit(p));
    m_special->setChecked(passwordHasSpecial(p));
    const bool ascii = !passwordHasNonAscii(p);
    const bool match = p == r;
    // One problem is shown at a time, unusable characters first. A mismatch is not reported while
    // the second field is empty, as the user has yet to type there, though Ok stays disabled.
    if (!ascii)
        m_problem->setText(QCoreApplication::translate("MainWindowClass", "Please use English characters"));
    else if (!match && !r.isEmpty())
        m_problem->setText(QCoreApplication::translate("MainWindowClass", "Passwords do not match"));
    else
        m_problem->clear();
    // Reads the results back from the boxes set above, so this has to come after them.
    m_buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(ascii && match && m_length->isChecked() && m_upperLower->isChecked()
                     && m_digit->isChecked() && m_special->isChecked());
}
