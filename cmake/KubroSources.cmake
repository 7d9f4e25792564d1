# Every folder's sources are picked up by globbing, so that a new file needs no edit here;
# CONFIGURE_DEPENDS makes the build notice added and removed files.
function(kubro_glob_sources out)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${found} PARENT_SCOPE)
endfunction()
