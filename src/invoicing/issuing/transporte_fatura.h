#pragma once

class TMotorFatura;

// The carrier, the vehicle and the volumes of the invoice.
class TTransporteFatura {
public:
    explicit TTransporteFatura(TMotorFatura& Motor) : m_(Motor) {}

private:
    TMotorFatura& m_;
};
