#pragma once
// The one frame window over which every screen is shown.
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace sb {

class Screen;

class FrameWindow : public QWidget {
    Q_OBJECT
public:
    FrameWindow();

    // Fixed outer place and size in twips; the frame has no title bar, no
    // minimise or maximise box and cannot be resized by the user. It is
    // dragged by its background like any window. On a screen too small for
    // it, it is moved so that its top right, where every screen keeps its
    // help, minimise and close buttons, is on the screen.
    void placeFixed(int leftTwips, int topTwips, int widthTwips, int heightTwips);
    // Where the screens keep their frame buttons, on the desktop.
    QRect frameButtonsArea() const;

    // Creates the named screen, runs its load and shows it over the others.
    // Returns nullptr (and changes nothing) when the screen cannot be made.
    Screen* showScreen(const QString& name);
    Screen* showScreen(Screen* s);
    // The loaded screen of that name, or nullptr.
    Screen* find(const QString& name) const;
    Screen* topScreen() const;
    QList<Screen*> screens() const;

    void minimize();
    int minimizeCount() const { return minimizeCount_; }

    // Ends the program at once (open previews close with it). Closing the
    // frame from the desktop (its task bar entry, Alt+F4) ends it too.
    void endProgram();
    // Tests replace the ending so the test process lives on.
    static void setEndHook(std::function<void()> hook);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void closeEvent(QCloseEvent* ev) override;

private:
    // Only the top screen takes focus, keys and clicks; the screens it covers
    // wait, each with the control that had its focus, until uncovered.
    void updateCovers();

    // A press on a screen's background, and the drag of the frame it may start.
    void backgroundMouse(Screen* s, QEvent* ev);

    int minimizeCount_ = 0;
    struct {
        bool armed = false;  // the left button went down on the background
        bool byHand = false; // the desktop cannot move the window: it follows the mouse from here
        QPoint from, framePos;
    } move_;
    QHash<QObject*, QPointer<QWidget>> coveredFocus_;
};

// The program's frame (made on first use).
FrameWindow& frame();
// Tests start each case with a fresh frame.
void resetFrame();

} // namespace sb
