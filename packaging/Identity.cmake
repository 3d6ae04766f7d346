# The program's name on the desktop: one reverse-DNS id for its desktop
# entry, its AppStream component and its icon, so that menus, software
# centres and window switchers match them up; the window names it too.
set(INTERPOLAZIONE_APP_ID io.github.interpolazione.Interpolazione)

# Its address and its licence, for the package, the copyright file and the
# software centres. Neither is decided yet: the address is a placeholder that
# points at no one (.invalid), and no licence is granted, which SPDX writes
# LicenseRef-proprietary. Set them here, and in copyright, once they are.
set(INTERPOLAZIONE_HOMEPAGE https://interpolazione.invalid/)
set(INTERPOLAZIONE_LICENSE LicenseRef-proprietary)

# The icon: drawn as icon/interpolazione.svg, rendered by render-icons.sh to
# icon/interpolazione-<size>.png for each of these sizes.
set(INTERPOLAZIONE_ICON_DIR ${CMAKE_CURRENT_LIST_DIR}/icon)
set(INTERPOLAZIONE_ICON_SIZES 16 32 48 64 128 256)
