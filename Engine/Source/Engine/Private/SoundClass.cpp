/*
 * Links sound classes both ways, ignoring null and repeated children.
 */
#include "Sound/SoundClass.h"

void USoundClass::AddChildClass(USoundClass* Child)
{
	if (Child && !ChildClasses.Contains(Child))
	{
		ChildClasses.Add(Child);
		Child->ParentClass = this;
	}
}
