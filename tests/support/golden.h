#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// A file under tests/data.
inline QString testData(const QString &relative)
{
    return QStringLiteral(VELTORINE_TEST_DATA "/") + relative;
}

inline QByteArray readTestData(const QString &relative)
{
    QFile file(testData(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares bytes with a golden file under tests/data. With VELTORINE_UPDATE_GOLDEN=1 in the
// environment the golden file is written instead (then review it before committing).
inline void expectGolden(const QByteArray &actual, const QString &relative)
{
    if (qEnvironmentVariableIntValue("VELTORINE_UPDATE_GOLDEN") == 1) {
        QFile file(testData(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative.toStdString();
        file.write(actual);
        return;
    }
    const QByteArray expected = readTestData(relative);
    ASSERT_FALSE(expected.isEmpty()) << "no golden file " << relative.toStdString();
    EXPECT_EQ(actual, expected) << "golden file " << relative.toStdString();
}
