# Where the installer puts the program in the Wine prefix WINEPREFIX, for
# the installer's tests (sourced): the user, their folder, the program's
# folder, its Start-menu entry, and its key among the installed programs.
user=$(id -un)
home=$WINEPREFIX/drive_c/users/$user
installed=$home/AppData/Local/Programs/Interpolazione
entry="$home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Interpolazione.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Interpolazione'
