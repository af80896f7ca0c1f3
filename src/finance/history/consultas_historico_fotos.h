#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class TCustomConnection;

// The reads of the customer history's "Fotos" page.
class TConsultasHistoricoFotos {
public:
    explicit TConsultasHistoricoFotos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Every photo of the customer (FOTOCLIENTE.FOTO), as stored.
    QList<QByteArray> FotosCliente(const QString& CodCliente);

private:
    TCustomConnection* conexao_;
};
