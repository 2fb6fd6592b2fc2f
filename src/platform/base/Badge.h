#pragma once
// A pass-key that names the one class that may call: a member that takes Badge<T> can be
// called only by T, since only T can make one (its constructor is private, and T its only
// friend). Copies pass the badge on, so T can hand one to a helper that makes the call for it.
//
// The core's entry points for toolkit events take the badge of the abstract widget-set kind
// that reports them (Badge<WSButton>, Badge<WSForm>, ...): each WSxxx class makes its own in a
// protected static Key(), which only its implementations can call.

template <typename T> class Badge {
    Badge() = default;

    friend T;
};
