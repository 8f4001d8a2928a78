#include "BoardScreen.h"

#include "GallowsStages.h"
#include "PersistentStore.h"
#include "Scheduler.h"
#include "StoreKeys.h"

#include <algorithm>

namespace WB = WordBoardGeometry;

BoardScreen::BoardScreen(AppContext &context, QVariant value, Frame frame)
    : Screen(context, std::move(value), std::move(frame)), m_engine(*this),
      m_gallows(context.scheduler, GallowsStages::frameCount, GallowsStages::stopFrames(), GallowsStages::blankFrame)
{
    m_keyShown.fill(true);
    m_letterShown.fill(false);
    // The keyboard is centred on the full screen, which may change its width;
    // and every place follows the factor.
    connect(&context.metrics, &ScreenMetrics::changed, this, &BoardScreen::placesChanged);
    connect(this, &Screen::scaleFactorChanged, this, &BoardScreen::placesChanged);
}

BoardScreen::~BoardScreen() = default;

// --- set-up ---------------------------------------------------------------

void BoardScreen::setUpBoardContainers()
{
    m_containersShown = true;
    emit boardChanged();
}

void BoardScreen::setUpBackButton()
{
    m_backButtonShown = true;
    m_backAttached = true;
    emit boardChanged();
}

void BoardScreen::setCategoryText(const QString &text)
{
    m_categoryText = text;
    m_categoryLabelShown = true;
    emit headChanged();
    emit boardChanged();
}

void BoardScreen::setHeadTexts(const QString &round, const QString &record)
{
    m_roundText = round;
    m_recordText = record;
    m_headLabelsShown = true;
    emit headChanged();
    emit boardChanged();
}

void BoardScreen::setDPI()
{
    // Laid out for the screen the factor was made for.
    m_keyboard = m_plan.keyboard;
    m_keyboardShown = true;
    emit keyboardChanged();
    emit placesChanged();
}

qreal BoardScreen::fittedScale(QSizeF screen)
{
    m_plan = BoardLayout::plan(screen, context().metrics.densityClass());
    return m_plan.scale;
}

bool BoardScreen::stillFits(QSizeF screen) const
{
    return BoardLayout::fits(m_plan, screen);
}

void BoardScreen::relaidOut()
{
    // The game in play keeps everything but its places and sizes.
    if (m_keyboardShown) {
        m_keyboard = m_plan.keyboard;
        emit keyboardChanged();
    }
    emit slotsChanged();
}

QSizeF BoardScreen::screenSize() const
{
    return QSizeF(context().metrics.width(), context().metrics.height());
}

// --- the word -------------------------------------------------------------

void BoardScreen::startWord(const QString &word)
{
    m_engine.start(word);
}

void BoardScreen::buildWordBoard()
{
    const QStringList &characters = m_engine.my_array();
    if (characters.isEmpty() || characters.size() > WB::maxWordLength)
        return;
    m_slotCount = int(characters.size());
    for (int i = 0; i < WB::letterLabelCount; ++i) {
        m_letterText[size_t(i)] = i < characters.size() ? characters.at(i) : QString();
        m_letterShown[size_t(i)] = false;
    }
    // The slots are made anew for each word.
    emit slotsChanged();
    emit lettersChanged();
}

void BoardScreen::revealPosition(int position)
{
    if (position < 0 || position >= WB::letterLabelCount)
        return;
    // A revealed word begins with a capital.
    if (position == 0)
        m_letterText[0] = m_letterText[0].toUpper();
    m_letterShown[size_t(position)] = true;
    emit lettersChanged();
}

void BoardScreen::hideAllLetters()
{
    m_letterShown.fill(false);
    emit lettersChanged();
}

void BoardScreen::showAnswer()
{
    hideAllKeys();
    m_answerTimer = startSingleShot(answerDelay, [this] { loadVerlorenView(); });
    m_letterShown.fill(true);
    emit lettersChanged();
}

// --- keys -----------------------------------------------------------------

void BoardScreen::makeunvisible(int index)
{
    if (index < 0 || index >= KeyboardLayout::keyCount || !m_keyShown[size_t(index)])
        return;
    m_keyShown[size_t(index)] = false;
    emit keysChanged();
}

