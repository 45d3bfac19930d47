/*
 * Supplies the vocabulary that reflected declarations are written in: markers that vanish when
 * compiled, the body macro that pulls in generated code, and the bit flags describing objects,
 * classes, properties, functions, structures and packages. Two operator macros let enum flags be
 * combined without casts and keep their enum type. Property flags are plain 64-bit integers
 * instead, because they use bits above 31. The numbering restarts for each flag set, so a bit
 * means something only together with its type.
 */
#pragma once

#include "CoreTypes.h"

// The reflection markers are read by the header tool only; for the compiler they are empty.
#define UCLASS(...)
// Variadic, so a specifier list of any length disappears. The compiler never checks what is
// inside, and a misspelt specifier passes it unnoticed.
#define UINTERFACE(...)
#define USTRUCT(...)
#define UENUM(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define UPARAM(...)
#define UDELEGATE(...)

// GENERATED_BODY() pastes the header's file id and line into the name of a macro that the
// header's generated file defines for the type declared there.
#define BODY_MACRO_COMBINE_INNER(A, B, C, D) A##B##C##D
// The extra level is needed because operands of ## are pasted unexpanded. Passing through here
// first turns CURRENT_FILE_ID and __LINE__ into their values; pasting directly would join the
// literal words.
#define BODY_MACRO_COMBINE(A, B, C, D) BODY_MACRO_COMBINE_INNER(A, B, C, D)
#define GENERATED_BODY(...) BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _GENERATED_BODY)
#define GENERATED_USTRUCT_BODY(...) GENERATED_BODY()
#define GENERATED_UCLASS_BODY(...) GENERATED_BODY()
#define GENERATED_UINTERFACE_BODY(...) GENERATED_BODY()
#define GENERATED_IINTERFACE_BODY(...) GENERATED_BODY()

// For scoped enums, which have no built-in bit operators and no conversion to bool. The operator!
// makes a test such as !(Flags & Mask) compile. The work is done in the enum's own underlying
// type, so flags wider than 32 bits keep their high bits. Use it at namespace scope, after the
// enum.
#define ENUM_CLASS_FLAGS(Enum)                                                      \
	inline constexpr Enum& operator|=(Enum& A, Enum B)                              \
	{                                                                               \
		return A = (Enum)((__underlying_type(Enum))A | (__underlying_type(Enum))B); \
	}                                                                               \
	inline constexpr Enum& operator&=(Enum& A, Enum B)                              \
	{                                                                               \
		return A = (Enum)((__underlying_type(Enum))A & (__underlying_type(Enum))B); \
	}                                                                               \
	inline constexpr Enum operator|(Enum A, Enum B)                                 \
	{                                                                               \
		return (Enum)((__underlying_type(Enum))A | (__underlying_type(Enum))B);     \
	}                                                                               \
	inline constexpr Enum operator&(Enum A, Enum B)                                 \
	{                                                                               \
		return (Enum)((__underlying_type(Enum))A & (__underlying_type(Enum))B);     \
	}                                                                               \
	inline constexpr Enum operator~(Enum A)                                         \
	{                                                                               \
		return (Enum) ~(__underlying_type(Enum))A;                                  \
	}                                                                               \
	inline constexpr bool operator!(Enum A)                                         \
	{                                                                               \
		return !(__underlying_type(Enum))A;                                         \
	}

// Flag operators for the plain flag enums below, which combine and mask as their underlying integers.
#define ENUM_FLAG_OPERATORS(Enum)                   \
	inline constexpr Enum operator|(Enum A, Enum B) \
	{                                               \
		return (Enum)((uint32)A | (uint32)B);       \
	}                                               \
	inline constexpr Enum operator&(Enum A, Enum B) \
	{                                               \
		return (Enum)((uint32)A & (uint32)B);       \
	}                                               \
	inline constexpr Enum operator~(Enum A)         \
	{                                               \
		return (Enum) ~(uint32)A;                   \
	}                                               \
	inline Enum& operator|=(Enum& A, Enum B)        \
	{                                               \
		return A = A | B;                           \
	}                                               \
	inline Enum& operator&=(Enum& A, Enum B)        \
	{                                               \
		return A = A & B;                           \
	}

