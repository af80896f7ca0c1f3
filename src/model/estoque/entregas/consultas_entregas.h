#pragma once

#include "core/db/condicao_sql.h"

#include <QString>
#include <QVariant>

class TCustomConnection;

// What the delivery routines ask across tables. Statements run on the
// connection given, in its transaction; failures pass unchanged.
class TConsultasEntregas {
public:
    explicit TConsultasEntregas(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether an item of the delivery of that document is under way.
    bool ExisteItemEmAndamentoDocumento(const QString& CodEmpresa, const QString& Tipo, const QString& Documento);
    // CampoRetorno of the first row of Tabela whose CampoChave holds
    // ValorChave, Complemento following the key's test; 0 when no row.
    // Table and column names must be plain names.
    QVariant BuscaCampoTabela(const QString& Tabela, const QString& CampoRetorno, const QString& CampoChave,
                              const QVariant& ValorChave, const TCondicaoSQL& Complemento);

private:
    TCustomConnection* conexao_;
};
