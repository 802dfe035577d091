#pragma once

class QFile;

namespace vek
{

// Copies the open `source` into the open `destination`, expanding it when it is an SZDD
// compressed file (the format COMPRESS.EXE and mscompress write). A source without the SZDD
// signature is copied unchanged. Returns false when a read or write fails, when the compressed
// data is damaged or ends before the size its header gives, and for an empty source or one that
// stops inside the signature (a compressed file cut short). The destination is flushed before
// returning, so a full disk is reported here and not lost at close.
bool lzExpand(QFile& source, QFile& destination);

} // namespace vek
