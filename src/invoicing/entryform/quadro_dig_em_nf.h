#pragma once

class TMotorDigEmNf;

// The frame of the entry form: header modes, the header buttons an access level allows, the checks made before leaving a document, and the keys.
class TQuadroDigEmNf {
public:
    explicit TQuadroDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

private:
    TMotorDigEmNf& m_;
};
