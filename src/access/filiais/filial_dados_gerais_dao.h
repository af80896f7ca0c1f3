#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

class TCustomConnection;

// The look-ups of the branch register's general data on the connection given
// (not owned): the CNAE table, the local postal-code table, cities by name,
// the other active branches and the branch's stored logo. Values always go
// in as parameters.
class TFilialDadosGeraisDao {
public:
    explicit TFilialDadosGeraisDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Code and description of every CNAE, by code.
    QList<QPair<QString, QString>> Cnaes();
    bool CnaeExiste(const QString& CodigoCnae);
    // The rows of the local postal-code table for the code, column names in
    // upper case, in the order read.
    QList<QVariantMap> Ceps(const QString& Cep);
    // The code of the city of that name in that state; empty when none.
    QString CodCidadePorNome(const QString& Cidade, const QString& Estado);
    // Whether a branch other than that one is active.
    bool OutraFilialAtiva(const QString& CodEmpresa);
    // The branch's main logo as stored; empty when none.
    QByteArray LogoPrincipal(const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
