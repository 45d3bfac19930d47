/*
 * Turns a C++ member type into a run-time property object that can construct, copy, compare and
 * edit such a member through untyped pointers. MakeProperty picks one branch at compile time from
 * the type alone and allocates a property whose reflection base class is combined with an
 * implementation template that knows the real type. Containers and enums call MakeProperty again
 * for their inner types, so one member can yield a small tree of properties. The implementations
 * hold no value themselves: each call gets the address of a value, which must really be of the
 * type the property was made for.
 */
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"

#include <limits>
#include <string_view>
#include <type_traits>

namespace ReflectionDetail
{
	/** The C++ spelling of a type, read from the compiler's own function signature. */
	template <typename T>
	constexpr std::string_view TypeNameOf()
	{
		// The signature text holds the type after "T = ", closed by ";" or "]". For int, "[T =
		// int]" and "[with T = int; ...]" both give "int".
		std::string_view Signature = __PRETTY_FUNCTION__;
		const size_t Start = Signature.find("T = ") + 4;
		const size_t End = Signature.find_first_of(";]", Start);
		return Signature.substr(Start, End - Start);
	}

	// These traits match only the exact template, not a const-qualified or derived type. The
	// element aliases exist only in the matching form, so test value before reading them.
	template <typename T>
	struct TIsObjectPtr : std::false_type
	{
	};
	template <typename T>
	struct TIsObjectPtr<TObjectPtr<T>> : std::true_type
	{
		using Element = T;
	};
	template <typename T>
	struct TIsWeakPtr : std::false_type
	{
	};
	template <typename T>
	struct TIsWeakPtr<TWeakObjectPtr<T>> : std::true_type
	{
		using Element = T;
	};
	template <typename T>
	struct TIsSubclassOf : std::false_type
	{
	};
	template <typename T>
	struct TIsSubclassOf<TSubclassOf<T>> : std::true_type
	{
		using Element = T;
	};
	template <typename T>
	struct TIsArray : std::false_type
	{
	};
	template <typename T>
	struct TIsArray<TArray<T>> : std::true_type
	{
		using Element = T;
	};
	template <typename T>
	struct TIsMap : std::false_type
	{
	};
	template <typename K, typename V>
	struct TIsMap<TMap<K, V>> : std::true_type
	{
		using Key = K;
		using Value = V;
	};
	template <typename T>
	struct TIsSet : std::false_type
	{
	};
	template <typename T>
	struct TIsSet<TSet<T>> : std::true_type
	{
		using Element = T;
	};
	template <typename T>
	inline constexpr bool TAlwaysFalse = false;

	// Containers declare == whatever their elements are, so look inside them.
	template <typename T>
	inline constexpr bool TIsComparable = requires(const T& X)
	{
		// Only checked for whether it compiles; nothing is evaluated.
		X == X;
	};
	// An array of structures without == gives false here, which keeps Identical from instantiating
	// an array comparison that could not compile.
	template <typename T>
	inline constexpr bool TIsComparable<TArray<T>> = TIsComparable<T>;
	template <typename K, typename V>
	inline constexpr bool TIsComparable<TMap<K, V>> = TIsComparable<K>&& TIsComparable<V>;
	template <typename T>
	inline constexpr bool TIsComparable<TSet<T>> = TIsComparable<T>;

	/** The operations every property has, done by the C++ type itself. */
	template <typename TBase, typename TCpp>
	class TPropertyImpl : public TBase
	{
	public:
		// Size, alignment and type id come from TCpp, so callers supply only what the base class
		// needs beyond them, such as a class, an enum or inner properties.
		template <typename... ExtraArgs>
		TPropertyImpl(FName InName, EPropertyFlags InFlags, int32 InOffset, ExtraArgs&&... Extra)
			: TBase(InName, InFlags, InOffset, (int32)sizeof(TCpp), (int32)alignof(TCpp), GetPropertyTypeId<TCpp>(), std::forward<ExtraArgs>(Extra)...)
		{
		}
		FString GetCPPType() const override { return FString(std::string(TypeNameOf<TCpp>())); }
		// Dest must be raw storage of suitable size and alignment. The empty parentheses
		// value-initialise, so numbers start at 0 and raw pointers at null.
		void InitializeValue(void* Dest) const override { new (Dest) TCpp(); }
		// Ends the value's lifetime but leaves its memory to whoever allocated it.
		void DestroyValue(void* Dest) const override { static_cast<TCpp*>(Dest)->~TCpp(); }
		// This assigns rather than constructs, so Dest must already hold a live value; call
		// InitializeValue first on raw memory.
		void CopyCompleteValue(void* Dest, const void* Src) const override { *static_cast<TCpp*>(Dest) = *static_cast<const TCpp*>(Src); }
		bool Identical(const void* A, const void* B) const override
		{
			if constexpr (TIsComparable<TCpp>)
			{
				return *static_cast<const TCpp*>(A) == *static_cast<const TCpp*>(B);
			}
			else if constexpr (std::is_base_of_v<FStructProperty, TBase>)
			{
				// A structure without == of its own compares member by member, as reflection sees it.
				return this->Struct->CompareScriptStruct(A, B);
			}
			else
			{
				// With no way to compare contents, a value is identical only to itself at the same
				// address.
				return A == B;
			}
		}
	};

