#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/PropertyFactory.h"
#include "UObject/UObjectGlobals.h"

#include <tuple>
#include <type_traits>

/**
 * One node of a widget class's layout: a named child widget of some class, its properties as text
 * (read as each property's type when the widget is made), and children of its own.
 */
struct FContentLayout
{
	FName Name;
	FString ClassPath;
	TArray<TPair<FName, FString>> Properties;
	TArray<FContentLayout> Children;

	FContentLayout() = default;
	FContentLayout(const TCHAR* InName, const TCHAR* InClassPath, TArray<FContentLayout> InChildren = {})
		: Name(InName), ClassPath(InClassPath), Children(MoveTemp(InChildren))
	{
	}

	/** Sets a property of the child by reflected name: Set(TEXT("Text"), TEXT("New Game")). */
	FContentLayout& Set(const TCHAR* Property, const TCHAR* Value)
	{
		Properties.Add(TPair<FName, FString>(FName(Property), FString(Value)));
		return *this;
	}
};

/** A class made by the content at start-up, the way visual-script classes derive from native ones. */
class COREUOBJECT_API UContentClass : public UClass
{
public:
	using UClass::UClass;
	/** The widget tree a widget class's instances are built with. */
	TArray<FContentLayout> Layout;
	bool bHasLayout = false;
};

/** Passed to a content event that wants to call its parent's implementation. */
struct COREUOBJECT_API FContentCall
{
	UObject* Self;
	UFunction* Function;
	void* Parms;
	UClass* DefiningClass;

	/** Runs the implementation this one replaces (native default or the parent content's), with the same arguments. */
	void Parent() const;
};

namespace ContentDetail
{
	template <typename F>
	struct TCallableTraits : TCallableTraits<decltype(&std::decay_t<F>::operator())>
	{
	};
	template <typename C, typename R, typename... A>
	struct TCallableTraits<R (C::*)(A...) const>
	{
		using Return = R;
		using Args = std::tuple<A...>;
	};
	template <typename C, typename R, typename... A>
	struct TCallableTraits<R (C::*)(A...)>
	{
		using Return = R;
		using Args = std::tuple<A...>;
	};

	template <typename T>
	using TValue = std::remove_cv_t<std::remove_reference_t<T>>;

	/** Describes a typed callable's parameters as reflection would: type ids in order. */
	struct FCallableSignature
	{
		bool bWantsCall = false;
		/** Looked up when the content is built: nothing may build types during static initialisation. */
		UClass* (*SelfClass)() = nullptr;
		TArray<const void*> ParamTypes;
		TArray<FString> ParamTypeNames;
		const void* ReturnType = nullptr;
		FString ReturnTypeName;
	};

	template <typename T>
	FString TypeNameString()
	{
		return FString(std::string(ReflectionDetail::TypeNameOf<T>()));
	}

	template <typename R, typename Tuple, size_t... I>
	FCallableSignature DescribeImpl(std::index_sequence<I...>)
	{
		FCallableSignature Signature;
		using First = std::tuple_element_t<0, Tuple>;
		constexpr size_t SelfIndex = std::is_same_v<TValue<First>, FContentCall> ? 1 : 0;
		Signature.bWantsCall = SelfIndex == 1;
		using Self = std::remove_pointer_t<TValue<std::tuple_element_t<SelfIndex, Tuple>>>;
		Signature.SelfClass = &Self::StaticClass;
		auto AddParam = [&Signature](auto Tag, size_t Index)
		{
			using T = typename decltype(Tag)::type;
			if (Index > SelfIndex)
			{
				Signature.ParamTypes.Add(GetPropertyTypeId<TValue<T>>());
				Signature.ParamTypeNames.Add(TypeNameString<TValue<T>>());
			}
		};
		(AddParam(std::type_identity<std::tuple_element_t<I, Tuple>>{}, I), ...);
		if constexpr (!std::is_void_v<R>)
		{
			Signature.ReturnType = GetPropertyTypeId<TValue<R>>();
			Signature.ReturnTypeName = TypeNameString<TValue<R>>();
		}
		return Signature;
	}

