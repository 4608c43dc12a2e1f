#pragma once

#include <QDBusContext>
#include <QObject>
#include <QSize>
#include <QString>

namespace nokra {

class CMainFrame;
class RemoteArguments;

// The remote control of a running window on the session bus: name
// org.kov.Nokra, object /Nokra, interface org.kov.Nokra (described in
// org.kov.Nokra.xml). A thin adaptor: every call goes to the same command
// table and view operations a click uses, once its arguments have passed
// their checks (RemoteArguments: points within the view, texts and numbers
// bounded, angles finite), or is answered InvalidArgs with the reason.
class CRemoteControl : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kov.Nokra")
public:
    static constexpr const char* kService = "org.kov.Nokra";
    static constexpr const char* kObjectPath = "/Nokra";

    explicit CRemoteControl(CMainFrame& frame);

    // Owns the bus name and serves the object; false (and one line on
    // standard error) when there is no session bus or the name is taken.
    bool Publish();

    // The window's state as the JSON object State() returns.
    static QString StateJson(CMainFrame& frame);
    // Every command's text and label as the window shows them now, as the
    // JSON object CommandTexts() returns, keyed by the command number in decimal:
    // {"<number>": {"text": ..., "label": ...}}.
    static QString CommandTextsJson(CMainFrame& frame);
    // What SetLocalTime and SetPlace do, as the date and time and the
    // location dialogs' OK would; an error text, and nothing changed, for a
    // bad value.
    static QString ApplyLocalTime(CMainFrame& frame, const QString& local);
    // A place given by its coordinates alone is named by them; name, when
    // given, is the place's name.
    static QString ApplyPlace(CMainFrame& frame, const QString& lon, const QString& lat, int tz,
                              const QString& name = {});
    static QString ApplyZone(CMainFrame& frame, const QString& zone);

public Q_SLOTS:
    Q_SCRIPTABLE bool Command(uint id);
    Q_SCRIPTABLE void Tap(int x, int y);
    Q_SCRIPTABLE void Hold(int x, int y);
    Q_SCRIPTABLE QString State();
    Q_SCRIPTABLE void SetLocalTime(const QString& local);
    Q_SCRIPTABLE void SetPlace(const QString& lon, const QString& lat, int tz);
    Q_SCRIPTABLE void SetPlaceNamed(const QString& lon, const QString& lat, int tz, const QString& name);
    Q_SCRIPTABLE void SetZone(const QString& zone);
    Q_SCRIPTABLE bool Find(const QString& name);
    Q_SCRIPTABLE bool SaveFrame(const QString& path);
    Q_SCRIPTABLE bool SetField(const QString& name);
    Q_SCRIPTABLE bool SetOrientation(const QString& orientation);
    Q_SCRIPTABLE bool PointAt(double azimuth, double altitude, int zoom);
    Q_SCRIPTABLE bool SetViewWidth(double degrees);
    Q_SCRIPTABLE bool AddToList(const QString& list, const QString& object);
    Q_SCRIPTABLE bool MarkSeen(const QString& list, const QString& object, const QString& note);
    Q_SCRIPTABLE QString CommandTexts();

private:
    void Refuse(const QString& message);
    // True when every argument passed its check; otherwise the call is
    // answered InvalidArgs with the first reason.
    bool Accepts(const RemoteArguments& arguments);
    // The view's client area the pen's points lie in; empty without a view.
    QSize ViewArea() const;

    CMainFrame& frame_;
};

} // namespace nokra
