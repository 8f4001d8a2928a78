// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include "FileChooser.h"
#include "Scheduler.h"
#include "Screen.h"
#include "WordRow.h"

#include <memory>

struct BuiltInCategory;

// The words of the category chosen in the editor, below a row that adds one.
// The list can be shared; after an import or a paste it says what came in,
// and its category can be played at once. An own category can be deleted,
// a built-in one's words restored, each after a question; a word just
// removed on the change-word screen can be put back for a few seconds.
class WordListScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QList<WordRow> rows READ rows NOTIFY rowsChanged FINAL)
    // One line over the list: what an import took in, or where a shared list went.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged FINAL)
    // The file chooser that offers to save the shared list, and the name it offers.
    Q_PROPERTY(FileChooser *saver READ saver CONSTANT FINAL)
    Q_PROPERTY(QString fileName READ fileName NOTIFY rowsChanged FINAL)
    // Whether "Jugar" is offered: on the list an import or a paste opened.
    Q_PROPERTY(bool playable READ playable CONSTANT FINAL)
    // "Borrar categoría" on an own category, "Restaurar palabras" on a built-in one.
    Q_PROPERTY(bool deletable READ deletable NOTIFY rowsChanged FINAL)
    Q_PROPERTY(bool restorable READ restorable NOTIFY rowsChanged FINAL)
    // The question asked before either, while it is open; empty otherwise.
    Q_PROPERTY(QString question READ question NOTIFY questionChanged FINAL)
    Q_PROPERTY(QString questionTitle READ questionTitle NOTIFY questionChanged FINAL)
    Q_PROPERTY(QString confirmLabel READ confirmLabel NOTIFY questionChanged FINAL)
    // Whether "Deshacer" still puts the removed word back.
    Q_PROPERTY(bool undoable READ undoable NOTIFY undoableChanged FINAL)
public:
    // How long "Deshacer" is offered.
    static constexpr std::chrono::milliseconds undoTime{8000};

    // Opened with a text: the line an import or a paste left for the player;
    // with a RemovedWord: the word the change-word screen took out.
    WordListScreen(AppContext &context, QVariant value);

    void initialize() override;
    void actionBarBack() override;
    // "Palabras de Animales": whose words they are.
    QString spokenTitle() const override;

    const QList<WordRow> &rows() const { return m_rows; }
    QString notice() const { return m_notice; }
    FileChooser *saver() { return &m_saver; }
    QString fileName() const;
    bool playable() const { return m_playable; }
    bool deletable() const;
    bool restorable() const;
    QString question() const;
    QString questionTitle() const;
    QString confirmLabel() const;
    bool undoable() const { return m_undo != nullptr; }

    // The player chose the row at index.
    Q_INVOKABLE void choose(int index);
    // "Compartir": the list goes out as text; where the platform offers it,
    // the file chooser offers to save it in a file as well.
    Q_INVOKABLE void share();
    // The file the player chose in the dialog.
    Q_INVOKABLE void saveTo(const QUrl &file);
    // "Jugar": a game in this category, as the category chooser starts one.
    Q_INVOKABLE void play();
    // Ask, then delete the category or restore its built-in words.
    Q_INVOKABLE void askToDelete();
    Q_INVOKABLE void askToRestore();
    // The player's answer to the open question.
    Q_INVOKABLE void answer(bool yes);
    // "Deshacer": the removed word goes back where it stood.
    Q_INVOKABLE void undo();

signals:
    void rowsChanged();
    void noticeChanged();
    void questionChanged();
    void undoableChanged();

private:
    enum class Question { None,
                          Delete,
                          Restore };

    void setNotice(const QString &notice);
    // Whether the store has room for the built-in words back.
    bool roomToRestore() const;
    void setQuestion(Question question);
    const BuiltInCategory *builtIn() const; // whose list is shown, if any
    QByteArray exported() const;
    void endUndo();

    QList<WordRow> m_rows;
    QString m_title; // of the category, as the player knows it
    QStringList m_words;
    QString m_notice;
    QString m_key; // of the list shown
    bool m_playable = false;
    Question m_question = Question::None;
    QString m_removed; // the word "Deshacer" puts back, at m_removedAt
    int m_removedAt = 0;
    std::unique_ptr<TimerHandle> m_undo; // ends with the screen
    FileChooser m_saver{FileChooser::Mode::Save, QStringLiteral("Guardar la lista")};
};
