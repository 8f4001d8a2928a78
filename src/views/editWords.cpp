#include "editWords.h"

#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"
#include "addNewWord.h"
#include "editKategorien.h"
#include "editTheWord.h"

#include <QVariantMap>

editWords::editWords(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Palabras"), true, ScaleRule::ListWidth})
{
}

void editWords::initialize()
{
    Screen::initialize();

    m_rows.clear();
    m_rows.append(QVariantMap{
        {QStringLiteral("deutsch"), QStringLiteral("Añadir nueva palabra")},
        {QStringLiteral("englisch"), QStringLiteral("Añada fácilmente sus propias palabras!")},
        {QStringLiteral("index"), -1},
    });
    const QString key = store().get(StoreKeys::editSelectionName).text();
    if (const StoredList words = store().get(key).list()) {
        for (qsizetype i = 0; i < words->size(); ++i)
            m_rows.append(QVariantMap{{QStringLiteral("deutsch"), words->at(i)}, {QStringLiteral("index"), int(i)}});
    } else {
        // A key without a list still shows a word to start from.
        m_rows.append(QVariantMap{{QStringLiteral("deutsch"), QStringLiteral("Ejemplo")}, {QStringLiteral("index"), 0}});
    }
    emit rowsChanged();
}

void editWords::choose(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    if (index == 0)
        stack().open<addNewWord>();
    else
        stack().open<editTheWord>(m_rows.at(index));
}

void editWords::actionBarBack()
{
    stack().replace<editKategorien>();
}

bool editWords::backKey()
{
    stack().replace<editKategorien>();
    return true;
}
