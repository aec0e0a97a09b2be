// The name box's length limit: what it refuses of typed and pasted text, and where the cursor
// ends up, with surrogate pairs counted as one character.
#include <QtTest>

#include "NameLengthValidator.h"

// Runs a validator limited to five characters over a table of typed and pasted texts. Each row
// gives the text and cursor as they stand after the edit, then what must be left of both; validate
// changes them in place and must still answer Acceptable, so an overlong edit is trimmed and not
// rejected.
class NameLengthValidatorTest : public QObject {
    Q_OBJECT

  private slots:
    void refusesWhatDoesNotFitWithoutSplittingACharacter_data();
    void refusesWhatDoesNotFitWithoutSplittingACharacter();
};

void NameLengthValidatorTest::refusesWhatDoesNotFitWithoutSplittingACharacter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("fitted");
    QTest::addColumn<int>("fittedCursor");

    const QString smile = QString::fromUtf16(u"\U0001F600");  // one character, two code units
    QTest::newRow("fits as it is") << "abcde" << 5 << "abcde" << 5;
    QTest::newRow("sixth typed at the end") << "abcdef" << 6 << "abcde" << 5;
    QTest::newRow("sixth typed in the middle") << "abXcde" << 3 << "abcde" << 2;
    // Seven characters are two over, so the two just before the cursor go: Y and Z, which moves
    // the cursor from 5 to 3.
    QTest::newRow("paste is cut") << "aWXYZbc" << 5 << "aWXbc" << 3;
    QTest::newRow("pairs count as one")
        << "ab" + smile + smile + "e" << 6 << "ab" + smile + smile + "e" << 6;
    QTest::newRow("pair is not split") << "abcd" + smile + smile << 8 << "abcd" + smile << 6;
    QTest::newRow("cursor inside a pair moves past it")
        << "abcd" + smile + "f" << 5 << "abcdf" << 4;
    // Only "a" stands before the cursor; the second surplus character, "g", comes off the end.
    QTest::newRow("too long before the cursor cuts the end") << "abcdefg" << 1 << "bcdef" << 0;
}

void NameLengthValidatorTest::refusesWhatDoesNotFitWithoutSplittingACharacter() {
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, fitted);
    QFETCH(int, fittedCursor);
    const corvella::NameLengthValidator validator(5, nullptr);
    QCOMPARE(validator.validate(text, cursor), QValidator::Acceptable);
    QCOMPARE(text, fitted);
    QCOMPARE(cursor, fittedCursor);
}

QTEST_GUILESS_MAIN(NameLengthValidatorTest)
#include "NameLengthValidatorTest.moc"
