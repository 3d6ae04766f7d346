; The Windows installer: makensis -DVERSION=... -DEXE64=... -DEXE32=...
; -DICON=... -DOUTFILE=... [-DSIGN=command] interpolazione.nsi
; (scripts/windows-package.sh).
;
; Installs for the current user only, without administrator rights, into
; %LOCALAPPDATA%\Programs\Interpolazione: the 64-bit program on 64-bit
; Windows, the 32-bit one elsewhere. A Start-menu entry with the program's
; icon, and an uninstaller listed among the user's installed programs.
; /S installs, and the uninstaller's /S uninstalls, without a question.
;
; Neither replaces nor removes the program while it runs: both find it first
; and ask for it to be closed, or close it when asked to. Silently (/S) they
; end with exit code 2 and change nothing, unless /CHIUDI is given too, which
; closes the program first.
;
; SIGN, when given, is a command that signs the file it is given in place:
; the installer and the uninstaller that it writes.
Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include x64.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define APP "Interpolazione"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
; What the running program makes itself known by (platform/win32): a named
; mutex of the user's session, and the class of its windows.
!define RUNNING_MUTEX "Local\Interpolazione.InEsecuzione"
!define FORM_CLASS "InterpolazioneForm"
; How long the program is given to end after it is asked to close, in
; tenths of a second.
!define CLOSE_WAIT 100
; The exit code of an installation or removal that did not happen.
!define NOT_DONE 2

!ifdef SIGN
  !finalize '${SIGN} "%1"' = 0
  !uninstfinalize '${SIGN} "%1"' = 0
!endif

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP} ${VERSION}"
; A file that cannot be written stops the installation: skipped, it would
; leave a program that is not the one installed.
AllowSkipFiles off

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1040 "ProductName" "${APP}"
VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di ${APP}"
VIAddVersionKey /LANG=1040 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1040 "LegalCopyright" "Gli sviluppatori di ${APP}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE EnsureClosed
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Started by this installer, which runs as the user without elevation: so
; does the program.
!define MUI_FINISHPAGE_RUN "$INSTDIR\interpolazione.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Avvia ${APP}"
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.EnsureClosed
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "La disinstallazione non è stata completata."
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Italian"

; The system's box for a file that cannot be written has the system's
; buttons, in the system's language: its text names what to do, not them.
LangString ^FileError ${LANG_ITALIAN} "Impossibile scrivere il file$\r$\n$\t$\"$0$\"$\r$\nforse perché è in uso. Chiudi il programma che lo usa e ritenta, oppure interrompi l'installazione."
LangString ^FileError_NoIgnore ${LANG_ITALIAN} "Impossibile scrivere il file$\r$\n$\t$\"$0$\"$\r$\nforse perché è in uso. Chiudi il programma che lo usa e ritenta, oppure interrompi l'installazione."
LangString ^UnCompletedSubCaption ${LANG_ITALIAN} ": Disinstallazione completata"

; The last line of the progress page, which is the installer's or the
; uninstaller's.
Var Completed
CompletedText "$Completed"

; What is to be done, in the texts of the boxes: "installare" or
; "disinstallare".
Var Action

; ${un}ProgramRuns: $R0 is 1 while the program runs in this session (its
; mutex is there, or its installed file is held open by a running copy, as an
; older version's is), otherwise 0.
; ${un}CloseProgram: asks each of its windows to close, as the user closing
; it would, and waits up to CLOSE_WAIT for it to end.
; ${un}AskToClose: the box that says so, in Italian with Italian buttons; $R0
; the choice: "close", "retry" or "cancel".
; ${un}EnsureClosed: until the program no longer runs, with the box; on the
; window's own thread (the task dialog is not drawn from the sections'
; thread): where a page is left, or when starting silently. Silently,
; unless /CHIUDI is given, the installer or uninstaller ends there, with exit
; code NOT_DONE and nothing changed; cancelled in the box, the page stays.
; ${un}RefuseIfRunning: in the section, for a program started since:
; nothing is done, and the page says so.
!macro RUNNING_PROGRAM un
Function ${un}ProgramRuns
  Push $0
  StrCpy $R0 0
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
    StrCpy $R0 1
  ${ElseIf} ${FileExists} "$INSTDIR\interpolazione.exe"
    ClearErrors
    FileOpen $0 "$INSTDIR\interpolazione.exe" a
    ${If} ${Errors}
      StrCpy $R0 1
    ${Else}
      FileClose $0
    ${EndIf}
  ${EndIf}
  Pop $0
FunctionEnd

Function ${un}CloseProgram
  Push $0
  Push $1
  StrCpy $0 0
  ${Do}
    System::Call 'user32::FindWindowExW(p 0, p r0, w "${FORM_CLASS}", p 0) p .r0'
    ${IfThen} $0 P= 0 ${|} ${ExitDo} ${|}
    System::Call 'user32::PostMessageW(p r0, i 0x0010, p 0, p 0)'  ; WM_CLOSE
  ${Loop}
  StrCpy $1 0
  ${Do}
    Call ${un}ProgramRuns
    ${IfThen} $R0 = 0 ${|} ${ExitDo} ${|}
    ${IfThen} $1 >= ${CLOSE_WAIT} ${|} ${ExitDo} ${|}
    Sleep 100
    IntOp $1 $1 + 1
  ${Loop}
  Pop $1
  Pop $0
