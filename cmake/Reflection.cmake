# Reflection code generation: runs TessarynHeaderTool over a target's reflected headers and
# compiles what it writes into the target.
#
#   tessaryn_reflect(<target> PACKAGE /Script/<Name> MODULE <Name> HEADERS <header>... [PRIVATE_TO_TARGET])
#
# Of HEADERS, only those that mention UCLASS, USTRUCT, UENUM, UINTERFACE or
# DECLARE_DYNAMIC_MULTICAST_DELEGATE go to the tool. It writes, into
# ${CMAKE_CURRENT_BINARY_DIR}/Generated/<target>/, X.generated.h and X.gen.cpp per header and one
# <MODULE>.init.gen.cpp; the .cpp files join the target's sources and the directory becomes a
# PUBLIC include directory. Every header reflected by an earlier call is passed with --scan, so
# the generated code can include the headers of the types it names; the target's own headers are
# then recorded for later calls, unless PRIVATE_TO_TARGET is given (test fixtures).

set_property(GLOBAL PROPERTY TESSARYN_REFLECTED_HEADERS "")

# The regular expression file(STRINGS) uses to find headers the tool has to read.
set(TESSARYN_REFLECTION_MARKERS "UCLASS|USTRUCT|UENUM|UINTERFACE|DECLARE_DYNAMIC_MULTICAST_DELEGATE")

function(_tessaryn_write_if_changed Path Content)
	if(EXISTS "${Path}")
		file(READ "${Path}" Existing)
		if(Existing STREQUAL Content)
			return()
		endif()
	endif()
	file(WRITE "${Path}" "${Content}")
endfunction()

function(tessaryn_reflect TARGET)
	cmake_parse_arguments(PARSE_ARGV 1 ARG "PRIVATE_TO_TARGET" "PACKAGE;MODULE" "HEADERS")
	if(ARG_UNPARSED_ARGUMENTS)
		message(FATAL_ERROR "tessaryn_reflect(${TARGET}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
	endif()
	if(NOT ARG_PACKAGE OR NOT ARG_MODULE)
		message(FATAL_ERROR "tessaryn_reflect(${TARGET}): PACKAGE and MODULE are required")
	endif()
	if(NOT TARGET ${TARGET})
		message(FATAL_ERROR "tessaryn_reflect(${TARGET}): no such target")
	endif()
	get_target_property(AlreadyReflected ${TARGET} TESSARYN_REFLECTED)
	if(AlreadyReflected)
		message(FATAL_ERROR "tessaryn_reflect(${TARGET}): call it once per target, with all its headers")
	endif()
	set_target_properties(${TARGET} PROPERTIES TESSARYN_REFLECTED TRUE)

	set(OutputDir "${CMAKE_CURRENT_BINARY_DIR}/Generated/${TARGET}")
	set(Reflected "")
	set(Outputs "")
	set(GeneratedSources "")
	foreach(Header IN LISTS ARG_HEADERS)
		get_filename_component(Header "${Header}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
		file(STRINGS "${Header}" Markers REGEX "${TESSARYN_REFLECTION_MARKERS}" LIMIT_COUNT 1)
		if(NOT Markers)
			# Re-run the configuration if this header ever gains a reflected type.
			set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${Header}")
			continue()
		endif()
		list(APPEND Reflected "${Header}")
		get_filename_component(Stem "${Header}" NAME_WLE)
		list(APPEND Outputs "${OutputDir}/${Stem}.generated.h" "${OutputDir}/${Stem}.gen.cpp")
		list(APPEND GeneratedSources "${OutputDir}/${Stem}.gen.cpp")
	endforeach()
	set(InitFile "${OutputDir}/${ARG_MODULE}.init.gen.cpp")
	list(APPEND Outputs "${InitFile}")
	list(APPEND GeneratedSources "${InitFile}")

	get_property(Earlier GLOBAL PROPERTY TESSARYN_REFLECTED_HEADERS)
	if(Reflected)
		list(REMOVE_ITEM Earlier ${Reflected})
	endif()

	# The header lists can outgrow a command line, so they go through a response file.
	set(Arguments "--package" "${ARG_PACKAGE}" "--module" "${ARG_MODULE}" "--output" "${OutputDir}" "--root" "${CMAKE_SOURCE_DIR}")
	foreach(Header IN LISTS Earlier)
		list(APPEND Arguments "--scan" "${Header}")
	endforeach()
	list(APPEND Arguments ${Reflected})
	list(JOIN Arguments "\n" ResponseText)
	set(ResponseFile "${CMAKE_CURRENT_BINARY_DIR}/Generated/${TARGET}.headertool.rsp")
	file(MAKE_DIRECTORY "${OutputDir}")
	_tessaryn_write_if_changed("${ResponseFile}" "${ResponseText}\n")

	list(LENGTH Reflected HeaderCount)
	add_custom_command(
		OUTPUT ${Outputs}
		COMMAND TessarynHeaderTool "@${ResponseFile}"
		DEPENDS TessarynHeaderTool "${ResponseFile}" ${Reflected} ${Earlier}
		COMMENT "Generating reflection code for ${TARGET} (${HeaderCount} headers)"
		VERBATIM
	)
	target_sources(${TARGET} PRIVATE ${GeneratedSources})
	target_include_directories(${TARGET} PUBLIC "${OutputDir}")

	if(NOT ARG_PRIVATE_TO_TARGET)
		set_property(GLOBAL APPEND PROPERTY TESSARYN_REFLECTED_HEADERS ${Reflected})
	endif()
endfunction()

# For test targets: reflects fixture headers into the /Script/TessarynTests package, as a module
# named after the target, without offering them to the targets reflected later.
function(tessaryn_reflect_test TARGET)
	cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PACKAGE" "HEADERS")
	if(NOT ARG_PACKAGE)
		set(ARG_PACKAGE "/Script/TessarynTests")
	endif()
	tessaryn_reflect(${TARGET} PACKAGE "${ARG_PACKAGE}" MODULE "${TARGET}" HEADERS ${ARG_HEADERS} PRIVATE_TO_TARGET)
endfunction()