	template <typename F>
	FCallableSignature Describe()
	{
		using Traits = TCallableTraits<F>;
		using Args = typename Traits::Args;
		static_assert(std::tuple_size_v<Args> >= 1, "A content function takes its object first");
		return DescribeImpl<typename Traits::Return, Args>(std::make_index_sequence<std::tuple_size_v<Args>>{});
	}

	/** Calls the typed body with the values read from the parameter block at the given offsets. */
	template <typename F, typename R, typename Tuple, size_t... I>
	void InvokeImpl(F& Body, FContentCall& Call, const TArray<int32>& Offsets, int32 ReturnOffset, std::index_sequence<I...>)
	{
		using First = std::tuple_element_t<0, Tuple>;
		constexpr size_t SelfIndex = std::is_same_v<TValue<First>, FContentCall> ? 1 : 0;
		uint8* Parms = static_cast<uint8*>(Call.Parms);
		auto Arg = [&](auto Tag, auto IndexConstant) -> decltype(auto)
		{
			using T = typename decltype(Tag)::type;
			constexpr size_t Index = decltype(IndexConstant)::value;
			if constexpr (Index == SelfIndex)
			{
				return static_cast<T>(Call.Self);
			}
			else if constexpr (SelfIndex == 1 && Index == 0)
			{
				return static_cast<FContentCall&>(Call);
			}
			else
			{
				return static_cast<T>(*reinterpret_cast<TValue<T>*>(Parms + Offsets[(int32)(Index - SelfIndex - 1)]));
			}
		};
		if constexpr (std::is_void_v<R>)
		{
			Body(Arg(std::type_identity<std::tuple_element_t<I, Tuple>>{}, std::integral_constant<size_t, I>{})...);
		}
		else
		{
			*reinterpret_cast<TValue<R>*>(Parms + ReturnOffset) = Body(Arg(std::type_identity<std::tuple_element_t<I, Tuple>>{}, std::integral_constant<size_t, I>{})...);
		}
	}

	template <typename F>
	TFunction<void(FContentCall&, const TArray<int32>&, int32)> MakeInvoker(F Body)
	{
		using Traits = TCallableTraits<F>;
		using Args = typename Traits::Args;
		return [Body](FContentCall& Call, const TArray<int32>& Offsets, int32 ReturnOffset) mutable
		{
			InvokeImpl<F, typename Traits::Return, Args>(Body, Call, Offsets, ReturnOffset, std::make_index_sequence<std::tuple_size_v<Args>>{});
		};
	}

	/** Makes the property of one value type at a given place, and knows that type's size and alignment. */
	struct FPropertyMaker
	{
		int32 Size = 0;
		int32 Alignment = 1;
		TFunction<FProperty*(FName, EPropertyFlags, int32)> Make;

		explicit operator bool() const { return (bool)Make; }
		FProperty* operator()(FName Name, EPropertyFlags Flags, int32 Offset) const { return Make(Name, Flags, Offset); }
	};

	template <typename T>
	FPropertyMaker MakePropertyMaker()
	{
		return FPropertyMaker{(int32)sizeof(T), (int32)alignof(T), [](FName Name, EPropertyFlags Flags, int32 Offset)
							  { return MakeProperty<T>(Name, Flags, Offset); }};
	}

	template <typename Tuple, size_t SelfIndex, size_t... I>
	TArray<FPropertyMaker> ParamMakersImpl(std::index_sequence<I...>)
	{
		TArray<FPropertyMaker> Makers;
		auto Add = [&](auto Tag, auto IndexConstant)
		{
			using T = typename decltype(Tag)::type;
			if constexpr (decltype(IndexConstant)::value > SelfIndex)
			{
				Makers.Add(MakePropertyMaker<TValue<T>>());
			}
		};
		(Add(std::type_identity<std::tuple_element_t<I, Tuple>>{}, std::integral_constant<size_t, I>{}), ...);
		return Makers;
	}

	template <typename F>
	TArray<FPropertyMaker> ParamMakers()
	{
		using Args = typename TCallableTraits<F>::Args;
		using First = std::tuple_element_t<0, Args>;
		constexpr size_t SelfIndex = std::is_same_v<TValue<First>, FContentCall> ? 1 : 0;
		return ParamMakersImpl<Args, SelfIndex>(std::make_index_sequence<std::tuple_size_v<Args>>{});
	}

