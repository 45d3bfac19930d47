#pragma once

#include "CoreTypes.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

#include <cmath>

namespace EAxis
{
	enum Type
	{
		None,
		X,
		Y,
		Z
	};
} // namespace EAxis

/**
 * The three unit axes of an orientation: X forward, Y right, Z up once turned by the rotator. Pitch
 * turns X up toward Z, yaw turns X toward Y, roll turns Y toward Z.
 */
struct FRotationMatrix
{
	FVector Axes[3];

	explicit FRotationMatrix(const FRotator& Rot)
	{
		constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;
		const double SP = std::sin(Rot.Pitch * DegreesToRadians), CP = std::cos(Rot.Pitch * DegreesToRadians);
		const double SY = std::sin(Rot.Yaw * DegreesToRadians), CY = std::cos(Rot.Yaw * DegreesToRadians);
		const double SR = std::sin(Rot.Roll * DegreesToRadians), CR = std::cos(Rot.Roll * DegreesToRadians);
		Axes[0] = FVector(CP * CY, CP * SY, SP);
		Axes[1] = FVector(SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP);
		Axes[2] = FVector(-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP);
	}

	FVector GetUnitAxis(EAxis::Type Axis) const
	{
		return Axis == EAxis::X ? Axes[0] : Axis == EAxis::Y ? Axes[1]
										: Axis == EAxis::Z   ? Axes[2]
															 : FVector();
	}

	/** A vector given in the turned frame, expressed in the unturned one. */
	FVector TransformVector(const FVector& V) const
	{
		return Axes[0] * V.X + Axes[1] * V.Y + Axes[2] * V.Z;
	}

	/** A vector of the unturned frame, expressed in the turned one. */
	FVector InverseTransformVector(const FVector& V) const
	{
		return FVector(Axes[0] | V, Axes[1] | V, Axes[2] | V);
	}

	/** The rotator of a frame given by its X and Z axes. */
	static FRotator MakeRotator(const FVector& XAxis, const FVector& ZAxis)
	{
		constexpr double RadiansToDegrees = 180.0 / 3.14159265358979323846;
		const double Pitch = std::atan2(XAxis.Z, std::sqrt(XAxis.X * XAxis.X + XAxis.Y * XAxis.Y)) * RadiansToDegrees;
		const double Yaw = std::atan2(XAxis.Y, XAxis.X) * RadiansToDegrees;
		// Roll is what turns the unrolled frame's Y axis onto the real one.
		const FRotationMatrix Unrolled(FRotator(Pitch, Yaw, 0.0));
		const FVector YAxis = ZAxis ^ XAxis;
		const double Roll = std::atan2(-(YAxis | Unrolled.Axes[2]), YAxis | Unrolled.Axes[1]) * RadiansToDegrees;
		return FRotator(Pitch, Yaw, Roll);
	}

	/** This orientation followed by another given relative to it (a child's rotation under its parent). */
	FRotator Compose(const FRotator& Relative) const
	{
		const FRotationMatrix Child(Relative);
		return MakeRotator(TransformVector(Child.Axes[0]), TransformVector(Child.Axes[2]));
	}
};
