# Copies the sample installation's sources to DEST/cdrive, maps drive C: to it and writes the
# profile that names it.
file(MAKE_DIRECTORY ${DEST}/cdrive ${DEST}/drives)
file(COPY ${SOURCE}/ DESTINATION ${DEST}/cdrive PATTERN ".keep" EXCLUDE)
file(CREATE_LINK ${DEST}/cdrive ${DEST}/drives/c SYMBOLIC)
file(WRITE ${DEST}/win.ini "[VQ4-2024]\r\nNewPath=c:\\suite\r\n")
