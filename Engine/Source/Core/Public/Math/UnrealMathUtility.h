/*
 * Supplies the math constants and the stateless scalar helpers that the vector and rotator types
 * build on. Most helpers are thin wrappers over the standard library, with float and double
 * overloads so that the argument type picks the precision. The templates taking several values of
 * one type T need matching arguments: Min(1, 2.0f) does not compile. Angles passed to the
 * trigonometric functions are in radians, whereas FRotator holds degrees. Only the random
 * functions at the end depend on shared state.
 */
#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <concepts>
#include <type_traits>

// Float constants, like the engine's, so that FMath::Clamp(FloatValue, -UE_PI, UE_PI) deduces one type.
#define UE_PI (3.1415926535897932f)
#define UE_TWO_PI (6.28318530717958647692f)
#define UE_HALF_PI (1.57079632679489661923f)
#define UE_INV_PI (0.31830988618f)
// The two tolerances differ by a factor of 10000: the scalar comparisons below default to the
// small one, the vector and rotator comparisons to the larger one.
#define UE_SMALL_NUMBER (1.e-8f)
#define UE_KINDA_SMALL_NUMBER (1.e-4f)
// Close to the largest finite float, so squaring it in float arithmetic overflows to infinity.
#define UE_BIG_NUMBER (3.4e+38f)
// No f suffix, so these are doubles; the constants above would carry float rounding into double
// arithmetic.
#define UE_DOUBLE_PI (3.141592653589793238462643383279502884197169399)
#define UE_DOUBLE_SMALL_NUMBER (1.e-8)
#define UE_DOUBLE_KINDA_SMALL_NUMBER (1.e-4)

// The older spellings engine code still uses.
#ifndef PI
	#define PI UE_PI
#endif
// These expand to the float constants, also when used in double expressions.
#define HALF_PI UE_HALF_PI
#define TWO_PI UE_TWO_PI
#define SMALL_NUMBER UE_SMALL_NUMBER
#define KINDA_SMALL_NUMBER UE_KINDA_SMALL_NUMBER
#define BIG_NUMBER UE_BIG_NUMBER

struct FMath
{
	template <typename T>
	static constexpr T Min(const T A, const T B)
	{
		return B < A ? B : A;
	}

	template <typename T>
	static constexpr T Max(const T A, const T B)
	{
		return A < B ? B : A;
	}

	template <typename T>
	static constexpr T Min3(const T A, const T B, const T C)
	{
		return Min(Min(A, B), C);
	}

	template <typename T>
	static constexpr T Max3(const T A, const T B, const T C)
	{
		return Max(Max(A, B), C);
	}

	template <typename T>
	static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
	{
		// MinValue must not exceed MaxValue. A NaN fails both comparisons and is returned
		// unchanged.
		return X < MinValue ? MinValue : (MaxValue < X ? MaxValue : X);
	}

	template <typename T>
	static constexpr T Abs(const T A)
	{
		return A < T(0) ? -A : A;
	}

	template <typename T>
	static constexpr T Sign(const T A)
	{
		return A > T(0) ? T(1) : (A < T(0) ? T(-1) : T(0));
	}

	template <typename T>
	static constexpr T Square(const T A)
	{
		return A * A;
	}

	template <typename T>
	static constexpr T Cube(const T A)
	{
		return A * A * A;
	}

	template <typename T, typename U>
	static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
	{
		// Alpha is not clamped, so values outside [0, 1] extrapolate. The cast truncates for
		// integer T: Lerp(0, 10, 0.25f) computes 2.5 and returns 2.
		return static_cast<T>(A + Alpha * (B - A));
	}

	template <typename T>
	static constexpr bool IsPowerOfTwo(T Value)
	{
		// Subtracting 1 flips the lowest set bit and those below it, so the AND is zero only for a
		// single set bit: 8 & 7 is 0, but 6 & 5 is 4. The first test excludes zero, which would
		// otherwise pass.
		return Value > 0 && (Value & (Value - 1)) == 0;
	}

	template <std::integral T>
	static constexpr T DivideAndRoundUp(T Dividend, T Divisor)
	{
		// Meant for a non-negative Dividend and a positive Divisor, whose sum must fit in T. 7 by
		// 3 becomes 9 / 3 = 3, and 6 by 3 becomes 8 / 3 = 2.
		return (Dividend + Divisor - 1) / Divisor;
	}

	template <std::integral T>
	static constexpr T DivideAndRoundDown(T Dividend, T Divisor)
	{
		return Dividend / Divisor;
	}

