# Creates the installed database from the .sql files, run as
#   cmake -DISQL=... -DGFIX=... -DICONV=... -DLOCK_DIR=... -DOUTPUT=... -DSOURCES=a.sql;b.sql
#         -P build_database.cmake
# The file is built under a temporary name and renamed only when every step
# succeeded, so a failed build never leaves a partial database behind.

foreach(var ISQL GFIX ICONV LOCK_DIR OUTPUT SOURCES)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "build_database.cmake: ${var} is not set")
    endif()
endforeach()

# The embedded engine keeps its lock files here; no server process is involved.
set(ENV{FIREBIRD_LOCK} "${LOCK_DIR}")

get_filename_component(out_dir "${OUTPUT}" DIRECTORY)
set(work_dir "${out_dir}/build-sql")
set(temp_db "${OUTPUT}.tmp")
file(REMOVE "${OUTPUT}" "${temp_db}")
file(REMOVE_RECURSE "${work_dir}")
file(MAKE_DIRECTORY "${work_dir}")

# The sources are UTF-8; the database stores Windows-1252 bytes (character set NONE),
# so each script is converted before isql reads it over a NONE connection.
set(script "${work_dir}/create.sql")
file(WRITE "${script}"
    "SET SQL DIALECT 3;\n"
    "CREATE DATABASE '${temp_db}' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET NONE;\n")
foreach(source IN LISTS SOURCES)
    get_filename_component(name "${source}" NAME)
    set(converted "${work_dir}/${name}")
    execute_process(
        COMMAND "${ICONV}" -f UTF-8 -t WINDOWS-1252 "${source}"
        OUTPUT_FILE "${converted}"
        RESULT_VARIABLE rc
        ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "Cannot convert ${source} to Windows-1252: ${err}")
    endif()
    file(APPEND "${script}" "INPUT '${converted}';\n")
endforeach()
file(APPEND "${script}" "COMMIT;\n")

execute_process(
    COMMAND "${ISQL}" -q -bail -i "${script}"
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR err MATCHES "Statement failed|SQLSTATE|error")
    file(REMOVE "${temp_db}")
    message(FATAL_ERROR "isql failed building the installed database (${rc}):\n${out}\n${err}")
endif()

# Every commit of the analysis would otherwise wait for a disk sync; the working
# database is a disposable copy of this file.
execute_process(
    COMMAND "${GFIX}" -write async "${temp_db}" -user SYSDBA
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    file(REMOVE "${temp_db}")
    message(FATAL_ERROR "gfix could not switch Forced Writes off (${rc}):\n${out}\n${err}")
endif()

# A page cache of 1024 pages (8 MB): an analysis touches the same few pages record after
# record, so a larger cache only lets the program's memory grow with the file.
execute_process(
    COMMAND "${GFIX}" -buffers 1024 "${temp_db}" -user SYSDBA
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    file(REMOVE "${temp_db}")
    message(FATAL_ERROR "gfix could not set the page cache (${rc}):\n${out}\n${err}")
endif()

file(RENAME "${temp_db}" "${OUTPUT}")