	template <typename TBase, typename TCpp>
	class TNumericPropertyImpl : public TPropertyImpl<TBase, TCpp>
	{
	public:
		using TPropertyImpl<TBase, TCpp>::TPropertyImpl;
		bool IsFloatingPoint() const override { return std::is_floating_point_v<TCpp>; }
		// Floating-point values lose their fraction here: 2.9 reads as 2.
		int64 GetSignedIntPropertyValue(const void* Value) const override { return (int64) * static_cast<const TCpp*>(Value); }
		// A double holds whole numbers exactly only up to 2^53, so a larger 64-bit integer may
		// come back rounded.
		double GetFloatingPointPropertyValue(const void* Value) const override { return (double)*static_cast<const TCpp*>(Value); }
		// The cast narrows without clamping: storing 300 in a uint8 leaves 44. Callers that need a
		// limit check GetIntegerRange first.
		void SetIntPropertyValue(void* Value, int64 NewValue) const override { *static_cast<TCpp*>(Value) = (TCpp)NewValue; }
		void SetFloatingPointPropertyValue(void* Value, double NewValue) const override { *static_cast<TCpp*>(Value) = (TCpp)NewValue; }
		void GetIntegerRange(int64& OutMin, uint64& OutMax) const override
		{
			// The maximum is unsigned because the top of uint64 does not fit in int64. An int8
			// gives -128 and 127, a uint8 gives 0 and 255.
			OutMin = std::is_signed_v<TCpp> ? (int64)std::numeric_limits<TCpp>::lowest() : 0;
			OutMax = (uint64)std::numeric_limits<TCpp>::max();
		}
	};

	template <typename TCpp>
	class TArrayPropertyImpl : public TPropertyImpl<FArrayProperty, TCpp>
	{
	public:
		using TPropertyImpl<FArrayProperty, TCpp>::TPropertyImpl;
		int32 Num(const void* Value) const override { return static_cast<const TCpp*>(Value)->Num(); }
		// The pointer leads into the array's own storage, so do not keep it across a Resize, which
		// may move the elements.
		void* GetElement(void* Value, int32 Index) const override { return &(*static_cast<TCpp*>(Value))[Index]; }
		void Resize(void* Value, int32 NewNum) const override { static_cast<TCpp*>(Value)->SetNum(NewNum); }
	};

	template <typename TCpp>
	class TMapPropertyImpl : public TPropertyImpl<FMapProperty, TCpp>
	{
	public:
		using TPropertyImpl<FMapProperty, TCpp>::TPropertyImpl;
		using KeyType = typename TIsMap<TCpp>::Key;
		using ValueType = typename TIsMap<TCpp>::Value;
		int32 Num(const void* Value) const override { return static_cast<const TCpp*>(Value)->Num(); }
		void ForEachPair(void* Value, const TFunction<void(void*, void*)>& Visit) const override
		{
			for (auto& Pair : *static_cast<TCpp*>(Value))
			{
				// Visitors get the addresses of the stored pair, not copies, with any const cast
				// away. Writing to the value edits the map, but changing a key bypasses the map's
				// own lookup structure.
				Visit((void*)&Pair.Key, (void*)&Pair.Value);
			}
		}
		void AddPair(void* Value, const void* Key, const void* Val) const override
		{
			// Both pointers must lead to live values of exactly KeyType and ValueType; nothing
			// checks this at run time.
			static_cast<TCpp*>(Value)->Add(*static_cast<const KeyType*>(Key), *static_cast<const ValueType*>(Val));
		}
		void Clear(void* Value) const override { static_cast<TCpp*>(Value)->Empty(); }
	};

