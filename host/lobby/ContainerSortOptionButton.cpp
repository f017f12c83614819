/*
 * Publishes the fixed table mapping each column to its sort kind as numbered children of the
 * output.
 */
#include "host/lobby/ContainerSortOptionButton.h"

ContainerSortOptionButton::ContainerSortOptionButton() {
    RegisterMethod("GetSortToggleToIndex", &ContainerSortOptionButton::GetSortToggleToIndex);
}

LONG ContainerSortOptionButton::GetSortToggleToIndex(CZelVariant*, CZelVariant* out) {
    if (out == nullptr) return E_FAIL;
    LONG column = 0;
    // Children are keyed from 0 upward, in table order.
    for (LONG kind : kColumnKinds) out->Child(column++)->SetNumber(kind);
    return 0;
}
