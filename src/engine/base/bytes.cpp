/*
 * Hashes a block of bytes in one go with the routines of md5.h.
 */
#include "engine/base/bytes.h"

#include <md5.h>

namespace engine {

Md5Digest Md5(ByteView data) {
  MD5_CTX context;
  MD5Init(&context);
  // An empty view may hold a null pointer.
  if (!data.empty()) MD5Update(&context, data.data(), data.size());
  Md5Digest digest;
  MD5Final(digest.data(), &context);
  return digest;
}

}  // namespace engine