	template <typename TCpp>
	class TSetPropertyImpl : public TPropertyImpl<FSetProperty, TCpp>
	{
	public:
		using TPropertyImpl<FSetProperty, TCpp>::TPropertyImpl;
		using ElementType = typename TIsSet<TCpp>::Element;
		int32 Num(const void* Value) const override { return static_cast<const TCpp*>(Value)->Num(); }
		void ForEachElement(void* Value, const TFunction<void(void*)>& Visit) const override
		{
			for (auto& Element : *static_cast<TCpp*>(Value))
			{
				Visit((void*)&Element);
			}
		}
		void AddElement(void* Value, const void* Element) const override { static_cast<TCpp*>(Value)->Add(*static_cast<const ElementType*>(Element)); }
	};

	template <typename TCpp>
	class TWeakPropertyImpl : public TPropertyImpl<FWeakObjectProperty, TCpp>
	{
	public:
		using TPropertyImpl<FWeakObjectProperty, TCpp>::TPropertyImpl;
	};

	template <typename TCpp>
	class TStructOps : public ICppStructOps
	{
	public:
		void Construct(void* Dest) const override { new (Dest) TCpp(); }
		void Destruct(void* Dest) const override { static_cast<TCpp*>(Dest)->~TCpp(); }
		void Copy(void* Dest, const void* Src) const override { *static_cast<TCpp*>(Dest) = *static_cast<const TCpp*>(Src); }
		bool Identical(const void* A, const void* B) const override
		{
			if constexpr (TIsComparable<TCpp>)
			{
				return *static_cast<const TCpp*>(A) == *static_cast<const TCpp*>(B);
			}
			else
			{
				// False here can also mean that the type has no ==, so even a structure compared
				// with itself gives false.
				return false;
			}
		}
	};
} // namespace ReflectionDetail

