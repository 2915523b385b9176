# Installs the built game into a fresh prefix and checks that every file stands
# where a Linux desktop looks for it, and the manuals where the game looks.
#   cmake -DBUILD=<build folder> -DPREFIX=<empty folder> -DMANUALS=<manuals from program> -P InstallCheck.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "the install failed")
endif()
set(expected
  bin/ringwright
  bin/${MANUALS}/manual.htm
  bin/${MANUALS}/manual.txt
  share/applications/ringwright.desktop)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/ringwright.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "the install has no ${f}")
  endif()
endforeach()
if(NOT IS_DIRECTORY ${PREFIX}/share/doc/ringwright)
  message(FATAL_ERROR "the manuals are not under share/doc/ringwright")
endif()
file(STRINGS ${PREFIX}/share/applications/ringwright.desktop entry)
foreach(line "[Desktop Entry]" "Type=Application" "Exec=ringwright" "Icon=ringwright" "Categories=Game;SportsGame;Simulation;")
  list(FIND entry "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the menu entry lacks '${line}'")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
