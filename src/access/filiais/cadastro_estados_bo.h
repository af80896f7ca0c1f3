#pragma once

#include "refdata/localidades/estados.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The writes of the states register (ESTADOS) on the main window's
// database, in the caller's transaction. While the installation integrates
// (ValoresSistema().UsaIntegracao) each inclusion, alteration and deletion
// leaves one MVINTEG row for table "Estados" with the state as its key; a
// deletion's row is written before the state goes. Database errors reach
// the caller unchanged.
class TCadastroEstadosBO {
public:
    explicit TCadastroEstadosBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Every state in the order of its code.
    std::unique_ptr<TColEstados> Lista();
    bool UsadoNoCep(const QString& Estado);
    void Inclui(const TEstados& Estado);
    void Altera(const TEstados& Estado);
    void Exclui(const QString& Estado);

private:
    void integra(const QString& Estado, const QString& Acao);

    TCustomConnection* conexao_;
};