// The fixed uint32 type makes every combination a valid value, even one with no enumerator of its
// own.
enum EObjectFlags : uint32
{
	RF_NoFlags = 0,
	RF_Public = 1 << 0,
	RF_Standalone = 1 << 1,
	RF_Transactional = 1 << 2,
	// UObject::IsTemplate tests this together with RF_ArchetypeObject, 8 | 16 = 24, and is true
	// when either bit is set.
	RF_ClassDefaultObject = 1 << 3,
	RF_ArchetypeObject = 1 << 4,
	RF_Transient = 1 << 5,
	RF_DefaultSubObject = 1 << 6,
	RF_BeginDestroyed = 1 << 7,
};
// Without these, RF_Public | RF_Transient (1 | 32 = 33) would be a plain integer, which C++ won't
// convert back to the enum implicitly.
ENUM_FLAG_OPERATORS(EObjectFlags)

enum EClassFlags : uint32
{
	CLASS_None = 0,
	// Not part of CLASS_Inherit, so masking a parent's flags drops it: abstract and transient is 1
	// | 8 = 9, and only 8 is passed on.
	CLASS_Abstract = 1u << 0,
	CLASS_DefaultConfig = 1u << 1,
	CLASS_Config = 1u << 2,
	CLASS_Transient = 1u << 3,
	CLASS_Optional = 1u << 4,
	CLASS_MatchedSerializers = 1u << 5,
	CLASS_ProjectUserConfig = 1u << 6,
	CLASS_Native = 1u << 7,
	CLASS_NotPlaceable = 1u << 9,
	CLASS_PerObjectConfig = 1u << 10,
	CLASS_EditInlineNew = 1u << 12,
	CLASS_CollapseCategories = 1u << 13,
	CLASS_Interface = 1u << 14,
	CLASS_Const = 1u << 16,
	CLASS_MinimalAPI = 1u << 19,
	CLASS_RequiredAPI = 1u << 20,
	CLASS_DefaultToInstanced = 1u << 21,
	CLASS_HasInstancedReference = 1u << 23,
	CLASS_Hidden = 1u << 24,
	CLASS_Deprecated = 1u << 25,
	CLASS_HideDropDown = 1u << 26,
	CLASS_Intrinsic = 1u << 28,
	CLASS_Constructed = 1u << 29,
	// Out of numeric order: bit 18 lies between CLASS_Const and CLASS_MinimalAPI. Check the whole
	// list before giving a new flag a bit.
	CLASS_CompiledFromBlueprint = 1u << 18,
	// Flags a class hands down to the classes derived from it.
	CLASS_Inherit = CLASS_Transient | CLASS_Optional | CLASS_DefaultConfig | CLASS_Config | CLASS_PerObjectConfig | CLASS_NotPlaceable | CLASS_Const | CLASS_HasInstancedReference | CLASS_Deprecated | CLASS_DefaultToInstanced | CLASS_ProjectUserConfig,
};
ENUM_FLAG_OPERATORS(EClassFlags)

