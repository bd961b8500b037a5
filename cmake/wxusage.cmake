# stowlet_use_wx(<target> <PUBLIC|PRIVATE|INTERFACE>): the toolkit as found last in the calling
# folder's scope (find_package(wxWidgets ... COMPONENTS ...)): its include folders, definitions,
# flags and the libraries of the components asked for there.
function(stowlet_use_wx target scope)
  target_include_directories(${target} SYSTEM ${scope} ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${target} ${scope} ${wxWidgets_DEFINITIONS})
  target_compile_options(${target} ${scope} ${wxWidgets_CXX_FLAGS})
  target_link_libraries(${target} ${scope} ${wxWidgets_LIBRARIES})
endfunction()
