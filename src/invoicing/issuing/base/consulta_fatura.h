#pragma once

#include "core/db/sql_query.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantHash>
#include <memory>
#include <unordered_map>

class TCustomConnection;
class TSQLConnection;

// Binding the values of a statement's parameters by their kinds.
namespace consultaFatura {

using Parametros = QList<QPair<QString, QVariant>>;

void vincula(TSQLQuery& Query, const Parametros& Valores);
// Runs Sql, a statement that returns no rows, with those values on Query,
// made on Conexao and given Sql the first time and kept by the caller for
// the next runs.
void executaPreparada(std::unique_ptr<TSQLQuery>& Query, TCustomConnection* Conexao, const QString& Sql,
                      const Parametros& Valores);
// Closes Query, gives it Sql with those values and opens it.
void reabre(TSQLQuery& Query, const QString& Sql, const Parametros& Valores);

// An order's key as the reads bind it: :E, :T and :C, as strings.
Parametros chavePedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
// The same as :PCODEMPRESA, :PTIPOPEDIDO and :PCODPEDIDO, and as
// :CODEMPRESA, :TIPOPEDIDO and :CODPEDIDO.
Parametros chavePedidoP(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
Parametros chavePedidoCol(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
// An invoice's key as the reads bind it: :PCODEMPRESA, :PNUMNF and
// :PSERIE, as strings.
Parametros chaveNotaP(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

// The statements an object keeps for its life (reads its callers run in a
// loop), each made on the connection and given its text on first use.
class TPreparadas {
public:
    explicit TPreparadas(TCustomConnection* Conexao) : conexao_(Conexao) {}
    TSQLQuery& operator[](const QString& Sql);

private:
    TCustomConnection* conexao_;
    std::unordered_map<QString, std::unique_ptr<TSQLQuery>> queries_;
};

// The values of db::ValoresColuna as AsString gives them.
QStringList textos(const QList<QVariant>& Valores);

}  // namespace consultaFatura
