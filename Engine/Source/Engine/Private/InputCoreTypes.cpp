/*
 * Defines the known keys and the lookups on them. KeyNames is the list behind IsValid, FindKey and
 * GetAllKeys, while the macro lines at the end define the matching EKeys constants. A new key
 * needs an entry in both: a constant whose name is missing from KeyNames would exist but not be
 * valid, and InputKey in PlayerInput would refuse it.
 */
#include "InputCoreTypes.h"

namespace
{
	// Names, not the FKey statics: other files may ask for keys before those are constructed.
	const TCHAR* const KeyNames[] = {
		TEXT("A"),
		TEXT("B"),
		TEXT("C"),
		TEXT("D"),
		TEXT("E"),
		TEXT("F"),
		TEXT("G"),
		TEXT("H"),
		TEXT("I"),
		TEXT("J"),
		TEXT("K"),
		TEXT("L"),
		TEXT("M"),
		TEXT("N"),
		TEXT("O"),
		TEXT("P"),
		TEXT("Q"),
		TEXT("R"),
		TEXT("S"),
		TEXT("T"),
		TEXT("U"),
		TEXT("V"),
		TEXT("W"),
		TEXT("X"),
		TEXT("Y"),
		TEXT("Z"),
		TEXT("Zero"),
		TEXT("One"),
		TEXT("Two"),
		TEXT("Three"),
		TEXT("Four"),
		TEXT("Five"),
		TEXT("Six"),
		TEXT("Seven"),
		TEXT("Eight"),
		TEXT("Nine"),
		TEXT("SpaceBar"),
		TEXT("Enter"),
		TEXT("Escape"),
		TEXT("Tab"),
		TEXT("BackSpace"),
		TEXT("Up"),
		TEXT("Down"),
		TEXT("Left"),
		TEXT("Right"),
		TEXT("LeftShift"),
		TEXT("LeftControl"),
		TEXT("LeftMouseButton"),
		TEXT("RightMouseButton"),
	};

	// Searches without regard to case and returns the table's own spelling, so "spacebar" gives
	// "SpaceBar". The result points at a string literal and stays valid for the whole run; null
	// means no such key.
	const TCHAR* FindKeyName(const FString& Name)
	{
		for (const TCHAR* KeyName : KeyNames)
		{
			if (Name.Equals(KeyName, ESearchCase::IgnoreCase))
			{
				return KeyName;
			}
		}
		return nullptr;
	}
} // namespace

bool FKey::IsValid() const
{
	// Validity comes from the table, not from how the key was made: an FKey built from an unlisted
	// name is invalid. Each call turns the name into a string and searches the table.
	return !KeyName.IsNone() && FindKeyName(KeyName.ToString()) != nullptr;
}

uint32 GetTypeHash(const FKey& Key)
{
	// Hashes the name alone, so keys of the same name hash alike, as TSet and TMap need.
	return GetTypeHash(Key.GetFName());
}

FKey EKeys::FindKey(FName KeyName)
{
	const TCHAR* Found = KeyName.IsNone() ? nullptr : FindKeyName(KeyName.ToString());
	// The key is built from the table's spelling, not the caller's. An unknown name or None gives
	// a default key.
	return Found ? FKey(FName(Found)) : FKey();
}

void EKeys::GetAllKeys(TArray<FKey>& OutKeys)
{
	// Earlier contents are dropped; the keys come out in table order.
	OutKeys.Reset();
	for (const TCHAR* KeyName : KeyNames)
	{
		OutKeys.Add(FKey(FName(KeyName)));
	}
}

// The # operator turns the argument into text, so a constant and its key name cannot drift apart:
// the argument Tab defines EKeys::Tab with the name "Tab".
#define TESSARYN_DEFINE_KEY(Name) const FKey EKeys::Name(FName(TEXT(#Name)));
TESSARYN_DEFINE_KEY(A)
TESSARYN_DEFINE_KEY(B)
TESSARYN_DEFINE_KEY(C)
TESSARYN_DEFINE_KEY(D)
TESSARYN_DEFINE_KEY(E)
TESSARYN_DEFINE_KEY(F)
TESSARYN_DEFINE_KEY(G)
TESSARYN_DEFINE_KEY(H)
TESSARYN_DEFINE_KEY(I)
TESSARYN_DEFINE_KEY(J)
TESSARYN_DEFINE_KEY(K)
TESSARYN_DEFINE_KEY(L)
TESSARYN_DEFINE_KEY(M)
TESSARYN_DEFINE_KEY(N)
TESSARYN_DEFINE_KEY(O)
TESSARYN_DEFINE_KEY(P)
TESSARYN_DEFINE_KEY(Q)
TESSARYN_DEFINE_KEY(R)
TESSARYN_DEFINE_KEY(S)
TESSARYN_DEFINE_KEY(T)
TESSARYN_DEFINE_KEY(U)
TESSARYN_DEFINE_KEY(V)
TESSARYN_DEFINE_KEY(W)
TESSARYN_DEFINE_KEY(X)
TESSARYN_DEFINE_KEY(Y)
TESSARYN_DEFINE_KEY(Z)
TESSARYN_DEFINE_KEY(Zero)
TESSARYN_DEFINE_KEY(One)
TESSARYN_DEFINE_KEY(Two)
TESSARYN_DEFINE_KEY(Three)
TESSARYN_DEFINE_KEY(Four)
TESSARYN_DEFINE_KEY(Five)
TESSARYN_DEFINE_KEY(Six)
TESSARYN_DEFINE_KEY(Seven)
TESSARYN_DEFINE_KEY(Eight)
TESSARYN_DEFINE_KEY(Nine)
TESSARYN_DEFINE_KEY(SpaceBar)
TESSARYN_DEFINE_KEY(Enter)
TESSARYN_DEFINE_KEY(Escape)
TESSARYN_DEFINE_KEY(Tab)
TESSARYN_DEFINE_KEY(BackSpace)
TESSARYN_DEFINE_KEY(Up)
TESSARYN_DEFINE_KEY(Down)
TESSARYN_DEFINE_KEY(Left)
TESSARYN_DEFINE_KEY(Right)
TESSARYN_DEFINE_KEY(LeftShift)
TESSARYN_DEFINE_KEY(LeftControl)
TESSARYN_DEFINE_KEY(LeftMouseButton)
TESSARYN_DEFINE_KEY(RightMouseButton)
#undef TESSARYN_DEFINE_KEY
const FKey EKeys::Invalid;
