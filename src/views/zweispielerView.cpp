#include "zweispielerView.h"

#include "MultiplayerView.h"
#include "PersistentStore.h"
#include "ScreenStack.h"
#include "StoreKeys.h"
#include "tolvinka_esHomeView.h"

namespace {

bool isWordLetter(QChar c)
{
    static const QString accented = QStringLiteral("ÁáÉéÍíÑñÓóÚúÜü");
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || accented.contains(c);
}

} // namespace

QValidator::State SecretWordValidator::validate(QString &input, int &position) const
{
    // Filter rather than refuse: a pasted "Casa azul" becomes "Casaazul".
    // What was just typed or pasted ends at the cursor; past ten letters,
    // that is what gets cut, as a length limit would.
    QString before = zweispielerView::letters(input.left(position));
    QString after = zweispielerView::letters(input.mid(position));
    const qsizetype overflow = before.size() + after.size() - zweispielerView::maxWordLength;
    if (overflow > 0) {
        const qsizetype fromBefore = std::min(overflow, before.size());
        before.chop(fromBefore);
        after.chop(overflow - fromBefore);
    }
    input = before + after;
    position = int(before.size());
    return Acceptable;
}

zweispielerView::zweispielerView(AppContext &context, QVariant value)
    : Screen(context, std::move(value), {QStringLiteral("Introduce palabras"), true, ScaleRule::None})
{
}

QString zweispielerView::letters(const QString &text)
{
    // Composed form first, so an accent typed as a separate mark joins its letter.
    const QString composed = text.normalized(QString::NormalizationForm_C);
    QString kept;
    for (const QChar c : composed)
        if (isWordLetter(c))
            kept.append(c);
    return kept;
}

QString zweispielerView::filtered(const QString &text)
{
    return letters(text).left(maxWordLength);
}

void zweispielerView::created()
{
    // The marker names who typed the last word; the other one types now.
    m_lbl1 = store().get(StoreKeys::matchTurn).equals(1) ? QStringLiteral("Jugador 2") : QStringLiteral("Jugador 1");
    m_lbl2 = QStringLiteral("Introduce palabras");
    m_lbl3 = QStringLiteral("(un máximo de 10 caracteres)");
    emit labelsChanged();
}

void zweispielerView::actionBarBack()
{
    stack().replace<tolvinka_esHomeView>();
}

void zweispielerView::setWord(const QString &text)
{
    const QString word = filtered(text);
    if (word == m_word)
        return;
    m_word = word;
    emit wordChanged();
}

void zweispielerView::toggleWordShown()
{
    m_wordShown = !m_wordShown;
    emit wordShownChanged();
}

void zweispielerView::button1_clickHandler()
{
    // One word per screen: a second tap before the screen has gone must not
    // flip the turn again.
    if (m_word.size() <= 1 || m_accepted)
        return;
    m_accepted = true;
    const StoreValue turn = store().get(StoreKeys::matchTurn);
    // Set only: no two-player screen saves.
    store().set(StoreKeys::matchTurn, turn.equals(2) ? 1 : turn.equals(1) ? 2 : 1);
    stack().replace<MultiplayerView>(m_word);
}