void BoardScreen::showAllKeys()
{
    m_keyShown.fill(true);
    emit keysChanged();
}

void BoardScreen::hideAllKeys()
{
    m_keyShown.fill(false);
    emit keysChanged();
}

void BoardScreen::tapKey(int index)
{
    if (!m_keyboardShown || m_lettersBlocked || !m_engine.inPlay() || !isKeyShown(index))
        return;
    makeunvisible(index);
    m_engine.check(KeyboardLayout::letter(index));
}

void BoardScreen::typeText(const QString &text)
{
    const int index = KeyboardLayout::indexOfLetter(text);
    if (index >= 0)
        tapKey(index);
}

bool BoardScreen::typeKey(int key, const QString &text)
{
    // The marks Spanish keyboards put on a letter with a dead key.
    static constexpr std::pair<int, char16_t> deadMarks[] = {
        {Qt::Key_Dead_Acute, u'\u0301'},
        {Qt::Key_Dead_Diaeresis, u'\u0308'},
        {Qt::Key_Dead_Tilde, u'\u0303'},
    };
    for (const auto &[dead, mark] : deadMarks) {
        if (key == dead) {
            m_pendingDeadKey = key;
            return true;
        }
    }
    if (text.isEmpty())
        return false; // a modifier on its own keeps a waiting accent

    QString typed = text;
    if (m_pendingDeadKey != 0) {
        for (const auto &[dead, mark] : deadMarks) {
            if (m_pendingDeadKey != dead)
                continue;
            const QString composed = (text + QChar(mark)).normalized(QString::NormalizationForm_C);
            if (composed.size() == 1)
                typed = composed;
        }
        m_pendingDeadKey = 0;
    }
    if (KeyboardLayout::indexOfLetter(typed) < 0)
        return false;
    typeText(typed);
    return true;
}

void BoardScreen::tapBackButton()
{
    if (!m_backButtonShown || !m_backAttached)
        return;
    m_backAttached = false;
    backAction();
}

void BoardScreen::setLettersBlocked(bool blocked)
{
    m_lettersBlocked = blocked;
}

// --- gallows, sound, message ----------------------------------------------

void BoardScreen::showimage(int stage)
{
    if (!m_gallowsShown) {
        m_gallowsShown = true;
        emit boardChanged();
    }
    GallowsStages::show(m_gallows, stage);
}

void BoardScreen::playSound(Sound sound)
{
    if (store().get(StoreKeys::soundOn).equals(StoreKeys::soundOnValue))
        context().sound.play(sound);
}

void BoardScreen::setMessage(const QString &text)
{
    if (text == m_message)
        return;
    m_message = text;
    emit messageChanged();
}

void BoardScreen::stopTimers()
{
    m_answerTimer.reset();
    m_gallows.stop();
}

// --- what the page reads ----------------------------------------------------

QStringList BoardScreen::letterTexts() const
{
    return QStringList(m_letterText.begin(), m_letterText.end());
}

QVariantList BoardScreen::letterVisible() const
{
    return QVariantList(m_letterShown.begin(), m_letterShown.end());
}

bool BoardScreen::isLetterShown(int position) const
{
    return position >= 0 && position < WB::letterLabelCount && m_letterShown[size_t(position)];
}

bool BoardScreen::isKeyShown(int index) const
{
    return index >= 0 && index < KeyboardLayout::keyCount && m_keyShown[size_t(index)];
}

QString BoardScreen::wordAccessibleName() const
{
    QStringList shown;
    for (int i = 0; i < m_slotCount; ++i)
        shown.append(m_letterShown[size_t(i)] ? m_letterText[size_t(i)] : QStringLiteral("_"));
    return QStringLiteral("Palabra: ") + shown.join(u' ');
}

QStringList BoardScreen::keyLetters() const
{
    QStringList letters;
    for (int i = 0; i < KeyboardLayout::keyCount; ++i)
        letters.append(KeyboardLayout::letter(i));
    return letters;
}

QStringList BoardScreen::keyClipNames() const
{
    QStringList names;
    for (int i = 0; i < KeyboardLayout::keyCount; ++i)
        names.append(KeyboardLayout::clipName(i));
    return names;
}

