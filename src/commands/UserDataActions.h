#pragma once

namespace nokra {

// What the user-data commands ask of the view: the screen capture, the
// user tap dialog, the add-in list, the constellation descriptions and the
// user's orbits.
class UserDataActions {
public:
    virtual ~UserDataActions() = default;
    // "save screen as JPG".
    virtual void SaveScreenAsJpeg() = 0;
    // A second later (once the menu has closed): register a user tap at the
    // pressed point, or change or delete the one there.
    virtual void StartUserTapDialog(bool change) = 0;
    // The "Add in" dialog.
    virtual void EditAddIns() = 0;
    // A second later: show or edit the description of the pressed
    // constellation.
    virtual void StartDescription(bool edit) = 0;
    // "Import orbits...": a file of comets' or asteroids' orbital elements
    // chosen, imported into the stored ones, and what they now hold told.
    virtual void ImportOrbits() = 0;
};

} // namespace nokra
