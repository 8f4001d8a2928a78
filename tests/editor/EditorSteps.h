// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CategoryEditorScreen.h"
#include "FileChooser.h"
#include "GameHarness.h"
#include "WordListScreen.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QQuickItem>
#include <QTest>

// The player's steps through the editor's pages.
namespace EditorSteps {

// Starts the game and goes to the editor's category list.
inline bool openEditor(GameHarness &h)
{
    h.start();
    return h.tap("categoriesButton") && h.top<CategoryEditorScreen>();
}

// The row of the top page's list at index, scrolled into view.
inline QQuickItem *row(GameHarness &h, int index)
{
    QQuickItem *list = h.item(QStringLiteral("myList"));
    if (!list)
        return nullptr;
    constexpr int contain = 4; // ListView.Contain
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, contain));
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
    return item;
}

inline bool tapRow(GameHarness &h, int index)
{
    return h.tap(row(h, index));
}

// The editor's list (started if it is not on top), then the word list of
// the row with this title.
inline bool openList(GameHarness &h, const QString &title)
{
    if (!h.top<CategoryEditorScreen>() && !openEditor(h))
        return false;
    const CategoryRows rows = h.top<CategoryEditorScreen>()->rows();
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).title == title)
            return tapRow(h, i) && h.top<WordListScreen>();
    return false;
}

// The text of the input named name on the top page.
inline QString inputText(GameHarness &h, const QString &name)
{
    QQuickItem *input = h.item(name);
    return input ? input->property("text").toString() : QStringLiteral("<missing>");
}

inline void clearInput(GameHarness &h, const QString &name)
{
    if (QQuickItem *input = h.item(name))
        input->setProperty("text", QString());
}

inline bool noticeShown(GameHarness &h)
{
    QQuickItem *notice = h.item(QStringLiteral("vorhanden"));
    return notice && notice->isVisible();
}

// Pastes text into the focused input, as the player would from elsewhere.
inline void paste(GameHarness &h, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(h.window(), QKeySequence::Paste);
    h.settle();
}

// The file chooser's list named name + "Files" once its folder has been read
// (the folder model reads it on a thread of its own), or null.
inline QQuickItem *chooserList(GameHarness &h, const QString &name)
{
    QQuickItem *list = nullptr;
    const bool read = QTest::qWaitFor(
        [&] {
            list = h.inWindow(name + QStringLiteral("Files"));
            const QObject *model = list ? list->property("model").value<QObject *>() : nullptr;
            constexpr int ready = 1; // FolderListModel.Ready
            return model && model->property("status").toInt() == ready;
        },
        10000);
    return read ? list : nullptr;
}

// The chooser's row that shows file (a name in its folder), scrolled into
// view, once the folder model has it (it reads folders on a thread).
inline QQuickItem *chooserRow(GameHarness &h, const QString &name, const QString &file)
{
    QQuickItem *found = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            QQuickItem *list = chooserList(h, name);
            for (int i = 0; list && i < list->property("count").toInt(); ++i) {
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 4 /* ListView.Contain */));
                QQuickItem *item = nullptr;
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, i));
                if (item && item->property("title").toString() == file)
                    found = item;
            }
            return found != nullptr;
        },
        10000);
    return shown ? found : nullptr;
}

// The player goes to file's folder in the chooser (as tapping down through
// its folders would) and taps the file's row.
inline bool pickInChooser(GameHarness &h, FileChooser *chooser, const QString &name, const QString &file)
{
    if (!chooser || !chooser->shown() || !h.inWindow(name + QStringLiteral("Files")))
        return false;
    chooser->choose(QUrl::fromLocalFile(QFileInfo(file).absolutePath()), true);
    h.settle();
    const bool tapped = h.tap(chooserRow(h, name, QFileInfo(file).fileName()));
    h.settle();
    return tapped;
}

} // namespace EditorSteps