	template <typename F>
	FPropertyMaker ReturnMaker()
	{
		using R = typename TCallableTraits<F>::Return;
		if constexpr (std::is_void_v<R>)
		{
			return FPropertyMaker();
		}
		else
		{
			return MakePropertyMaker<TValue<R>>();
		}
	}
} // namespace ContentDetail

/** A typed body for a content function, with what is needed to check it against reflection. */
struct FContentFunctionBody
{
	ContentDetail::FCallableSignature Signature;
	TFunction<void(FContentCall&, const TArray<int32>&, int32)> Invoke;
	TArray<ContentDetail::FPropertyMaker> ParamMakers;
	ContentDetail::FPropertyMaker ReturnMaker;

	template <typename F>
	static FContentFunctionBody Make(F Body)
	{
		FContentFunctionBody Result;
		Result.Signature = ContentDetail::Describe<F>();
		Result.Invoke = ContentDetail::MakeInvoker(MoveTemp(Body));
		Result.ParamMakers = ContentDetail::ParamMakers<F>();
		Result.ReturnMaker = ContentDetail::ReturnMaker<F>();
		return Result;
	}
};

/** Values of reflected properties by name, typed or as text: a content class's defaults, or an asset's. */
class COREUOBJECT_API FContentValues
{
public:
	/** The value's C++ type must be the property's; text is read as the property's type. */
	template <typename T>
	void Add(const TCHAR* Property, T Value)
	{
		if constexpr (std::is_convertible_v<T, const TCHAR*>)
		{
			AddText(Property, Value);
		}
		else
		{
			using V = ContentDetail::TValue<T>;
			Values.Add(FValue{FName(Property), GetPropertyTypeId<V>(), ContentDetail::TypeNameString<V>(),
							  [Value](void* Dest)
							  { *static_cast<V*>(Dest) = Value; },
							  FString(), false});
		}
	}
	void AddText(const TCHAR* Property, const TCHAR* Text);

	/** Sets each value on the object; a mistake adds "Owner.Property: what" and leaves that property as it was. */
	void ApplyTo(UObject* Object, const FString& Owner, TArray<FString>& OutErrors) const;

private:
	struct FValue
	{
		FName Property;
		const void* TypeId;
		FString TypeName;
		TFunction<void(void*)> Assign;
		FString Text;
		bool bFromText;
	};
	TArray<FValue> Values;
};

/** Default and DefaultText, for a definition that sets values by reflected property name. */
template <typename TDefinition>
class TContentDefaults
{
public:
	/** Sets a value by reflected property name; the value's C++ type must be the property's. */
	template <typename T>
	TDefinition& Default(const TCHAR* Property, T Value)
	{
		Defaults.Add(Property, MoveTemp(Value));
		return static_cast<TDefinition&>(*this);
	}
	/** Sets a value from text, read as the property's type (object and class paths, enumerators, numbers). */
	TDefinition& DefaultText(const TCHAR* Property, const TCHAR* Text)
	{
		Defaults.AddText(Property, Text);
		return static_cast<TDefinition&>(*this);
	}

	const FContentValues& GetDefaults() const { return Defaults; }

protected:
	FContentValues Defaults;
};

/** The definition of one content class; built, with all others, by FContentLibrary::Build. */
class COREUOBJECT_API FContentClass : public TContentDefaults<FContentClass>
{
public:
	FContentClass(const TCHAR* InPath, const TCHAR* InParentPath)
		: Path(InPath), ParentPath(InParentPath) {}

	/** A variable of the content class itself, with its default value. */
	template <typename T>
	FContentClass& Variable(const TCHAR* Name, T DefaultValue = T(), EPropertyFlags Flags = CPF_Edit | CPF_BlueprintVisible)
	{
		Variables.Add(FVariable{FName(Name), Flags, ContentDetail::MakePropertyMaker<T>()});
		return Default(Name, DefaultValue);
	}

	/** Implements or overrides a reflected event of the parent (or of an interface the class implements). */
	template <typename F>
	FContentClass& Event(const TCHAR* Name, F Body)
	{
		Functions.Add(FFunctionDef{FName(Name), true, FContentFunctionBody::Make(MoveTemp(Body))});
		return *this;
	}

