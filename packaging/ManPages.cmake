# cmake -DCLI=... -DHELP2MAN=... -DVERSION=... -DOUTPUT=... -P ManPages.cmake: writes into OUTPUT
# the manual page of quorvane-cli and one of each subcommand its help lists, from the help texts
# themselves, so that the pages say what the tool says.
execute_process(COMMAND "${CLI}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CLI} --help ended with ${status}")
endif()
string(REGEX MATCH "^[^:\n]*: ([^\n]+)" described "${help}")
set(description "${CMAKE_MATCH_1}")
string(REGEX MATCH "\nSubcommands:\n(.*)" listed "${help}")
string(REPLACE "\n" ";" lines "${CMAKE_MATCH_1}")
set(names "")
set(summaries "")
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([a-z]+) +(.+)$")
    list(APPEND names ${CMAKE_MATCH_1})
    string(REGEX REPLACE "[.:].*" "" summary "${CMAKE_MATCH_2}")
    string(REPLACE ";" "," summary "${summary}")
    list(APPEND summaries "${summary}")
  endif()
endforeach()
if(NOT names)
  message(FATAL_ERROR "${CLI} --help lists no subcommands")
endif()

file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")

# help2man titles a page by the program's file name; a subcommand's page takes the subcommand's.
function(write_page page help_option summary see_also)
  file(WRITE "${OUTPUT}/${page}.h2m" "[SEE ALSO]\n${see_also}\n")
  execute_process(
    COMMAND "${HELP2MAN}" --no-info --section=1 "--source=Quorvane ${VERSION}" "--version-string=${VERSION}"
            "--help-option=${help_option}" "--name=${summary}" "--include=${OUTPUT}/${page}.h2m"
            "--output=${OUTPUT}/${page}.1" "${CLI}"
    RESULT_VARIABLE status)
  file(REMOVE "${OUTPUT}/${page}.h2m")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man could not write ${page}.1")
  endif()
  file(READ "${OUTPUT}/${page}.1" text)
  string(TOUPPER "${page}" title)
  string(REPLACE ".TH QUORVANE-CLI " ".TH ${title} " text "${text}")
  string(REPLACE "\nquorvane-cli \\- " "\n${page} \\- " text "${text}")
  file(WRITE "${OUTPUT}/${page}.1" "${text}")
endfunction()

set(references ".BR quorvane (1)")
foreach(name IN LISTS names)
  string(APPEND references ",\n.BR quorvane\\-cli\\-${name} (1)")
endforeach()
write_page(quorvane-cli --help "${description}" "${references}")

foreach(name summary IN ZIP_LISTS names summaries)
  write_page(quorvane-cli-${name} "${name} --help" "${summary}" ".BR quorvane\\-cli (1)")
endforeach()
