# SPDX-License-Identifier: MIT
# Writes the site's service worker from its template: the site's version is a digest of every file
# it caches, so any change to the site gives a new worker. Run by the build with
#   -DTEMPLATE=... -DOUTPUT=... -DSITE_DIR=... -DFILES=a,b,...
string(REPLACE "," ";" FILES "${FILES}")
set(digests "")
set(listed "'./'")
foreach(file ${FILES})
  file(SHA256 "${SITE_DIR}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND listed ", '${file}'")
endforeach()
string(SHA256 site_digest "${digests}")
string(SUBSTRING "${site_digest}" 0 16 PICSWAP_SITE_VERSION)
set(PICSWAP_SITE_FILES "${listed}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
