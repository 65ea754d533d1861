// A process-wide variable set for a scope.
#pragma once

// Gives `variable` a value until the scope ends, then the value it had:
// scopes nest, and an exception leaving one puts the value back too.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable_(variable), saved_(variable) { variable = value; }
    ~ScopedValue() { variable_ = saved_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T saved_;
};
