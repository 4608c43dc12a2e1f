# The subsystem folders of src/, one floor per entry, lowest first. A file may
# include files of its own folder and of folders on lower floors only, so the
# folder tree reads as the layer diagram; tests/CheckFloors.cmake (run by
# ctest as "floors") holds the code to this.
set(NOKRA_FLOORS
  "platform astro"                 # device services; the astronomy engine
  "catalogue settings telescope"   # data files, settings, the mount
  "render"                         # projections, stars, constellations
  "overlays userdata"              # solar system, grids; the user's own sky
  "document pipeline"              # the document; a frame drawn headless
  "timestep"                       # Set Now, steps, the animation
  "dialogs interaction"            # the dialogs; the tap and its menus
  "frame"                          # the main window, bars, commands, D-Bus
  "app cli"                        # the view window; nokra-cli
)
