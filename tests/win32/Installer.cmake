# The Windows installer of both builds (scripts/windows-package.sh, which
# builds the program alone for it), installed, started and uninstalled under
# Wine as a user does it. Included by the 32-bit build, whose run comes last.
add_test(NAME windows_installer_made COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-package.sh)
set_tests_properties(windows_installer_made PROPERTIES TIMEOUT 3600 FIXTURES_SETUP windows_installer)
add_wine_test(NAME windows_installer_installs_and_uninstalls TIMEOUT 600 LABELS display
              COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh
                      ${PROJECT_SOURCE_DIR}/build/windows-package/interpolazione-${PROJECT_VERSION}-setup.exe
                      ${CMAKE_CURRENT_BINARY_DIR}/windows-install)
set_property(TEST windows_installer_installs_and_uninstalls APPEND PROPERTY FIXTURES_REQUIRED windows_installer)

# With the program open: the silent installation and removal refuse, with
# exit code 2 and everything left as it was, and succeed once it is closed
# or when asked to close it (/CHIUDI); through the pages, the box that asks
# to close it (its texts and buttons read with window_texts), the finish
# page's "Avvia Interpolazione", and the uninstaller's own completion line.
add_executable(window_texts ${CMAKE_CURRENT_LIST_DIR}/window_texts.cpp)
target_link_options(window_texts PRIVATE -municode)
add_wine_test(NAME windows_installer_with_program_open DISPLAY TIMEOUT 900
              COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_running_test.sh
                      ${PROJECT_SOURCE_DIR}/build/windows-package/interpolazione-${PROJECT_VERSION}-setup.exe
                      ${CMAKE_CURRENT_BINARY_DIR}/windows-install-running $<TARGET_FILE:window_texts>)
set_property(TEST windows_installer_with_program_open APPEND PROPERTY FIXTURES_REQUIRED windows_installer)

# The packages signed with a certificate made for the test: each program,
# the installer and the uninstaller it installs carry a signature that
# verifies against that certificate; without one, nothing is signed; a
# wrong password fails the packaging; the password is never printed.
add_wine_test(NAME windows_packages_signed TIMEOUT 900
              COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/signing_test.sh
                      ${PROJECT_SOURCE_DIR}/build/windows-package ${CMAKE_CURRENT_BINARY_DIR}/windows-signing)
set_property(TEST windows_packages_signed APPEND PROPERTY FIXTURES_REQUIRED windows_installer)
