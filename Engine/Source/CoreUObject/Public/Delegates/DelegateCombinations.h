/*
 * Stamps out one class per multicast event, for events taking from zero to nine parameters. Each
 * generated class passes its own name to TBaseDynamicMulticastDelegate as the first template
 * argument, followed by the parameter types, so the base is instantiated separately for each
 * event. Broadcast and StaticSignature are only declared here, so a program that uses them links
 * only once their bodies exist elsewhere. The number word in a macro's name must match the number
 * of type and name pairs given to it.
 */
#pragma once

#include "UObject/ScriptDelegates.h"

// Each declares an event type; the header tool writes its Broadcast and its reflected signature.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(DelegateName)                    \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName> \
	{                                                                       \
	public:                                                                 \
		void Broadcast() const;                                             \
		static UFunction* StaticSignature();                                \
	};

// Type and name are separate arguments because the base takes only the type, while Broadcast needs
// both. For example, (FOnHit, int32, Damage) gives a class FOnHit based on
// TBaseDynamicMulticastDelegate<FOnHit, int32>, with void Broadcast(int32 Damage) const.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(DelegateName, Param1Type, Param1Name) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName, Param1Type>   \
	{                                                                                     \
	public:                                                                               \
		void Broadcast(Param1Type Param1Name) const;                                      \
		static UFunction* StaticSignature();                                              \
	};

// The preprocessor splits arguments at commas that are not inside parentheses, and angle brackets
// do not protect them. Passing TMap<FName, int32> as one type therefore yields six arguments where
// five are expected, and the expansion fails.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName, Param1Type, Param2Type>                \
	{                                                                                                              \
	public:                                                                                                        \
		void Broadcast(Param1Type Param1Name, Param2Type Param2Name) const;                                        \
		static UFunction* StaticSignature();                                                                       \
	};

// The types appear twice, in the base's template list and in Broadcast, and both must keep the
// same order.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName, Param1Type, Param2Type, Param3Type>                              \
	{                                                                                                                                        \
	public:                                                                                                                                  \
		void Broadcast(Param1Type Param1Name, Param2Type Param2Name, Param3Type Param3Name) const;                                           \
		static UFunction* StaticSignature();                                                                                                 \
	};

// Each line but the last must end in a backslash with nothing after it, or the macro stops there
// and the rest is read as ordinary code. A // comment inside the body would swallow every line
// joined after it.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName, Param1Type, Param2Type, Param3Type, Param4Type> \
	{ \
	public: \
		void Broadcast(Param1Type Param1Name, Param2Type Param2Name, Param3Type Param3Name, Param4Type Param4Name) const; \
		static UFunction* StaticSignature(); \
	};

// Broadcast is const, so an event can be raised through a const reference to it. It returns void,
// so its caller gets no return value.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type> \
	{ \
	public: \
		void Broadcast(Param1Type Param1Name, Param2Type Param2Name, Param3Type Param3Name, Param4Type Param4Name, Param5Type Param5Name) const; \
		static UFunction* StaticSignature(); \
	};

// Types are pasted exactly as written: const FString& stays a const reference in both the base's
// template list and Broadcast.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type> \
	{ \
	public: \
		void Broadcast(Param1Type Param1Name, Param2Type Param2Name, Param3Type Param3Name, Param4Type Param4Name, Param5Type Param5Name, Param6Type Param6Name) const; \
		static UFunction* StaticSignature(); \
	};

// Two events with identical parameter types are still unrelated classes, since their names differ
// in the base's first argument.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type> \
	{ \
	public: \
		void Broadcast(Param1Type Param1Name, Param2Type Param2Name, Param3Type Param3Name, Param4Type Param4Name, Param5Type Param5Name, Param6Type Param6Name, Param7Type Param7Name) const; \
		static UFunction* StaticSignature(); \
	};

// StaticSignature is static, so the UFunction can be obtained without an event instance. A
// UFunction holds its parameters in declaration order, so reordering the pairs changes the
// signature.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_EightParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name, Param8Type, Param8Name) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type, Param8Type> \
	{ \
	public: \
		void Broadcast(Param1Type Param1Name, Param2Type Param2Name, Param3Type Param3Name, Param4Type Param4Name, Param5Type Param5Name, Param6Type Param6Name, Param7Type Param7Name, Param8Type Param8Name) const; \
		static UFunction* StaticSignature(); \
	};

// The widest form takes 19 arguments: the name plus nine pairs. A wider one must extend the
// macro's parameters, the base's type list and Broadcast together.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_NineParams(DelegateName, Param1Type, Param1Name, Param2Type, Param2Name, Param3Type, Param3Name, Param4Type, Param4Name, Param5Type, Param5Name, Param6Type, Param6Name, Param7Type, Param7Name, Param8Type, Param8Name, Param9Type, Param9Name) \
	class DelegateName : public TBaseDynamicMulticastDelegate<DelegateName, Param1Type, Param2Type, Param3Type, Param4Type, Param5Type, Param6Type, Param7Type, Param8Type, Param9Type> \
	{ \
	public: \
		void Broadcast(Param1Type Param1Name, Param2Type Param2Name, Param3Type Param3Name, Param4Type Param4Name, Param5Type Param5Name, Param6Type Param6Name, Param7Type Param7Name, Param8Type Param8Name, Param9Type Param9Name) const; \
		static UFunction* StaticSignature(); \
	};
