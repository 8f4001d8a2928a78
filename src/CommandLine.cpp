// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

std::optional<CommandLine> CommandLine::parse(const QStringList &arguments, QString *error)
{
    CommandLine result;
    auto fail = [error](const QString &message) -> std::optional<CommandLine> {
        if (error)
            *error = message;
        return std::nullopt;
    };

    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString option = arguments.at(i);
        QString value;
        bool hasInlineValue = false;
        if (const qsizetype eq = option.indexOf(u'='); option.startsWith(QLatin1String("--")) && eq > 0) {
            value = option.mid(eq + 1);
            option = option.left(eq);
            hasInlineValue = true;
        }
        const bool takesValue = option == u"--data-dir" || option == u"--window-size" || option == u"--density"
                                || option == u"--screenshot" || option == u"--import";
        if (takesValue && !hasInlineValue) {
            if (i + 1 >= arguments.size())
                return fail(QStringLiteral("%1 needs a value").arg(option));
            value = arguments.at(++i);
        } else if (!takesValue && hasInlineValue) {
            return fail(QStringLiteral("%1 takes no value").arg(option));
        }
        // "--data-dir --self-test" lacks a value; it does not name a folder "--self-test".
        if (takesValue && value.startsWith(QLatin1String("--")))
            return fail(QStringLiteral("%1 needs a value, not the option \"%2\"").arg(option, value));

        if (option == u"--data-dir") {
            if (value.isEmpty())
                return fail(QStringLiteral("--data-dir needs a directory"));
            result.dataDir = value;
        } else if (option == u"--window-size") {
            static const QRegularExpression size(QStringLiteral("^([0-9]{2,5})x([0-9]{2,5})$"));
            const auto match = size.match(value);
            const int w = match.hasMatch() ? match.captured(1).toInt() : 0;
            const int h = match.hasMatch() ? match.captured(2).toInt() : 0;
            if (w < 100 || h < 100 || w > 16384 || h > 16384)
                return fail(QStringLiteral("--window-size wants WIDTHxHEIGHT in pixels, 100 to 16384, not \"%1\"").arg(value));
            result.windowSize = QSize(w, h);
        } else if (option == u"--density") {
            bool ok = false;
            const int dpi = value.toInt(&ok);
            if (!ok || dpi < 50 || dpi > 1000)
                return fail(QStringLiteral("--density wants dots per inch, 50 to 1000, not \"%1\"").arg(value));
            result.densityClass = dpi;
        } else if (option == u"--screenshot") {
            if (value.isEmpty())
                return fail(QStringLiteral("--screenshot needs a file name"));
            result.screenshotFile = value;
        } else if (option == u"--import" || !option.startsWith(u'-')) {
            if (option != u"--import")
                value = option;
            if (value.isEmpty())
                return fail(QStringLiteral("--import needs a file"));
            if (!result.importFile.isEmpty())
                return fail(QStringLiteral("one word list at a time, not \"%1\" too").arg(value));
            result.importFile = value;
        } else if (option == u"--self-test") {
            result.selfTest = true;
        } else if (option == u"--report-first-frame") {
            result.reportFirstFrame = true;
        } else {
            return fail(QStringLiteral("unknown option \"%1\"").arg(arguments.at(i)));
        }
    }
    return result;
}

int densityClassFor(double dotsPerInch)
{
    static constexpr std::array classes{120, 160, 213, 240, 320, 480, 640};
    int best = 160;
    double bestDistance = 1e9;
    for (int c : classes) {
        const double d = std::abs(dotsPerInch - c);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}
