# The program's name on the desktop: one reverse-DNS id for its desktop
# entry, its AppStream component and its icon, so that menus, software
# centres and window switchers match them up; the window names it too.
set(INTERPOLAZIONE_APP_ID io.github.interpolazione.Interpolazione)

# The icon: drawn as icon/interpolazione.svg, rendered by render-icons.sh to
# icon/interpolazione-<size>.png for each of these sizes.
set(INTERPOLAZIONE_ICON_DIR ${CMAKE_CURRENT_LIST_DIR}/icon)
set(INTERPOLAZIONE_ICON_SIZES 16 32 48 64 128 256)