	/** A new function of the content class, callable and bindable by name. */
	template <typename F>
	FContentClass& Function(const TCHAR* Name, F Body)
	{
		Functions.Add(FFunctionDef{FName(Name), false, FContentFunctionBody::Make(MoveTemp(Body))});
		return *this;
	}

	/** Lists an interface that only the content implements (no native interface behind it). */
	FContentClass& Implements(const TCHAR* InterfacePath)
	{
		InterfacePaths.Add(FString(InterfacePath));
		return *this;
	}

	FContentClass& Layout(TArray<FContentLayout> InLayout)
	{
		LayoutNodes = MoveTemp(InLayout);
		bHasLayout = true;
		return *this;
	}

	const FString& GetPath() const { return Path; }
	const FString& GetParentPath() const { return ParentPath; }

private:
	friend class FContentLibrary;
	friend struct FContentBuilder;

	struct FVariable
	{
		FName Name;
		EPropertyFlags Flags;
		ContentDetail::FPropertyMaker Maker;
	};
	struct FFunctionDef
	{
		FName Name;
		bool bIsEvent;
		FContentFunctionBody Body;
	};

	FString Path;
	FString ParentPath;
	TArray<FVariable> Variables;
	TArray<FFunctionDef> Functions;
	TArray<FString> InterfacePaths;
	TArray<FContentLayout> LayoutNodes;
	bool bHasLayout = false;
};

/**
 * An asset object of a class named by path, native or content ("/Script/Tessaryn.PDA_Character_Events"),
 * with its values set by reflected property name: the content's data assets.
 */
class COREUOBJECT_API FContentAsset : public TContentDefaults<FContentAsset>
{
public:
	FContentAsset(const TCHAR* InPath, const TCHAR* InClassPath)
		: Path(InPath), ClassPath(InClassPath) {}

	const FString& GetPath() const { return Path; }
	const FString& GetClassPath() const { return ClassPath; }

private:
	FString Path;
	FString ClassPath;
};

/** The content: asset objects and content classes, defined in code and made at start-up. */
class COREUOBJECT_API FContentLibrary
{
public:
	/** The game's own content, filled at static initialisation. */
	static FContentLibrary& Get();

	FContentClass& Class(const TCHAR* Path, const TCHAR* ParentPath);

	/** An asset object ("/Game/Audio/MasterMix.MasterMix") made at start-up; Setup runs once every class is built. */
	template <typename T>
	void Asset(const TCHAR* Path, TFunction<void(T*)> Setup = nullptr)
	{
		Assets.Add(FAssetDef{FString(Path), []
							 { return T::StaticClass(); },
							 [Setup](UObject* Object)
							 {
								 if (Setup)
								 {
									 Setup(static_cast<T*>(Object));
								 }
							 }});
	}

	/**
	 * An asset object of the class at ClassPath, its values set by name. Class defaults may name assets
	 * of native classes; an asset of a content class starts from that class's defaults.
	 */
	FContentAsset& Asset(const TCHAR* Path, const TCHAR* ClassPath);

	/** Builds everything defined since the last build; false with one message per mistake. */
	bool Build(TArray<FString>& OutErrors);

	int32 NumPendingClasses() const { return Classes.Num(); }

private:
	struct FAssetDef
	{
		FString Path;
		TFunction<UClass*()> Class;
		TFunction<void(UObject*)> Setup;
	};

	TArray<TUniquePtr<FContentClass>> Classes;
	TArray<FAssetDef> Assets;
	TArray<TUniquePtr<FContentAsset>> ValueAssets;
};

/** Adds definitions to the game's content at static initialisation. */
struct COREUOBJECT_API FContentRegistration
{
	explicit FContentRegistration(void (*Define)(FContentLibrary& Library));
};

/**
 * A reflected member of an object by name, as content code reads and writes members: its own
 * variables and what the native class shows to scripts. Null when there is none of that type.
 */
template <typename T>
T* FindPropertyValue(UObject* Object, const TCHAR* Name)
{
	FProperty* Property = Object ? Object->GetClass()->FindPropertyByName(FName(Name)) : nullptr;
	return Property && Property->GetTypeId() == GetPropertyTypeId<T>() ? Property->ContainerPtrToValuePtr<T>(Object) : nullptr;
}
