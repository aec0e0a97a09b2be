#pragma once
// TRY_VERIFY and TRY_COMPARE wait, handling events, until a state the event loop brings about
// holds or the deadline passes, then check it with QtTest's own message: QTRY_VERIFY and
// QTRY_COMPARE with the waiting done by QTest::qWaitFor. Qt 6.8's QTRY_* macros narrow their
// std::chrono timeout to int inside their expansion, which -Wconversion reports at every use.
#include <QtTest>

namespace corvella {
inline constexpr int kTryTimeoutMs = 5000;
}  // namespace corvella

#define TRY_VERIFY_WITH_TIMEOUT(expr, timeoutMs)                                                \
    do {                                                                                        \
        static_cast<void>(QTest::qWaitFor([&] { return static_cast<bool>(expr); }, timeoutMs)); \
        QVERIFY(expr);                                                                          \
    } while (false)

#define TRY_VERIFY(expr) TRY_VERIFY_WITH_TIMEOUT(expr, ::corvella::kTryTimeoutMs)

#define TRY_COMPARE(actual, expected)                                                            \
    do {                                                                                         \
        static_cast<void>(                                                                       \
            QTest::qWaitFor([&] { return (actual) == (expected); }, ::corvella::kTryTimeoutMs)); \
        QCOMPARE(actual, expected);                                                              \
    } while (false)