	// Wraps X into [MinValue, MaxValue], treating the range as circular.
	template <typename T>
	static T Wrap(const T X, const T MinValue, const T MaxValue)
	{
		// MinValue must not exceed MaxValue, or the loops would step away from the range. With [0,
		// 360], 370 becomes 10 and -30 becomes 330, while 0 and 360 both stay as they are.
		const T Size = MaxValue - MinValue;
		// An empty range has a step of zero, with which the loops below would never finish.
		if (Size == T(0))
		{
			return MaxValue;
		}
		T EndVal = X;
		// Moves one range length per pass, so the cost grows with the distance of X from the
		// range.
		while (EndVal < MinValue)
		{
			EndVal += Size;
		}
		while (EndVal > MaxValue)
		{
			EndVal -= Size;
		}
		return EndVal;
	}

	static bool IsNaN(float A)
	{
		return std::isnan(A);
	}

	static bool IsNaN(double A)
	{
		return std::isnan(A);
	}

	static bool IsFinite(float A)
	{
		return std::isfinite(A);
	}

	static bool IsFinite(double A)
	{
		return std::isfinite(A);
	}

	// Neighbouring floats around 1.0 are further apart than the default tolerance, so there it
	// accepts only equal values; pass a larger one for computed floats.
	static bool IsNearlyEqual(float A, float B, float ErrorTolerance = UE_SMALL_NUMBER)
	{
		return Abs(A - B) <= ErrorTolerance;
	}

	static bool IsNearlyEqual(double A, double B, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER)
	{
		return Abs(A - B) <= ErrorTolerance;
	}

	static bool IsNearlyZero(float Value, float ErrorTolerance = UE_SMALL_NUMBER)
	{
		return Abs(Value) <= ErrorTolerance;
	}

	static bool IsNearlyZero(double Value, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER)
	{
		return Abs(Value) <= ErrorTolerance;
	}

	// Square roots and friends: float stays float, double stays double, integers compute in double.

	static float Sqrt(float Value)
	{
		return std::sqrt(Value);
	}

	static double Sqrt(double Value)
	{
		return std::sqrt(Value);
	}

	// Without this overload an integer argument would be ambiguous between float and double.
	template <std::integral T>
	static double Sqrt(T Value)
	{
		return std::sqrt(static_cast<double>(Value));
	}

	// Value must be above zero: zero gives infinity and a negative value NaN. Callers such as
	// GetSafeNormal test the length first.
	static float InvSqrt(float Value)
	{
		return 1.0f / std::sqrt(Value);
	}

	static double InvSqrt(double Value)
	{
		return 1.0 / std::sqrt(Value);
	}

	static float Pow(float A, float B)
	{
		return std::pow(A, B);
	}

	static double Pow(double A, double B)
	{
		return std::pow(A, B);
	}

	static float Exp(float Value)
	{
		return std::exp(Value);
	}

	static double Exp(double Value)
	{
		return std::exp(Value);
	}

	static float Loge(float Value)
	{
		return std::log(Value);
	}

	static double Loge(double Value)
	{
		return std::log(Value);
	}

	// The result takes the sign of X: Fmod(-30, 360) is -30, not 330.
	static float Fmod(float X, float Y)
	{
		return std::fmod(X, Y);
	}

	static double Fmod(double X, double Y)
	{
		return std::fmod(X, Y);
	}

	static float Sin(float Value)
	{
		return std::sin(Value);
	}

	static double Sin(double Value)
	{
		return std::sin(Value);
	}

	static float Cos(float Value)
	{
		return std::cos(Value);
	}

	static double Cos(double Value)
	{
		return std::cos(Value);
	}

	static float Tan(float Value)
	{
		return std::tan(Value);
	}

	static double Tan(double Value)
	{
		return std::tan(Value);
	}

	// Rounding can push a computed sine or cosine just past 1, for which the library function
	// returns NaN; the clamp prevents that here and in Acos.
	static float Asin(float Value)
	{
		return std::asin(Clamp(Value, -1.0f, 1.0f));
	}

	static double Asin(double Value)
	{
		return std::asin(Clamp(Value, -1.0, 1.0));
	}

	static float Acos(float Value)
	{
		return std::acos(Clamp(Value, -1.0f, 1.0f));
	}

	static double Acos(double Value)
	{
		return std::acos(Clamp(Value, -1.0, 1.0));
	}

	static float Atan(float Value)
	{
		return std::atan(Value);
	}

	static double Atan(double Value)
	{
		return std::atan(Value);
	}

	// Y comes first. The signs of both arguments select the quadrant, so Atan2(1, -1) is about
	// 2.356, where Atan(1 / -1) would give about -0.785.
	static float Atan2(float Y, float X)
	{
		return std::atan2(Y, X);
	}

	static double Atan2(double Y, double X)
	{
		return std::atan2(Y, X);
	}

