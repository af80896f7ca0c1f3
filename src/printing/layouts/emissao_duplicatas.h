#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <memory>

class TPrintFast;
class TSQLConnection;
class TSQLQuery;
class TVlrExtenso;

// The duplicatas (trade bills) of an invoice's receivables on the
// continuous form, after the print destination of "DUPLINF" was chosen:
// one bill per receivable by the trade-bill layout (TABULADP), or one
// invoice-bill notice for all of them. The invoice screens gather the
// receivables and ask the destination; this prints.
class TEmissaoDuplicatas {
public:
    explicit TEmissaoDuplicatas(TSQLConnection* Conexao);
    ~TEmissaoDuplicatas();
    TEmissaoDuplicatas(const TEmissaoDuplicatas&) = delete;
    TEmissaoDuplicatas& operator=(const TEmissaoDuplicatas&) = delete;

    // The receivables (type and code of each) of the customer. Destino is
    // "V" preview, else the printer. Failures of the print leave as
    // exceptions with what was printed.
    void ImprimeDuplicatas(const QString& Destino, const QString& CodCliente,
                           const QList<QPair<QString, QString>>& Receber);
    // The invoice-bill notice of every receivable of NumDocOrig.
    void ImprimeAvisoFatura(const QString& Destino, const QString& NumDocOrig, const QString& CodCliente);

    // The bills printed by the last run.
    int Impressas() const { return impressas_; }
    TPrintFast& PFEmiBo() { return *pf_; }

private:
    TSQLQuery& conjunto(const char* Nome);
    void inicia(const QString& Destino);

    TSQLConnection* conexao_;
    // The layout's table fields name these data sets.
    QObject formulario_;
    std::unique_ptr<TPrintFast> pf_;
    std::unique_ptr<TVlrExtenso> extenso_;
    int impressas_ = 0;
};
