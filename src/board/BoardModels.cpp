// SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardModels.h"

#include "Board.h"
#include "KeyboardLayout.h"
#include "WordBoardGeometry.h"

KeyModel::KeyModel(const Board &board, QObject *parent) : QAbstractListModel(parent), m_board(board) {}

int KeyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

QVariant KeyModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int key = index.row();
    switch (role) {
    case LetterRole: return KeyboardLayout::letter(key, m_board.keySet());
    case ClipNameRole: return KeyboardLayout::clipName(key, m_board.keySet());
    case FaceRole: return KeyboardLayout::fullIndex(key, m_board.keySet());
    case RectRole: return m_board.placement()->keyboardGeometry().keys.value(key);
    case ShownRole: return m_board.isKeyShown(key);
    }
    return {};
}

QHash<int, QByteArray> KeyModel::roleNames() const
{
    return {{LetterRole, "letter"}, {ClipNameRole, "clipName"}, {RectRole, "rect"}, {ShownRole, "shown"}, {FaceRole, "face"}};
}

void KeyModel::placesChanged()
{
    const int rows = int(m_board.placement()->keyboardGeometry().keys.size());
    if (rows != m_rows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else if (m_rows > 0) {
        emit dataChanged(this->index(0), this->index(m_rows - 1), {RectRole});
    }
}

void KeyModel::shownChanged(int index)
{
    if (m_rows == 0 || index >= m_rows)
        return;
    if (index < 0)
        emit dataChanged(this->index(0), this->index(m_rows - 1), {ShownRole});
    else
        emit dataChanged(this->index(index), this->index(index), {ShownRole});
}

LetterModel::LetterModel(const Board &board, QObject *parent) : QAbstractListModel(parent), m_board(board) {}

int LetterModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : WordBoardGeometry::letterLabelCount;
}

QVariant LetterModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int position = index.row();
    switch (role) {
    case TextRole: return m_board.letterText(position);
    case RectRole: return m_board.placement()->letterRect(position);
    case ShownRole: return m_board.isLetterShown(position);
    }
    return {};
}

QHash<int, QByteArray> LetterModel::roleNames() const
{
    return {{TextRole, "text"}, {RectRole, "rect"}, {ShownRole, "shown"}};
}

void LetterModel::placesChanged()
{
    emit dataChanged(index(0), index(WordBoardGeometry::letterLabelCount - 1), {RectRole});
}

void LetterModel::lettersChanged()
{
    emit dataChanged(index(0), index(WordBoardGeometry::letterLabelCount - 1), {TextRole, ShownRole});
}
