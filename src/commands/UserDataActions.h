#pragma once

namespace nokra {

// What the user-data commands ask of the view: the screen capture, the
// user tap dialog, the add-in list, the constellation descriptions and the
// user's orbits. Without a view each does nothing.
class UserDataActions {
public:
    virtual ~UserDataActions() = default;
    // "save screen as JPG".
    virtual void SaveScreenAsJpeg() {}
    // A second later (once the menu has closed): register a user tap at the
    // pressed point, or change or delete the one there.
    virtual void StartUserTapDialog(bool /*change*/) {}
    // The "Add in" dialog.
    virtual void EditAddIns() {}
    // A second later: show or edit the description of the pressed
    // constellation.
    virtual void StartDescription(bool /*edit*/) {}
    // "Import orbits...": a file of comets' or asteroids' orbital elements
    // chosen, imported into the stored ones, and what they now hold told.
    virtual void ImportOrbits() {}
};

} // namespace nokra
