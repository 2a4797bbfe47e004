# Puts a default setting into a program folder that has none: VALUE as the one line of FILE. An
# existing file is the user's and is never touched. Called with -DFILE=<path> -DVALUE=<text>.
if(NOT EXISTS "${FILE}")
  get_filename_component(folder "${FILE}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(WRITE "${FILE}" "${VALUE}\r\n")
endif()