typedef uint64 EPropertyFlags;
// Macros over uint64 rather than an enum: the built-in operators suffice, and ENUM_FLAG_OPERATORS
// would cut values to 32 bits.
#define CPF_None ((EPropertyFlags)0)
// The cast binds tighter than the shift, so the shift is done in 64 bits. On a plain int, shifting
// by 32 or more, as CPF_Protected does, would be undefined.
#define CPF_Edit ((EPropertyFlags)1 << 0)
#define CPF_ConstParm ((EPropertyFlags)1 << 1)
#define CPF_BlueprintVisible ((EPropertyFlags)1 << 2)
#define CPF_ExportObject ((EPropertyFlags)1 << 3)
#define CPF_BlueprintReadOnly ((EPropertyFlags)1 << 4)
#define CPF_Net ((EPropertyFlags)1 << 5)
#define CPF_EditFixedSize ((EPropertyFlags)1 << 6)
#define CPF_Parm ((EPropertyFlags)1 << 7)
#define CPF_OutParm ((EPropertyFlags)1 << 8)
#define CPF_ZeroConstructor ((EPropertyFlags)1 << 9)
#define CPF_ReturnParm ((EPropertyFlags)1 << 10)
#define CPF_DisableEditOnTemplate ((EPropertyFlags)1 << 11)
#define CPF_Transient ((EPropertyFlags)1 << 13)
#define CPF_Config ((EPropertyFlags)1 << 14)
#define CPF_DisableEditOnInstance ((EPropertyFlags)1 << 16)
#define CPF_EditConst ((EPropertyFlags)1 << 17)
#define CPF_InstancedReference ((EPropertyFlags)1 << 19)
#define CPF_SaveGame ((EPropertyFlags)1 << 24)
#define CPF_BlueprintCallable ((EPropertyFlags)1 << 26)
#define CPF_BlueprintAssignable ((EPropertyFlags)1 << 28)
#define CPF_ReferenceParm ((EPropertyFlags)1 << 27)
#define CPF_AdvancedDisplay ((EPropertyFlags)1 << 31)
#define CPF_Protected ((EPropertyFlags)1 << 32)
#define CPF_NativeAccessSpecifierPublic ((EPropertyFlags)1 << 48)
#define CPF_NativeAccessSpecifierProtected ((EPropertyFlags)1 << 49)
#define CPF_NativeAccessSpecifierPrivate ((EPropertyFlags)1 << 50)

// Gaps in the numbering are bits with no name here, such as 1, 4 and 5. A new flag needs a bit no
// other function flag has.
enum EFunctionFlags : uint32
{
	FUNC_None = 0,
	FUNC_Final = 1u << 0,
	FUNC_BlueprintAuthorityOnly = 1u << 2,
	FUNC_BlueprintCosmetic = 1u << 3,
	FUNC_Net = 1u << 6,
	FUNC_Exec = 1u << 9,
	FUNC_Native = 1u << 10,
	FUNC_Event = 1u << 11,
	FUNC_Static = 1u << 13,
	FUNC_MulticastDelegate = 1u << 14,
	FUNC_Public = 1u << 17,
	FUNC_Private = 1u << 18,
	FUNC_Protected = 1u << 19,
	FUNC_Delegate = 1u << 20,
	FUNC_HasOutParms = 1u << 22,
	FUNC_BlueprintCallable = 1u << 26,
	FUNC_BlueprintEvent = 1u << 27,
	FUNC_BlueprintPure = 1u << 28,
	FUNC_EditorOnly = 1u << 29,
	FUNC_Const = 1u << 30,
};
// FUNC_Native | FUNC_Event is 1024 | 2048 = 3072, still an EFunctionFlags. Compare a masked result
// with zero to test it.
ENUM_FLAG_OPERATORS(EFunctionFlags)

enum EStructFlags : uint32
{
	STRUCT_NoFlags = 0,
	STRUCT_Native = 1u << 0,
	STRUCT_Atomic = 1u << 4,
	STRUCT_Immutable = 1u << 5,
};
ENUM_FLAG_OPERATORS(EStructFlags)

enum EPackageFlags : uint32
{
	// Bit 4 below is also STRUCT_Atomic's, but the operators are defined per enum, so a mix of the
	// two sets is a bare integer that neither flag type accepts without a cast.
	PKG_None = 0,
	PKG_CompiledIn = 1u << 4,
	PKG_EditorOnly = 1u << 6,
	PKG_Developer = 1u << 7,
	PKG_UncookedOnly = 1u << 8,
	PKG_ContainsScript = 1u << 21,
};
ENUM_FLAG_OPERATORS(EPackageFlags)
