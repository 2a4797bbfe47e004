# Puts the default chat server address into a program folder that has none. An existing file is
# the user's and is never touched. Called with -DFILE=<path>.
if(NOT EXISTS "${FILE}")
  get_filename_component(folder "${FILE}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(WRITE "${FILE}" "http://127.0.0.1:8080\r\n")
endif()
