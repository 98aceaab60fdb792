# Tests of the licences of the programs' link: no GPL library (ldd against a deny list and each package's Debian copyright
# file), docs/licenses.md and the license scene listing what is linked, and the judgement itself on fixtures.
set(_programs $<TARGET_FILE:eightrooms-sim> $<TARGET_FILE:eightrooms-check> $<TARGET_FILE:eightrooms-random>)
if(TARGET eightrooms)
  list(PREPEND _programs $<TARGET_FILE:eightrooms>)
endif()
if(TARGET eightrooms-bench)
  list(APPEND _programs $<TARGET_FILE:eightrooms-bench>)
endif()
add_test(NAME link_licenses COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/licenses/link_licenses.py --check ${_programs})
add_test(NAME link_licenses_listed COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/licenses/link_licenses.py --docs
         ${CMAKE_SOURCE_DIR}/docs/licenses.md ${_programs})
add_test(NAME link_licenses_judgement COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/licenses/test_link_licenses.py)
