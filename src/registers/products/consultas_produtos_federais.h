#pragma once

#include "registers/products/consultas_produtos_identificacao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

// The first active profile, among those linked to the product, that shares
// an operation type and a branch with a profile about to be linked (the
// operation's description is the parameters' to give).
struct TPerfilConflitanteCadProd {
    int Id = 0;
    QString Descricao;
    QString CodOper;
};

// What the product register's federal data and tax profiles read, on the
// connection given (not owned); failures pass unchanged.
class TConsultasProdutosFederais {
public:
    explicit TConsultasProdutosFederais(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The highest product code whose first six characters are digits
    // (empty when none).
    QString MaiorCodigoSeisDigitos();
    // The CSOSN codes of the product's default rows (PADRAO = 1), in the
    // table's order.
    QStringList CsosnsPadrao(const QString& CodProd);
    // Every CSOSN code of the product, ordered by code.
    QStringList Csosns(const QString& CodProd);
    // See TPerfilConflitanteCadProd: Vinculados are the linked profiles'
    // ids, Operacoes and Filiais the new profile's operation and branch
    // codes.
    std::optional<TPerfilConflitanteCadProd> PerfilConflitante(const QList<int>& Vinculados,
                                                               const QStringList& Operacoes,
                                                               const QStringList& Filiais);

    // The description (its first 255 characters) of an NBS code of
    // CARGATRIB (tables "1" and "2"); empty when none.
    QString DescricaoNBS(const QString& Codigo);
    // COMPPROD.INTERNOINTEGTRIBUT of the product and branch is 1.
    bool InternoIntegracaoTributaria(const QString& CodProd, const QString& CodEmpresa);
    // The service-type classifications (CLASTIPOSERVICO), code and
    // description, ordered by description.
    QList<TCodigoDescricaoCadProd> TiposServico();

private:
    TCustomConnection* conexao_;
};
