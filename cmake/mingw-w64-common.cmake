# Shared part of the mingw-w64 toolchain files; corvela_mingw_triple names the target.
set(CMAKE_C_COMPILER ${corvela_mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${corvela_mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${corvela_mingw_triple}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${corvela_mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
