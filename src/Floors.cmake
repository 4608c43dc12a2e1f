# The subsystem folders of src/, one floor per entry, lowest first. A file may
# include files of its own folder and of folders on lower floors only, so the
# folder tree reads as the layer diagram; tests/CheckFloors.cmake (run by
# ctest as "floors") holds the code to this.
set(NOKRA_FLOORS
  "astro"                          # the astronomy engine and its values (the instant)
  "platform"                       # device services (the clock gives an instant)
  "catalogue settings telescope"   # data files, settings, the mount
  "render mountserver"             # projections, stars, constellations; the telescope servers
  "overlays userdata"              # solar system, grids; the user's own sky
  "document pipeline"              # the document; a frame drawn headless
  "timestep interaction observing" # Set Now, steps, the animation; the tap and its menus; observing lists
  "commands remote"                # the command table, bars, keys, view operations; the phone remote
  "dialogs"                        # the dialogs
  "frame"                          # the main window, its bars and menus, D-Bus
  "app cli"                        # the view window; nokra-cli
)
