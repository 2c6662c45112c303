#include "virkeypaddialog.h"

#include "ui_virkeypaddialog.h"

#include "secretfield.h"
#include "secrettext.h"
#include "vyrdialog.h"
#include "vyrlogger.h"
#include "vyrsettings.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QRandomGenerator>

namespace {
const char *const VkeySetting = "Vkey";

// The layout must not be predictable from the time the keypad opened, so
// the keys are placed with the system's random generator.
int draw(int bound)
{
    return static_cast<int>(QRandomGenerator::system()->bounded(bound));
}

// Places every character of chars on at least one key, then fills the rest
// of the keys with characters drawn at random.
void placeCharacters(const QList<PushButton *> &keys, const QString &chars)
{
    const int count = keys.size();
    QVector<bool> used(count, false);
    const auto labelFor = &PushButton::labelFor;
    for (const QChar c : chars) {
        int k;
        do {
            k = draw(count);
        } while (used[k]);
        used[k] = true;
        keys[k]->setLabel(labelFor(c));
    }
    for (int k = 0; k < count; ++k) {
        if (!used[k])
            keys[k]->setLabel(labelFor(chars.at(draw(chars.size()))));
    }
}
} // namespace

PushButton::PushButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    // One character on a small square key: no room for the usual padding.
    setStyleSheet(QStringLiteral("QPushButton { min-width: 0px; padding: 0px; }"));
}

QString PushButton::label() const
{
    return m_savedLabel.isEmpty() ? text() : m_savedLabel;
}

namespace {
// A key that showed a space would look blank.
const QChar kSpaceSign(0x2423);
}

QString PushButton::labelFor(QChar c)
{
    if (c == QLatin1Char('&'))
        return QStringLiteral("&&");
    if (c == QLatin1Char(' '))
        return QString(kSpaceSign);
    return QString(c);
}

QChar PushButton::character() const
{
    const QString shown = label();
    if (shown.isEmpty())
        return QChar();
    return shown.at(0) == kSpaceSign ? QChar(QLatin1Char(' ')) : shown.at(0);
}

void PushButton::setLabel(const QString &text)
{
    if (m_savedLabel.isEmpty())
        setText(text);
    else
        m_savedLabel = text;
}

bool PushButton::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::Enter:
        if (!text().isEmpty()) {
            m_savedLabel = text();
            setText(QString());
        }
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonRelease:
        if (!m_savedLabel.isEmpty()) {
            setText(m_savedLabel);
            m_savedLabel.clear();
        }
        break;
    default:
        break;
    }
    return QPushButton::event(e);
}

const QString &Vir_KeyPad_Dialog::specialCharacters()
{
    // With the caret, which the password hint names among the special ones.
    static const QString chars = QStringLiteral("*+- $!.#%&/?^");
    return chars;
}

Vir_KeyPad_Dialog::Vir_KeyPad_Dialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::Vir_KeyPad_Dialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    retranslateButtons();
    // The keypad keeps one size: the one its keys and buttons need at the
    // desktop's font, never less than the classic 599 x 248.
    setMinimumSize(599, 248);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_watcher = new VYRActivityWatcher(this, [this] { emit userAction(); });

    m_digits = makeGroup(ui->num_frame, DigitKeys, 3, 34);
    m_letters = makeGroup(ui->char_frame, LetterKeys, 7, 34);
    m_specials = makeGroup(ui->special_char_frame, SpecialKeys, 3, 30);
    shuffleKeys();

    // The slider is restored without counting as user activity.
    const QSignalBlocker blocker(ui->slide_SecureLevel);
    ui->slide_SecureLevel->setValue(
        VYRSettings::instance()->value(QLatin1String(VkeySetting), 1).toInt());
    emit userAction();
}

Vir_KeyPad_Dialog::~Vir_KeyPad_Dialog()
{
    SecretField::wipe(ui->lineEdit);
    VYRSettings *settings = VYRSettings::instance();
    settings->setValue(QLatin1String(VkeySetting), ui->slide_SecureLevel->value());
    if (settings->isModified() && settings->write() != 0)
        LOG_E << "cannot write the settings file" << settings->fileName();
}

QButtonGroup *Vir_KeyPad_Dialog::makeGroup(QWidget *frame, int count, int columns, int keySize)
{
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < count; ++i) {
        auto *key = new PushButton(QString::number(i), frame);
        key->setGeometry((i % columns) * 34, (i / columns) * 34, keySize, keySize);
        key->setFixedSize(keySize, keySize);
        group->addButton(key, i);
    }
    connect(group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &Vir_KeyPad_Dialog::on_buttonClicked);
    return group;
}

QList<PushButton *> Vir_KeyPad_Dialog::keysOf(const QButtonGroup *group)
{
    QList<PushButton *> keys;
    for (int i = 0; i < group->buttons().size(); ++i)
        keys << static_cast<PushButton *>(group->button(i));
    return keys;
}

QList<PushButton *> Vir_KeyPad_Dialog::digitKeys() const { return keysOf(m_digits); }
QList<PushButton *> Vir_KeyPad_Dialog::letterKeys() const { return keysOf(m_letters); }
QList<PushButton *> Vir_KeyPad_Dialog::specialKeys() const { return keysOf(m_specials); }

QString Vir_KeyPad_Dialog::text() const
{
    // The field is overwritten when the dialog goes.
    return SecretText::detachedCopy(ui->lineEdit->text());
}

void Vir_KeyPad_Dialog::shuffleKeys()
{
    placeCharacters(digitKeys(), QStringLiteral("0123456789"));
    QString letters;
    for (int n = 0; n < 26; ++n)
        letters += QChar((m_upperCase ? 'A' : 'a') + n);
    placeCharacters(letterKeys(), letters);
    placeCharacters(specialKeys(), specialCharacters());
    emit userAction();
}

void Vir_KeyPad_Dialog::retranslateButtons()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Enter"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

void Vir_KeyPad_Dialog::on_slide_SecureLevel_valueChanged(int)
{
    emit userAction();
}

void Vir_KeyPad_Dialog::on_brnReset_clicked()
{
    SecretField::wipe(ui->lineEdit);
    shuffleKeys();
}

void Vir_KeyPad_Dialog::on_btnShift_clicked()
{
    m_upperCase = !m_upperCase;
    shuffleKeys();
}

void Vir_KeyPad_Dialog::on_btnBackSpace_clicked()
{
    QString typed = ui->lineEdit->text();
    ui->lineEdit->setText(typed.left(typed.size() - 1));
    SecretText::wipe(typed);
    shuffleKeys();
}

void Vir_KeyPad_Dialog::on_checkBox_stateChanged(int state)
{
    ui->lineEdit->setEchoMode(state != 0 ? QLineEdit::Normal : QLineEdit::Password);
    emit userAction();
}

void Vir_KeyPad_Dialog::on_buttonClicked(QAbstractButton *button)
{
    const QChar typed = static_cast<PushButton *>(button)->character();
    if (!typed.isNull()) {
        // The shorter text the field held goes overwritten.
        QString before = ui->lineEdit->text();
        ui->lineEdit->setText(before + typed);
        SecretText::wipe(before);
    }
    shuffleKeys();
}

void Vir_KeyPad_Dialog::reject()
{
    SecretField::wipe(ui->lineEdit);
    QDialog::reject();
}

bool Vir_KeyPad_Dialog::event(QEvent *e)
{
    // The form sends events while it is built, before the watcher exists.
    if (m_watcher)
        m_watcher->note(this, e);
    return QDialog::event(e);
}

void Vir_KeyPad_Dialog::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateButtons();
    }
}
