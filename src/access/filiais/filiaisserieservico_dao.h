#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;

// The branch's RPS series of services (FILIAISSERIESERVICO) on the
// connection given (not owned), in its transaction; database errors reach
// the caller.
class TFiliaisserieservicoDao {
public:
    explicit TFiliaisserieservicoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The branch's series (trimmed), as read.
    QStringList Series(const QString& CodEmpresa);
    void ExcluiDaFilial(const QString& CodEmpresa);
    void Inclui(const QString& CodEmpresa, const QString& Serie);

private:
    TCustomConnection* conexao_;
};
