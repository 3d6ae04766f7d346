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
