#pragma once

// The stock routines' reads: the product's kind and description, the
// movement (MVGERAL) of a document and the last one of a day, the serial
// numbers of a document, and the declared parameters of a stock procedure.
// On the connection given (not owned), in its transaction; database errors
// reach the caller.

#include <QDateTime>
#include <QString>
#include <QStringList>

class TCustomConnection;
class TSQLQuery;

class TConsultasEstoque {
public:
    // Whether the product is a service (TIPOPROD "S"); false when it does not
    // exist.
    static bool ProdutoServico(TCustomConnection* Conexao, const QString& CodProd);
    // The quantity of the document's movement of the product; 0 without one.
    static double QuantidadeMovimento(TCustomConnection* Conexao, const QString& CodEmpresa,
                                      const QString& TipoAgente, const QString& CodigoAgente, const QString& CodProd,
                                      const QString& TipoMov, const QString& Documento);
    // How many serial numbers the document holds of the product.
    static double QuantidadeSeries(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodProd,
                                   const QString& TipoMov, const QString& Documento);
    // The declared inputs and outputs of a procedure, in declaration order.
    static void ParametrosProcedimento(TCustomConnection* Conexao, const QString& Procedimento, QStringList& Entradas,
                                       QStringList& Saidas);
    // The product's description; empty when it does not exist.
    static QString DescricaoProduto(TCustomConnection* Conexao, const QString& CodProd);

    // Opens Query (its statement replaced) on the day of the product's last
    // movement up to Data with its highest sequence (DT_MOVIMENTO,
    // SEQUENCIA_MAX), then on every column of that movement.
    static void AbreDiaUltimoMovimento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodProd,
                                       const QString& CodGrade, const QDateTime& Data);
    static void AbreMovimento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodProd,
                              const QString& CodGrade, const QDateTime& Dia, int Sequencia);
};