/** The reflected property for a C++ member type; an unsupported type does not compile. */
template <typename T>
FProperty* MakeProperty(FName Name, EPropertyFlags Flags, int32 Offset)
{
	using namespace ReflectionDetail;
	// The first matching branch wins and the rest are discarded for this T, so a call such as
	// T::StaticStruct() need exist only for types that reach it. Keep exact types ahead of the
	// broader tests.
	if constexpr (std::is_same_v<T, bool>)
	{
		return new TPropertyImpl<FBoolProperty, bool>(Name, Flags, Offset);
	}
	else if constexpr (std::is_same_v<T, int8>)
	{
		return new TNumericPropertyImpl<FInt8Property, T>(Name, Flags, Offset);
	}
	else if constexpr (std::is_same_v<T, int16>)
	{
		return new TNumericPropertyImpl<FInt16Property, T>(Name, Flags, Offset);
	}
	else if constexpr (std::is_same_v<T, int32>)
	{
		return new TNumericPropertyImpl<FIntProperty, T>(Name, Flags, Offset);
	}
	else if constexpr (std::is_same_v<T, int64>)
	{
		return new TNumericPropertyImpl<FInt64Property, T>(Name, Flags, Offset);
	}
	else if constexpr (std::is_same_v<T, uint8>)
	{
		return new TNumericPropertyImpl<FByteProperty, T>(Name, Flags, Offset);
	}
	else if constexpr (std::is_same_v<T, uint16>)
	{
		return new TNumericPropertyImpl<FUInt16Property, T>(Name, Flags, Offset);
	}
	else if constexpr (std::is_same_v<T, uint32>)
	{
		return new TNumericPropertyImpl<FUInt32Property, T>(Name, Flags, Offset);
	}
	else if constexpr (std::is_same_v<T, uint64>)
	{
		return new TNumericPropertyImpl<FUInt64Property, T>(Name, Flags, Offset);
	}
	else if constexpr (std::is_same_v<T, float>)
	{
		return new TNumericPropertyImpl<FFloatProperty, T>(Name, Flags, Offset);
	}
	else if constexpr (std::is_same_v<T, double>)
	{
		return new TNumericPropertyImpl<FDoubleProperty, T>(Name, Flags, Offset);
	}
	else if constexpr (std::is_enum_v<T>)
	{
		// The number shares the enum's bytes, hence offset 0. An enum based on uint8 gets an
		// FByteProperty here, while the outer property keeps the real offset and flags.
		FNumericProperty* Underlying = static_cast<FNumericProperty*>(MakeProperty<std::underlying_type_t<T>>(Name, CPF_None, 0));
		return new TPropertyImpl<FEnumProperty, T>(Name, Flags, Offset, StaticEnum<T>(), Underlying);
	}
	else if constexpr (std::is_same_v<T, FName>)
	{
		return new TPropertyImpl<FNameProperty, T>(Name, Flags, Offset);
	}
	else if constexpr (std::is_same_v<T, FString>)
	{
		return new TPropertyImpl<FStrProperty, T>(Name, Flags, Offset);
	}
	else if constexpr (std::is_same_v<T, UClass*>)
	{
		// Tested before the general pointer branch, which would otherwise make a plain object
		// property of it. UObject as the base class leaves the choice of class open.
		return new TPropertyImpl<FClassProperty, T>(Name, Flags, Offset, UObject::StaticClass());
	}
	else if constexpr (TIsSubclassOf<T>::value)
	{
		return new TPropertyImpl<FClassProperty, T>(Name, Flags, Offset, TIsSubclassOf<T>::Element::StaticClass());
	}
	else if constexpr (std::is_pointer_v<T>)
	{
		using Element = std::remove_cv_t<std::remove_pointer_t<T>>;
		// Element must be a complete type at this point, so a forward declaration of the class is
		// not enough.
		static_assert(std::is_base_of_v<UObject, Element>, "Only pointers to engine objects can be reflected");
		return new TPropertyImpl<FObjectProperty, T>(Name, Flags, Offset, Element::StaticClass());
	}
	else if constexpr (TIsObjectPtr<T>::value)
	{
		// Gives the same property class as a raw pointer; only the C++ type behind it differs.
		return new TPropertyImpl<FObjectProperty, T>(Name, Flags, Offset, TIsObjectPtr<T>::Element::StaticClass());
	}
	else if constexpr (TIsWeakPtr<T>::value)
	{
		return new TWeakPropertyImpl<T>(Name, Flags, Offset, TIsWeakPtr<T>::Element::StaticClass());
	}
	else if constexpr (TIsArray<T>::value)
	{
		// The inner property describes one element, relative to that element's own address, so its
		// offset is 0 whatever the array's is. An element type that cannot be reflected stops
		// compilation here.
		return new TArrayPropertyImpl<T>(Name, Flags, Offset, MakeProperty<typename TIsArray<T>::Element>(Name, CPF_None, 0));
	}
	else if constexpr (TIsMap<T>::value)
	{
		// Key and value are described separately, each from its own address. TMap<FName,
		// TArray<int32>> makes four properties: the map, its name key, its array value and that
		// array's integer.
		return new TMapPropertyImpl<T>(Name, Flags, Offset, MakeProperty<typename TIsMap<T>::Key>(Name, CPF_None, 0), MakeProperty<typename TIsMap<T>::Value>(Name, CPF_None, 0));
	}
	else if constexpr (TIsSet<T>::value)
	{
		return new TSetPropertyImpl<T>(Name, Flags, Offset, MakeProperty<typename TIsSet<T>::Element>(Name, CPF_None, 0));
	}
	else if constexpr (std::is_base_of_v<FMulticastScriptDelegate, T>)
	{
		// Matches each event type derived from the multicast base; the type's own signature
		// function tells the property which parameters it carries.
		return new TPropertyImpl<FMulticastDelegateProperty, T>(Name, Flags, Offset, T::StaticSignature());
	}
	else if constexpr (requires { T::StaticStruct(); })
	{
		// A structure's own StaticStruct is preferred; TBaseStructure below serves types that have
		// none.
		return new TPropertyImpl<FStructProperty, T>(Name, Flags, Offset, T::StaticStruct());
	}
	else if constexpr (requires { TBaseStructure<T>::Get(); })
	{
		return new TPropertyImpl<FStructProperty, T>(Name, Flags, Offset, TBaseStructure<T>::Get());
	}
	else
	{
		// The condition depends on T, so it fails only when a type really reaches this branch, not
		// whenever the header is parsed.
		static_assert(TAlwaysFalse<T>, "This type cannot be reflected");
		return nullptr;
	}
}
