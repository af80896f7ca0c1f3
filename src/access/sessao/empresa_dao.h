#pragma once

class TCustomConnection;
class TEmpresa;

// The installation's company row (EMPRESA) on the connection given (not
// owned); database errors reach the caller.
class TEmpresaDao {
public:
    explicit TEmpresaDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The first row's columns into Empresa; left as it is without a row.
    void Le(TEmpresa& Empresa);

private:
    TCustomConnection* conexao_;
};
