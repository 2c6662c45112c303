// Password fields emptied so that no copy of the password stays readable:
// what shares the field's text is overwritten with it, what was copied
// apart is not, and the field has nothing left to undo.

#include "secretfield.h"
#include "secrettext.h"

#include <QLineEdit>
#include <QtTest>

class TestSecretField : public QObject
{
    Q_OBJECT
private slots:
    void wipeOverwritesSharers_data();
    void wipeOverwritesSharers();
    void literalsAndRawDataAreLeftAlone();
};

void TestSecretField::wipeOverwritesSharers_data()
{
    QTest::addColumn<int>("echo");
    QTest::addColumn<bool>("typed");
    QTest::newRow("password, set") << int(QLineEdit::Password) << false;
    QTest::newRow("password, typed") << int(QLineEdit::Password) << true;
    QTest::newRow("shown, typed") << int(QLineEdit::Normal) << true;
}

void TestSecretField::wipeOverwritesSharers()
{
    QFETCH(int, echo);
    QFETCH(bool, typed);
    QLineEdit edit;
    edit.setEchoMode(QLineEdit::EchoMode(echo));
    // arg() builds the text at run time, in memory that can be overwritten, unlike a literal:
    // "zq8-secret-2" for Password and "zq8-secret-0" for Normal.
    const QString password = QString::fromLatin1("zq8-secret-%1").arg(echo);
    if (typed)
        QTest::keyClicks(&edit, password);
    else
        edit.setText(SecretText::detachedCopy(password));
    QCOMPARE(edit.text(), password);
    // Implicit sharing makes shared point at the field's own characters. It has to outlive the
    // wipe, because it keeps the memory behind characters allocated for the loop below.
    const QString shared = edit.text();
    const QString apart = SecretText::detachedCopy(edit.text());
    const int length = shared.size();
    const QChar *characters = shared.constData();

    SecretField::wipe(&edit);
    QVERIFY(edit.text().isEmpty());
    for (int i = 0; i < length; ++i)
        QCOMPARE(characters[i].unicode(), ushort(0));
    QCOMPARE(apart, password);
    // Nothing of the typing comes back.
    edit.undo();
    // trimmed() lets white space brought back by the undo pass; any other character fails the
    // test.
    QVERIFY(edit.text().trimmed().isEmpty());
    edit.undo();
    QVERIFY(edit.text().trimmed().isEmpty());
}

void TestSecretField::literalsAndRawDataAreLeftAlone()
{
    QString literal = QStringLiteral("in the program's own pages");
    // Copying a QStringLiteral shares its static data, so overwriting copy in place would change
    // literal as well. The wipe has to drop the text without writing to it.
    QString copy = literal;
    SecretText::wipe(copy);
    QVERIFY(copy.isEmpty());
    QCOMPARE(literal, QStringLiteral("in the program's own pages"));

    const QChar owned[] = {QLatin1Char('a'), QLatin1Char('b')};
    // fromRawData points at owned without copying it, so a write through raw would land in that
    // const array.
    QString raw = QString::fromRawData(owned, 2);
    SecretText::wipe(raw);
    QCOMPARE(owned[0], QLatin1Char('a'));

    QLineEdit edit;
    edit.setText(literal);
    SecretField::wipe(&edit);
    QVERIFY(edit.text().isEmpty());
    QCOMPARE(literal, QStringLiteral("in the program's own pages"));
}

QTEST_MAIN(TestSecretField)
#include "tst_secretfield.moc"
