#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class TSQLConnection;

// One entry invoice (NFENTRC) whose supplier invoice number matched.
struct TNotaMesmoNum {
    QString CodEmpresa;
    QString Fornecedor;  // supplier code (6) + " -  " + name
    QString NumeroNf;    // the entry's own number
    QString Serie;
    QString Modelo;
    QString EspecieNf;
    QDateTime DtEmissao;
    QDateTime DtEntrada;
    double TotalNf = 0;
    QString NumeroNfOriginal;  // the NFS-e number when the entry has one

    QString CodFornecedor() const { return Fornecedor.left(6); }
};

// The entry invoices of a branch that carry one supplier invoice number,
// compared trimmed and zero-filled to 10 on both sides; of one supplier or
// of every supplier.
class TNotasMesmoNumBO {
public:
    explicit TNotasMesmoNumBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    QList<TNotaMesmoNum> NotasFornecedor(const QString& Numero, const QString& CodFornec, const QString& CodEmpresa);
    QList<TNotaMesmoNum> NotasFilial(const QString& Numero, const QString& CodEmpresa);

    // The list shown to the clerk when more than one entry matched: the
    // entry chosen, nothing when the clerk cancelled.
    using TEscolha = std::function<std::optional<TNotaMesmoNum>(const QList<TNotaMesmoNum>&)>;
    // The entry number of the supplier's invoice: the one chosen among
    // several, else Numero itself.
    QString SelecionaNotaFornecedor(const QString& Numero, const QString& CodFornec, const QString& CodEmpresa,
                                    const TEscolha& Escolher);
    // The entry number and supplier of the branch's invoice: the only one,
    // or the one chosen among several (both empty on cancel); with none,
    // Numero and the supplier left as it was.
    void SelecionaNota(const QString& Numero, const QString& CodEmpresa, QString& NumeroEntrada, QString& CodFornec,
                       const TEscolha& Escolher);

private:
    QList<TNotaMesmoNum> notas(const QString& Numero, const QString* CodFornec, const QString& CodEmpresa);
    TSQLConnection* conexao_;
};