QVariantList BoardScreen::keyVisible() const
{
    return QVariantList(m_keyShown.begin(), m_keyShown.end());
}

QVariantList BoardScreen::keyRects() const
{
    QVariantList rects;
    for (const QRectF &r : m_keyboard.keys)
        rects.append(r);
    return rects;
}

qreal BoardScreen::keyboardX() const
{
    return BoardLayout::keyboardOrigin(m_plan, screenSize()).x();
}

qreal BoardScreen::keyboardY() const
{
    return BoardLayout::keyboardOrigin(m_plan, screenSize()).y();
}

qreal BoardScreen::keyboardHeight() const
{
    qreal bottom = 0;
    for (const QRectF &r : m_keyboard.keys)
        bottom = std::max(bottom, r.bottom());
    return bottom;
}

QList<int> BoardScreen::gallowsStageStarts() const
{
    return QList<int>(GallowsStages::firstFrames.begin(), GallowsStages::firstFrames.end());
}

qreal BoardScreen::strichContainerY() const { return WB::strichContainerY(scaleFactor()); }
qreal BoardScreen::galgenaniContainerY() const { return WB::galgenaniContainerY(scaleFactor()); }
qreal BoardScreen::wortContainerY() const { return WB::wortContainerY(scaleFactor()); }
QRectF BoardScreen::backButtonRect() const { return WB::backButton(scaleFactor()); }
QRectF BoardScreen::categoryLabelRect() const
{
    return BoardLayout::headLabel(m_plan, screenSize(), WB::categoryLabel(scaleFactor()).rect);
}
qreal BoardScreen::categoryFontSize() const { return WB::categoryLabel(scaleFactor()).fontSize; }
QRectF BoardScreen::roundLabelRect() const
{
    return BoardLayout::headLabel(m_plan, screenSize(), WB::roundLabel(scaleFactor()).rect);
}

QRectF BoardScreen::recordLabelRect() const
{
    return BoardLayout::headLabel(m_plan, screenSize(), WB::recordLabel(scaleFactor()).rect);
}

qreal BoardScreen::headFontSize() const { return WB::roundLabel(scaleFactor()).fontSize; }
QRectF BoardScreen::gallowsRect() const { return WB::gallows(scaleFactor()); }
QRectF BoardScreen::messageRect() const
{
    // Where the keys stand: across the screen under the board, or over the
    // keyboard beside it.
    const QSizeF screen = screenSize();
    QRectF r = WB::message(scaleFactor()).rect;
    if (m_plan.arrangement == BoardLayout::Arrangement::Stacked) {
        r.setWidth(std::max<qreal>(1, screen.width() - 2 * r.x()));
        return r;
    }
    const QRectF keys = BoardLayout::keyboard(m_plan, screen);
    return QRectF(keys.x(), keys.y(), keys.width(), r.height());
}
qreal BoardScreen::messageFontSize() const { return WB::message(scaleFactor()).fontSize; }
qreal BoardScreen::letterFontSize() const { return WB::letterLabel(scaleFactor(), 1).fontSize; }

QVariantList BoardScreen::letterRects() const
{
    QVariantList rects;
    for (int k = 1; k <= WB::letterLabelCount; ++k)
        rects.append(WB::letterLabel(scaleFactor(), k).rect);
    return rects;
}

QVariantList BoardScreen::slotRects() const
{
    QVariantList rects;
    for (int i = 0; i < m_slotCount; ++i)
        rects.append(WB::slot(scaleFactor(), i));
    return rects;
}

QRectF BoardScreen::wordRowRect() const
{
    // From the top of the letters to the bottom of the slots, on the screen.
    const qreal s = scaleFactor();
    const QRectF first = WB::letterLabel(s, 1).rect.translated(0, WB::strichContainerY(s));
    const QRectF firstSlot = WB::slot(s, 0).translated(0, WB::wortContainerY(s));
    const qreal width = m_slotCount * firstSlot.width();
    return QRectF(firstSlot.x(), first.y(), std::max<qreal>(width, 1), firstSlot.bottom() - first.y());
}
