// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QtQmlIntegration/qqmlintegration.h>

class Board;

// The letter keys as the page's keyboard shows them, one row a key in key
// order: its letter, its clip name, its rectangle in the keyboard's container,
// whether it is still shown and its face (its place among the 33 keys, which
// the faces are drawn by). There are no rows until the keyboard is laid
// out. A view onto the Board, which says what changed.
class KeyModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    enum Role { LetterRole = Qt::UserRole + 1,
                ClipNameRole,
                RectRole,
                ShownRole,
                FaceRole };

    explicit KeyModel(const Board &board, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The board laid the keys out anew.
    void placesChanged();
    // The key at index (-1: every key) was shown or hidden.
    void shownChanged(int index);

private:
    const Board &m_board;
    int m_rows = 0;
};

// The letter labels over the word's slots, one row a label: its text, its
// rectangle in the letters' container and whether it is shown. A view onto
// the Board, which says what changed.
class LetterModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
public:
    enum Role { TextRole = Qt::UserRole + 1,
                RectRole,
                ShownRole };

    explicit LetterModel(const Board &board, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The labels moved (a new word's length, or a new plan).
    void placesChanged();
    // Texts or what is shown changed.
    void lettersChanged();

private:
    const Board &m_board;
};
