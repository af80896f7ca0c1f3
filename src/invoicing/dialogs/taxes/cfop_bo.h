#pragma once

#include <QString>

// Whether a CFOP is in the CFOP register, for the item confirmation and the
// issuing form. It keeps nothing: each question reads the register on the
// shared connection.
class TCfopBO {
public:
    static TCfopBO* getInstancia();
    static TCfopBO* get() { return getInstancia(); }

    bool ExisteCfop(const QString& CFOP);

private:
    TCfopBO() = default;
};
