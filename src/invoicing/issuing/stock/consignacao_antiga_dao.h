#pragma once

#include <QDate>
#include <QString>

class TSQLConnection;
class TSQLQuery;

// The older consignment tables, on the connection given (not owned), in
// whatever transaction they hold: ESPECON, the settlements of consigned
// goods, and MERCCON, the goods consigned. Their routines change the row a
// data set stands on: the row found by every column the data set read, then
// the data set read again and moved to the changed row; a row another
// station changed meanwhile raises "O registro de <table> foi alterado por
// outro usuário.". A day not set is written as NULL.
class TEspeconDao {
public:
    explicit TEspeconDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Opens Query (text replaced) on every column of the settlement of the
    // agent's document and product of that kind and writing-off document.
    void AbreBaixa(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoAgente, const QString& CodigoAgente,
                   const QString& TipoMovConsig, const QString& Documento, const QString& DocumentoBaixado,
                   const QString& CodProd);
    void Insere(const QString& CodEmpresa, const QString& CodigoAgente, const QString& TipoAgente,
                const QString& Documento, const QString& DocumentoBaixado, const QString& TipoMovConsig,
                const QString& CodProd, const QString& CodGrade, int Sequencia, const QDate& Dt_Movimento,
                double QuantidadeBaixa);
    // The settlement DataSet stands on gets QuantidadeBaixa more and the
    // writing-off document.
    void AlteraBaixa(TSQLQuery& DataSet, double QuantidadeBaixa, const QString& DocumentoBaixado);

private:
    TSQLConnection* conexao_;
};

class TMercconDao {
public:
    explicit TMercconDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    void Insere(const QString& CodEmpresa, const QString& CodigoAgente, const QString& TipoAgente,
                const QString& Documento, const QString& TipoMovConsig, const QString& CodProd,
                const QString& CodGrade, int Sequencia, const QDate& Dt_Movimento, double Pr_Custo, double ValorUnit,
                double Quantidade, double QuantidadeBaixada);
    // The goods DataSet stands on get that cost and unit value and
    // Quantidade more.
    void AlteraMercadoria(TSQLQuery& DataSet, double Pr_Custo, double ValorUnit, double Quantidade);
    // The highest sequence (first value: 0 on an empty table).
    int MaiorSequencia();

private:
    TSQLConnection* conexao_;
};
