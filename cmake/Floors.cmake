# add_floor(NAME [DEPENDENCIES...]): one static library from every source file under the folder NAME.
function(add_floor name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC basics ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE basics ${ARGN})
    endif()
endfunction()

# link_packages(TARGET PACKAGES...): libraries found through pkg-config, whose headers stay private to TARGET.
function(link_packages target)
    foreach(package ${ARGN})
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${package})
    endforeach()
endfunction()

# link_opencv(TARGET MODULES...): Debian's pkg-config file for OpenCV comes only with all of its modules, so the few that
# we use are found by hand.
function(link_opencv target)
    find_path(OPENCV_HEADERS opencv2/core.hpp PATH_SUFFIXES opencv4 REQUIRED)
    target_include_directories(${target} SYSTEM PRIVATE ${OPENCV_HEADERS})
    foreach(module ${ARGN})
        find_library(OPENCV_${module} opencv_${module} REQUIRED)
        target_link_libraries(${target} PRIVATE ${OPENCV_${module}})
    endforeach()
endfunction()
