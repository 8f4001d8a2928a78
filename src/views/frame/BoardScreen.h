#pragma once

#include "BoardLayout.h"
#include "FrameClip.h"
#include "HangmanEngine.h"
#include "KeyboardLayout.h"
#include "Screen.h"
#include "SoundPlayer.h"
#include "WordBoardGeometry.h"

#include <QRectF>
#include <QStringList>
#include <QVariantList>

#include <array>

// The hangman board every game screen shows and plays on: the engine, the 33
// letter keys, the word row with its letter labels, the gallows, the head of
// the screen and the two sounds. The game screens derive from it and run its
// steps in their own order; what follows a won or lost game, the back action
// and the head texts are theirs.
//
// Geometry is worked out here from the scale factor and the screen's metrics;
// the page (Board.qml) only places what these properties say.
class BoardScreen : public Screen, private HangmanListener
{
    Q_OBJECT
    // Which parts of the board are on the screen yet.
    Q_PROPERTY(bool containersShown READ containersShown NOTIFY boardChanged)
    Q_PROPERTY(bool backButtonShown READ backButtonShown NOTIFY boardChanged)
    Q_PROPERTY(bool categoryLabelShown READ categoryLabelShown NOTIFY boardChanged)
    Q_PROPERTY(bool headLabelsShown READ headLabelsShown NOTIFY boardChanged)
    Q_PROPERTY(bool keyboardShown READ keyboardShown NOTIFY keyboardChanged)
    Q_PROPERTY(bool gallowsShown READ gallowsShown NOTIFY boardChanged)

