#include "windows/material_editor/EditMaterial.h"

void EditMaterial::cmdAdd_Pressed(QPushButton *) {}
void EditMaterial::cmdChange_Pressed(QPushButton *) {}
void EditMaterial::cmdRemove_Pressed(QPushButton *) {}
void EditMaterial::cmdApply_Pressed(QPushButton *) {}
void EditMaterial::cmdDefaultList_Pressed(QPushButton *) {}
void EditMaterial::cmdClearList_Pressed(QPushButton *) {}
