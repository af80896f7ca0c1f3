#pragma once

#include <QString>

class TMotorDigEmNf;

// The installation's separate invoice database: PChecaConexoesEspeciais
// opens the database of section DATABASENF of "caminho.ini" (none when its
// path is empty), kept on the engine as DbNfRemota for the form's life and
// handed to the issuing form at billing.
class TImpressaoPedidosDigEmNf {
public:
    explicit TImpressaoPedidosDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    void PChecaConexoesEspeciais();

private:
    TMotorDigEmNf& m_;
};
