/*
 * SetOpenLevel decodes the input's OpenLv code into the output through OpenLevelCode.
 */
#include "host/lobby/ContainerCheckUserOpenLv.h"

#include "host/lobby/OpenLevelCode.h"
#include "host/lobby/VariantReads.h"

ContainerCheckUserOpenLv::ContainerCheckUserOpenLv() {
    RegisterMethod("SetOpenLevel", &ContainerCheckUserOpenLv::SetOpenLevel);
}

LONG ContainerCheckUserOpenLv::SetOpenLevel(CZelVariant* in, CZelVariant* out) {
    if (out == nullptr) return E_FAIL;
    CZelVariant* code = variant_reads::Find(in, "OpenLv");
    // Read before writing: the output may be the input.
    CString text = code != nullptr ? CString(code->GetString()) : CString();
    // A missing OpenLv decodes an empty string, and the result is 0 either way.
    OpenLevelCode::Decode(text, *out);
    return 0;
}