	// Writes through both pointers unconditionally, so neither may be null.
	static void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	static void SinCos(double* ScalarSin, double* ScalarCos, double Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	template <typename T>
	static constexpr auto DegreesToRadians(T Degrees)
	{
		// A float argument stays float; other types, integers included, compute in double. The
		// factor is worked out in double and narrowed last.
		return Degrees * static_cast<std::conditional_t<std::is_same_v<T, float>, float, double>>(UE_DOUBLE_PI / 180.0);
	}

	template <typename T>
	static constexpr auto RadiansToDegrees(T Radians)
	{
		return Radians * static_cast<std::conditional_t<std::is_same_v<T, float>, float, double>>(180.0 / UE_DOUBLE_PI);
	}

	// Rounding to integers.

	static int32 TruncToInt(double Value)
	{
		// Drops the fraction towards zero, so -2.7 becomes -2, where FloorToInt gives -3. In these
		// conversions the result must fit in int32, since the cast is undefined otherwise.
		return static_cast<int32>(Value);
	}

	static int32 FloorToInt(double Value)
	{
		return static_cast<int32>(std::floor(Value));
	}

	static int32 CeilToInt(double Value)
	{
		return static_cast<int32>(std::ceil(Value));
	}

	// Rounds halves up, towards positive infinity (-2.5 becomes -2), as the engine does.
	static int32 RoundToInt(double Value)
	{
		return FloorToInt(Value + 0.5);
	}

	static float FloorToFloat(float Value)
	{
		return std::floor(Value);
	}

	static double FloorToDouble(double Value)
	{
		return std::floor(Value);
	}

	static float CeilToFloat(float Value)
	{
		return std::ceil(Value);
	}

	static double CeilToDouble(double Value)
	{
		return std::ceil(Value);
	}

	// Halves go up as in RoundToInt, unlike std::round, which takes them away from zero: -2.5
	// becomes -2.
	static float RoundToFloat(float Value)
	{
		return std::floor(Value + 0.5f);
	}

	static double RoundToDouble(double Value)
	{
		return std::floor(Value + 0.5);
	}

	static float TruncToFloat(float Value)
	{
		return std::trunc(Value);
	}

	static double TruncToDouble(double Value)
	{
		return std::trunc(Value);
	}

	// Measured from the floor, so negative input gives a non-negative fraction: -1.25 yields 0.75.
	static float Frac(float Value)
	{
		return Value - std::floor(Value);
	}

	static double Frac(double Value)
	{
		return Value - std::floor(Value);
	}

	template <typename T>
	static T GridSnap(T Location, T Grid)
	{
		// Adding half a cell before the floor picks the nearest multiple: with a grid of 5.0, 7.0
		// gives floor(1.9) * 5 = 5 and 8.0 gives floor(2.1) * 5 = 10. A zero grid means no
		// snapping and avoids the division.
		return Grid == T(0) ? Location : static_cast<T>(std::floor((Location + Grid / T(2)) / Grid) * Grid);
	}

	// Moves Current towards Target at a speed proportional to the remaining distance.
	static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
	{
		// A speed of zero or less means no smoothing: the value jumps straight to Target.
		if (InterpSpeed <= 0.0f)
		{
			return Target;
		}
		const float Distance = Target - Current;
		// The distance is squared, so this snaps once the gap is below about 0.0001; otherwise the
		// approach would keep shrinking without arriving.
		if (Square(Distance) < UE_SMALL_NUMBER)
		{
			return Target;
		}
		// From 0 to 10 with DeltaTime 0.1 and speed 5, the factor is 0.5 and the result 5. Capping
		// it at 1 stops a long frame from overshooting.
		return Current + Distance * Clamp(DeltaTime * InterpSpeed, 0.0f, 1.0f);
	}

	// Moves Current towards Target at a constant speed, without overshooting.
	static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
	{
		const float Distance = Target - Current;
		if (Square(Distance) < UE_SMALL_NUMBER)
		{
			return Target;
		}
		const float Step = InterpSpeed * DeltaTime;
		// Step must not be negative, so that the bounds are in order. From 0 to 10 at speed 4 for
		// 0.5 seconds, Step is 2 and the result 2; a remaining distance of 1 would be covered
		// exactly.
		return Current + Clamp(Distance, -Step, Step);
	}

	// Process-wide random numbers, from a generator seeded with 0 until RandInit is called. For independent
	// reproducible sequences use FRandomStream.

	static CORE_API void RandInit(int32 Seed);

	// A value in [0, MAX_int32].
	static CORE_API int32 Rand();

	// A value in [0, 1).
	static CORE_API float FRand();

	// A value in [0, A); 0 when A <= 0.
	static CORE_API int32 RandHelper(int32 A);

	// A value in [Min, Max], both included.
	static CORE_API int32 RandRange(int32 Min, int32 Max);

	static CORE_API float FRandRange(float Min, float Max);

	// Overload resolution separates this from the integer version: two int32 arguments choose that
	// one, two floats are promoted and choose this one.
	static CORE_API double RandRange(double Min, double Max);

	static CORE_API bool RandBool();
};
