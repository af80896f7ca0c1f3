#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;

// The reads of the entry form's item taxes: the NFS-e activity the
// document's services already carry in a city (items, their products'
// activities, the cities and the city's service list), and the codes the
// service fields are checked against (CFPS, CNAE). Each method runs on the
// connection given and only hands back what it read.
class TConsultasTributosItem {
public:
    explicit TConsultasTributosItem(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The NFS-e activity (trimmed) of the first of the service items not
    // cancelled of the invoice order (type "51") whose activity in the city
    // (by its register code) is in that city's service list; none without
    // one.
    std::optional<QString> AtividadeDosServicosDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                                         const QString& CodCidade);
    // Whether the CFPS code is registered.
    bool ExisteCFPS(const QString& Codigo);
    // Whether the CNAE code is registered.
    bool ExisteCNAE(const QString& Codigo);
    // Code and description (trimmed) of every CNAE, by description.
    QList<QPair<QString, QString>> ListaCNAE();

private:
    TSQLConnection* conexao_;
};
