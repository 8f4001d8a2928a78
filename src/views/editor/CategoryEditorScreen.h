#pragma once

#include <QString>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <vector>

#include "Screen.h"

// The category editor's list of every category: the ten built-in ones, the
// player's own ones, and a last row that makes a new one.
class CategoryEditorScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made in C++")
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged FINAL)
public:
    CategoryEditorScreen(AppContext &context, QVariant value);

    void initialize() override;
    void actionBarBack() override;

    // Each row: picture, highscoreName (title), highscoreNameDesc.
    QVariantList rows() const { return m_model; }

    // The player chose the row at index.
    Q_INVOKABLE void choose(int index);

signals:
    void rowsChanged();

private:
    struct Row
    {
        QString icon;
        QString title;
        QString description;
        QString listKey; // empty on the last row, which makes a new category
    };

    // Makes the list under key the one the word screens edit.
    void openForEditing(const QString &key);

    std::vector<Row> m_rows;
    QVariantList m_model;
};
