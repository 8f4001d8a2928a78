#pragma once

#include <QString>
#include <QUrl>
#include <QVariantList>

#include "Screen.h"

// The words of the category chosen in the editor, below a row that adds one.
// The list can be shared; after an import it says what came in.
class WordListScreen : public Screen
{
    Q_OBJECT
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged FINAL)
    // One line over the list: what an import took in, or where a shared list went.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged FINAL)
    // Where the file dialog offers to save the shared list first, and under which name.
    Q_PROPERTY(QUrl saveFolder READ saveFolder CONSTANT FINAL)
    Q_PROPERTY(QString fileName READ fileName NOTIFY rowsChanged FINAL)
public:
    // Opened with a text: the line an import left for the player.
    WordListScreen(AppContext &context, QVariant value);

    void initialize() override;
    void actionBarBack() override;

    // Each row: deutsch (its text) and index (its place in the list, -1 for
    // the add row); the add row also carries englisch, which is not shown.
    QVariantList rows() const { return m_rows; }
    QString notice() const { return m_notice; }
    QUrl saveFolder() const;
    QString fileName() const;

    // The player chose the row at index.
    Q_INVOKABLE void choose(int index);
    // "Compartir": the list goes out as text; where the platform offers it,
    // saveOffered asks the page for a file to save it in as well.
    Q_INVOKABLE void share();
    // The file the player chose in the dialog.
    Q_INVOKABLE void saveTo(const QUrl &file);

signals:
    void rowsChanged();
    void noticeChanged();
    void saveOffered();

private:
    void setNotice(const QString &notice);
    QByteArray exported() const;

    QVariantList m_rows;
    QString m_title;    // of the category, as the player knows it
    QStringList m_words;
    QString m_notice;
};
