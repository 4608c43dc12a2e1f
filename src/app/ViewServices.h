#pragma once

#include "commands/ViewBasics.h"
#include "frame/FramedView.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>

class QWidget;

namespace nokra {

class FrameCycle;
struct ViewState;

// What the view's parts (its frame cycle's users, the telescope session, the
// user's data, the finder, the navigator panel, the pen) ask of the view
// that owns them and shows their results, beyond the view's basics.
class ViewServices : public virtual ViewBasics {
public:
    virtual FrameCycle& Frames() = 0;
    // The note or picture over the frame stays this long, then the repaint
    // timer (179) takes it away.
    virtual void StartRepaintTimer(int milliseconds) = 0;
    virtual void StopRepaintTimer() = 0;
    // Whether a note is shown (a pen lifted then keeps it).
    virtual bool NoteShown() const = 0;
    virtual void SetNoteShown(bool shown) = 0;
    // The note's text goes (a tapped object's information takes its place).
    virtual void ClearNote() = 0;
    // The picture shown over the frame until the repaint timer, or a null
    // image for the frame itself.
    virtual QImage& Overlay() = 0;
    // What the main window lends the view: its menus and its commands.
    virtual const FramedView::FrameLinks& Links() const = 0;
};

// Runs a dialog: through the runner tests hand in, else modally.
inline int RunDialog(const std::function<int(QDialog&)>& runner, QDialog& dialog)
{
    return runner ? runner(dialog) : dialog.exec();
}

} // namespace nokra
