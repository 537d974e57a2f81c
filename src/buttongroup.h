#pragma once

class QButtonGroup;

// Checks the first button of the group, in the group's own order, that has
// the given id. Two buttons may share an id ("None" and "Extended titles"),
// and QButtonGroup::button() would pick either of them. An id that no button
// has leaves the group as it is.
void setButton(QButtonGroup *group, int id);
