/*
 * Binds the equipment and field-of-view handlers to their command numbers. The handlers share the
 * chosen field as a name, m_fieldName in the view settings, where empty means none. The
 * instruments themselves are read from the profile on each run, so the name is looked up afresh
 * against the current equipment.
 */
#include "commands/EquipmentCommands.h"

#include "commands/CommandHost.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "document/DocumentPrompts.h"
#include "overlays/FieldOfViewLayer.h"
#include "render/ViewState.h"
#include "render/ZoomDepth.h"
#include "settings/Equipment.h"

#include <QCoreApplication>

namespace nokra {
namespace {

void EditEquipment(CommandHost& host)
{
    ViewSettings& s = host.View().settings;
    // The dialog works on copies of the equipment and orientation, so a cancel leaves both profile
    // and view settings as they were.
    Equipment equipment = ReadEquipment(host.Settings());
    int orientation = s.m_zoomOrientation;
    if (!host.AskEquipment(equipment, orientation))
        return;
    WriteEquipment(host.Settings(), equipment);
    s.m_zoomOrientation = orientation;
    // A field whose instrument was removed is no longer drawn.
    if (!s.m_fieldName.isEmpty() && !FieldNamed(equipment, s.m_fieldName))
        s.m_fieldName.clear();
    host.Port().SaveSettings();
    host.Port().Refresh();
}

void NextField(CommandHost& host)
{
    ViewSettings& s = host.View().settings;
    s.m_fieldName = NextFieldName(ReadEquipment(host.Settings()), s.m_fieldName);
    host.Port().ShowStatus(s.m_fieldName.isEmpty()
                               ? QCoreApplication::translate("Command", "視野: なし")
                               : QCoreApplication::translate("Command", "視野: %1").arg(s.m_fieldName));
    host.Port().Refresh();
}

void FitField(CommandHost& host)
{
    ViewState& view = host.View();
    ViewSettings& s = view.settings;
    // A name that matches no field ends in a message, with zoom and screen mode untouched.
    const std::optional<FieldOfView> field = FieldNamed(ReadEquipment(host.Settings()), s.m_fieldName);
    if (!field) {
        host.Prompts().Tell(
            QCoreApplication::translate("Command", "視野が選ばれていません。「視野」で選んでください。"));
        return;
    }
    SetShownZoom(view, ZoomFittingField(view, *field));
    // The mode being left must be stored before it is overwritten. Skipping this when already in
    // Zoom keeps a repeated command from recording Zoom as its own previous mode.
    if (!view.navigator && s.m_screenMode != ScreenMode::Zoom) {
        view.m_prevScreenMode = s.m_screenMode;
        s.m_screenMode = ScreenMode::Zoom;
    }
    host.Port().Refresh();
}

} // namespace

void AddEquipmentCommands(CommandTable& t)
{
    t.Add({CommandId::Equipment, QT_TRANSLATE_NOOP("Command", "機材..."), "", EditEquipment, {}});
    t.Add({CommandId::NextField, QT_TRANSLATE_NOOP("Command", "視野"), QT_TRANSLATE_NOOP("Command", "視野"), NextField,
           [](const CommandHost& host) {
               // Stays enabled with no field chosen, since this command is what chooses one.
               return CommandUi{true, !host.View().settings.m_fieldName.isEmpty(), {}};
           }});
    t.Add({CommandId::FitField, QT_TRANSLATE_NOOP("Command", "視野に合わせる"), "", FitField, {}});
}

} // namespace nokra
