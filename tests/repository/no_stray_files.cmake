# Fails when the source folders hold what a merge or a patch leaves behind (*.orig,
# *.rej, the BACKUP/BASE/LOCAL/REMOTE copies of a merge tool): such files are never
# meant to be committed. ROOT is the source tree; the build folders are not looked at.
set(found "")
foreach(folder IN ITEMS src tests bench fuzz scripts cmake)
  foreach(pattern IN ITEMS *.orig *.rej *_BACKUP_* *_BASE_* *_LOCAL_* *_REMOTE_*)
    file(GLOB_RECURSE hits LIST_DIRECTORIES false "${ROOT}/${folder}/${pattern}")
    list(APPEND found ${hits})
  endforeach()
endforeach()
file(GLOB top LIST_DIRECTORIES false "${ROOT}/*.orig" "${ROOT}/*.rej")
list(APPEND found ${top})
if(found)
  list(JOIN found "\n  " listed)
  message(FATAL_ERROR "merge or patch leftovers in the source tree:\n  ${listed}")
endif()