    // Texts.
    Q_PROPERTY(QString categoryText READ categoryText NOTIFY headChanged)
    Q_PROPERTY(QString roundText READ roundText NOTIFY headChanged)
    Q_PROPERTY(QString recordText READ recordText NOTIFY headChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(QStringList letterTexts READ letterTexts NOTIFY lettersChanged)
    Q_PROPERTY(QVariantList letterVisible READ letterVisible NOTIFY lettersChanged)
    Q_PROPERTY(QString wordAccessibleName READ wordAccessibleName NOTIFY lettersChanged)
    Q_PROPERTY(int slotCount READ slotCount NOTIFY slotsChanged)

    // Keys, in key order.
    Q_PROPERTY(QStringList keyLetters READ keyLetters CONSTANT)
    Q_PROPERTY(QStringList keyClipNames READ keyClipNames CONSTANT)
    Q_PROPERTY(QVariantList keyVisible READ keyVisible NOTIFY keysChanged)
    Q_PROPERTY(QVariantList keyRects READ keyRects NOTIFY keyboardChanged)
    Q_PROPERTY(qreal keyboardX READ keyboardX NOTIFY placesChanged)
    Q_PROPERTY(qreal keyboardY READ keyboardY NOTIFY placesChanged)
    Q_PROPERTY(qreal keyboardWidth READ keyboardWidth NOTIFY keyboardChanged)
    Q_PROPERTY(qreal keyboardHeight READ keyboardHeight NOTIFY keyboardChanged)

    // The gallows clip; the page draws its current frame.
    Q_PROPERTY(QObject *gallowsClip READ gallowsClip CONSTANT)
    Q_PROPERTY(QList<int> gallowsStageStarts READ gallowsStageStarts CONSTANT)

    // Geometry of the word board.
    Q_PROPERTY(qreal strichContainerY READ strichContainerY NOTIFY scaleFactorChanged)
    Q_PROPERTY(qreal galgenaniContainerY READ galgenaniContainerY NOTIFY scaleFactorChanged)
    Q_PROPERTY(qreal wortContainerY READ wortContainerY NOTIFY scaleFactorChanged)
    Q_PROPERTY(QRectF backButtonRect READ backButtonRect NOTIFY scaleFactorChanged)
    Q_PROPERTY(QRectF categoryLabelRect READ categoryLabelRect NOTIFY placesChanged)
    Q_PROPERTY(qreal categoryFontSize READ categoryFontSize NOTIFY scaleFactorChanged)
    Q_PROPERTY(QRectF roundLabelRect READ roundLabelRect NOTIFY placesChanged)
    Q_PROPERTY(QRectF recordLabelRect READ recordLabelRect NOTIFY placesChanged)
    Q_PROPERTY(qreal headFontSize READ headFontSize NOTIFY scaleFactorChanged)
    Q_PROPERTY(QRectF gallowsRect READ gallowsRect NOTIFY scaleFactorChanged)
    Q_PROPERTY(QVariantList letterRects READ letterRects NOTIFY scaleFactorChanged)
    Q_PROPERTY(qreal letterFontSize READ letterFontSize NOTIFY scaleFactorChanged)
    Q_PROPERTY(QVariantList slotRects READ slotRects NOTIFY slotsChanged)
    Q_PROPERTY(QRectF wordRowRect READ wordRowRect NOTIFY slotsChanged)
    Q_PROPERTY(QRectF messageRect READ messageRect NOTIFY placesChanged)
    Q_PROPERTY(qreal messageFontSize READ messageFontSize NOTIFY scaleFactorChanged)

public:
    static constexpr std::chrono::milliseconds answerDelay{2500};

    BoardScreen(AppContext &context, QVariant value, Frame frame);
    ~BoardScreen() override;

    // A tapped key (key order 0..32): it hides itself and hands its letter to
    // the engine. Ignored for a hidden key, with no game in play, or while
    // letters are blocked.
    Q_INVOKABLE void tapKey(int index);
    // A letter typed on a hardware keyboard acts as a tap on its key; any
    // other text is ignored.
    Q_INVOKABLE void typeText(const QString &text);
    // A key event from the page: a dead accent or tilde waits for the next
    // letter and is put onto it (´ a gives á); everything else goes on to
    // typeText.
    // True when the key was taken.
    Q_INVOKABLE bool typeKey(int key, const QString &text);
    // The back button: runs the back action once; later taps do nothing.
    Q_INVOKABLE void tapBackButton();

    bool containersShown() const { return m_containersShown; }
    bool backButtonShown() const { return m_backButtonShown; }
    bool categoryLabelShown() const { return m_categoryLabelShown; }
    bool headLabelsShown() const { return m_headLabelsShown; }
    bool keyboardShown() const { return m_keyboardShown; }
    bool gallowsShown() const { return m_gallowsShown; }

    QString categoryText() const { return m_categoryText; }
    QString roundText() const { return m_roundText; }
    QString recordText() const { return m_recordText; }
    QString message() const { return m_message; }
    QStringList letterTexts() const;
    QVariantList letterVisible() const;
    QString wordAccessibleName() const;
    int slotCount() const { return m_slotCount; }
    bool isLetterShown(int position) const;
    bool isKeyShown(int index) const;
    bool lettersBlocked() const { return m_lettersBlocked; }

    QStringList keyLetters() const;
    QStringList keyClipNames() const;
    QVariantList keyVisible() const;
    QVariantList keyRects() const;
    qreal keyboardX() const;
    qreal keyboardY() const;
    qreal keyboardWidth() const { return m_keyboard.containerWidth; }
    qreal keyboardHeight() const;
    const KeyboardLayout::Geometry &keyboardGeometry() const { return m_keyboard; }
    // How board and keyboard share the screen, as laid out last.
    const BoardLayout::Plan &layoutPlan() const { return m_plan; }

    QObject *gallowsClip() { return &m_gallows; }
    const FrameClip &gallows() const { return m_gallows; }
    QList<int> gallowsStageStarts() const;

    qreal strichContainerY() const;
    qreal galgenaniContainerY() const;
    qreal wortContainerY() const;
    QRectF backButtonRect() const;
    QRectF categoryLabelRect() const;
    qreal categoryFontSize() const;
    QRectF roundLabelRect() const;
    QRectF recordLabelRect() const;
    qreal headFontSize() const;
    QRectF gallowsRect() const;
    QVariantList letterRects() const;
    qreal letterFontSize() const;
    QVariantList slotRects() const;
    QRectF wordRowRect() const;
    QRectF messageRect() const;
    qreal messageFontSize() const;

    // The game in play: my_str, my_array, checkAllNumber, countMistakes, resetGame().
    const HangmanEngine &engine() const { return m_engine; }
    HangmanEngine &engine() { return m_engine; }

signals:
    void boardChanged();
    void keyboardChanged();
    // Places on the screen that follow its size and the factor.
    void placesChanged();
    void slotsChanged();
    void keysChanged();
    void lettersChanged();
    void headChanged();
    void messageChanged();

protected:
    // Board set-up, in the screen's initialisation: the containers; the back
    // button, whose tap runs backAction() once; the category label; the
    // round and record labels (set again later to update them).
    void setUpBoardContainers();
    void setUpBackButton();
    void setCategoryText(const QString &text);
    void setHeadTexts(const QString &round, const QString &record);

    // Starts the engine on a word; buildWordBoard() then lays out its slots
    // and hidden letters (only for 1 to 10 characters).
    void startWord(const QString &word);
    void buildWordBoard();
    void hideAllLetters();

    void makeunvisible(int index);
    void showAllKeys();
    void hideAllKeys();

    // Gallows stage 0 (the wiped board) to 10. The first call puts the
    // gallows on the screen.
    void showimage(int stage) override;
    void showimage0() { showimage(0); }
    void showimage1() { showimage(1); }
    void showimage2() { showimage(2); }
    void showimage3() { showimage(3); }
    void showimage4() { showimage(4); }
    void showimage5() { showimage(5); }
    void showimage6() { showimage(6); }
    void showimage7() { showimage(7); }
    void showimage8() { showimage(8); }
    void showimage9() { showimage(9); }
    void showimage10() { showimage(10); }

    // A lost game: the keys go, the whole word shows, and 2500 ms later
    // loadVerlorenView() runs (never once the screen has been left).
    void showAnswer();

    // Plays a sound if the player has sound switched on at this moment.
    void playSound(Sound sound);

    // Lays the keyboard out; the screen calls it in created().
    void setDPI();

    // While blocked, taps and typed letters are ignored.
    void setLettersBlocked(bool blocked);
    // A text across the board; empty hides it.
    void setMessage(const QString &text);

    // Subclasses that keep timers of their own call this from their override.
    void stopTimers() override;

    // The board's factor comes with its plan: where the keyboard stands and
    // how large its keys are.
    qreal fittedScale(QSizeF screen) override;
    bool stillFits(QSizeF screen) const override;
    void relaidOut() override;

    // The screen's own steps.
    void onGameWon() override = 0;
    void onGameLost() override = 0;
    virtual void loadVerlorenView() = 0;
    virtual void backAction() = 0;

private:
    void revealPosition(int position) override;

    QSizeF screenSize() const;

    HangmanEngine m_engine;
    FrameClip m_gallows;
    BoardLayout::Plan m_plan;
    KeyboardLayout::Geometry m_keyboard; // laid out by setDPI
    std::array<bool, KeyboardLayout::keyCount> m_keyShown;
    std::array<QString, WordBoardGeometry::letterLabelCount> m_letterText;
    std::array<bool, WordBoardGeometry::letterLabelCount> m_letterShown;
    int m_slotCount = 0;
    int m_pendingDeadKey = 0;

    QString m_categoryText;
    QString m_roundText;
    QString m_recordText;
    QString m_message;

    bool m_containersShown = false;
    bool m_backButtonShown = false;
    bool m_backAttached = false;
    bool m_categoryLabelShown = false;
    bool m_headLabelsShown = false;
    bool m_keyboardShown = false;
    bool m_gallowsShown = false;
    bool m_lettersBlocked = false;

    std::unique_ptr<TimerHandle> m_answerTimer;
};
