#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TCustomConnection;

// The orders of the receivables list, as its "Ordenar por " choice offers them.
enum class TOrdemVencimentos { Emissao, Vencimento, Documento, TipoDocumento };

// A receivable (DOCUREC) with the names of its bank and portfolio.
struct TDocumentoReceber {
    QString CodEmpresa, CodCliente, TipoDocto, CodDocto, Situacao, CodMoeda;
    QString CodBanco, NomeBanco, CodCart, DescricaoCarteira;
    QDateTime Dt_Vencimento, Dt_Emissao;
    double ValorDocto = 0, ValorDesc = 0, ValorPago = 0, ValorDevol = 0;
};

// The original observation and the annotations of a receivable.
struct TAnotacoesDocumento {
    QString Observacao;
    QString Anotacoes;
};

// The reads of the customer history's receivables page: the receivables of
// a customer, a receivable's texts and the documents grouped into a
// generated one. Values are bound; works on the connection given (not owned).
class TConsultasHistoricoVencimentos {
public:
    explicit TConsultasHistoricoVencimentos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Every receivable of the branch and the customer (each restriction only
    // when given), in the order chosen.
    QList<TDocumentoReceber> FConsultaDocuRec(const QString& CodEmpresa, const QString& CodCliente,
                                              TOrdemVencimentos Ordem);
    // Observation and annotations of the receivable; empty texts when none.
    TAnotacoesDocumento QAnotacoes(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                                   const QString& CodDocto);
    // CODDOCTO of the DOCAGRUPADOS rows of the branch and customer grouped
    // into DocGerado, in the table's order.
    QStringList QDocAgrupados(const QString& CodEmpresa, const QString& CodCliente, const QString& DocGerado);

private:
    TCustomConnection* conexao_;
};