FunctionEnd

Function ${un}AskToClose
  Push $0
  Push $1
  Push $2
  Push $3
  ; TASKDIALOG_BUTTON[3] and TASKDIALOGCONFIG (comctl32 6, which the
  ; installer's manifest asks for), with buttons of our own texts, the
  ; first the default; Escape and the close box answer IDCANCEL.
  System::Call '*(i 101, w "Chiudi ${APP}", i 4, w "Riprova", i 2, w "Annulla") p .r1'
  System::Call '*(&l4, p $HWNDPARENT, p 0, i 0x0008, i 0, w "${APP}", p 0xFFFF, \
    w "${APP} è in esecuzione", \
    w "Per $Action ${APP} bisogna prima chiuderlo. Chiudilo e scegli “Riprova”, oppure scegli “Chiudi ${APP}” per farlo chiudere da qui: i punti inseriti andranno persi.", \
    i 3, p r1, i 101, i 0, p 0, i 0, p 0, p 0, p 0, p 0, p 0, p 0, p 0, p 0, i 0) p .r2'
  StrCpy $0 0
  System::Call 'comctl32::TaskDialogIndirect(p r2, *i .r0, p 0, p 0) i .r3'
  ${If} $3 == error
    ; No task dialog on this system: the system's box, which asks only
    ; whether to close the program.
    StrCpy $0 101
    MessageBox MB_YESNO|MB_ICONEXCLAMATION "Per $Action ${APP} bisogna prima chiuderlo. Chiuderlo ora? I punti inseriti andranno persi." IDYES +2
    StrCpy $0 2
  ${EndIf}
  System::Free $2
  System::Free $1
  ${If} $0 = 101
    StrCpy $R0 close
  ${ElseIf} $0 = 4
    StrCpy $R0 retry
  ${Else}
    StrCpy $R0 cancel
  ${EndIf}
  Pop $3
  Pop $2
  Pop $1
  Pop $0
FunctionEnd

Function ${un}EnsureClosed
  Push $0
  Push $1
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/CHIUDI" $1
  ${If} ${Errors}
    StrCpy $1 ask
  ${Else}
    StrCpy $1 close
  ${EndIf}
  ${Do}
    Call ${un}ProgramRuns
    ${IfThen} $R0 = 0 ${|} ${ExitDo} ${|}
    ${If} $1 == close
      Call ${un}CloseProgram
      Call ${un}ProgramRuns
      ${IfThen} $R0 = 0 ${|} ${ExitDo} ${|}
    ${EndIf}
    ${If} ${Silent}
      SetErrorLevel ${NOT_DONE}
      Quit
    ${EndIf}
    Call ${un}AskToClose
    ${If} $R0 == cancel
      Pop $1
      Pop $0
      Abort
    ${EndIf}
    ${IfThen} $R0 == close ${|} Call ${un}CloseProgram ${|}
  ${Loop}
  Pop $1
  Pop $0
FunctionEnd

Function ${un}RefuseIfRunning
  Call ${un}ProgramRuns
  ${If} $R0 = 1
    DetailPrint "${APP} è in esecuzione: non si può $Action."
    SetErrorLevel ${NOT_DONE}
    Abort
  ${EndIf}
FunctionEnd
!macroend
!insertmacro RUNNING_PROGRAM ""
!insertmacro RUNNING_PROGRAM "un."

Function .onInit
  SetShellVarContext current
  StrCpy $Completed "Installazione completata"
  StrCpy $Action installare
  ${IfThen} ${Silent} ${|} Call EnsureClosed ${|}
FunctionEnd

Function un.onInit
  SetShellVarContext current
  StrCpy $Completed "Disinstallazione completata"
  StrCpy $Action disinstallare
  ${IfThen} ${Silent} ${|} Call un.EnsureClosed ${|}
FunctionEnd

Section "Interpolazione"
  Call RefuseIfRunning
  SetOutPath "$INSTDIR"
  ClearErrors
  ${If} ${RunningX64}
    File "/oname=interpolazione.exe" "${EXE64}"
  ${Else}
    File "/oname=interpolazione.exe" "${EXE32}"
  ${EndIf}
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ${If} ${Errors}
    DetailPrint "Impossibile scrivere in $INSTDIR."
    SetErrorLevel ${NOT_DONE}
    Abort
  ${EndIf}
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\interpolazione.exe" "" "$INSTDIR\interpolazione.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\interpolazione.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; What the installed files take, in KB, as the list of installed programs
  ; shows it.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Call un.RefuseIfRunning
  ; The program first: while it cannot be removed, nothing else is.
  Delete "$INSTDIR\interpolazione.exe"
  ${If} ${FileExists} "$INSTDIR\interpolazione.exe"
    DetailPrint "Impossibile rimuovere $INSTDIR\interpolazione.exe."
    MessageBox MB_OK|MB_ICONSTOP "Impossibile rimuovere $INSTDIR\interpolazione.exe: ${APP} non è stato disinstallato." /SD IDOK
    SetErrorLevel ${NOT_DONE}
    Abort
  ${EndIf}
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The user's folder of programs, if the installer made it and nothing
  ; else is in it.
  RMDir "$LOCALAPPDATA\Programs"
  Delete "$SMPROGRAMS\${APP}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
