#pragma once

#include <QList>
#include <QString>
#include <memory>

class TCondicaoPagamento;
class TCondicaoPagamentoDAO;
class TMotorPDVEnc;
class TSQLConnection;
struct TParcelaVenda;

// One cash amount of the part of the receivables paid at once.
struct TValoresCaixa {
    QString ContaCx;
    double Valor = 0;
    QString Historico;  // at most 50 characters
};
using TColValoresCaixa = QList<TValoresCaixa>;

// The receivable documents of the closing: the payment conditions filled
// for the receivables page (goods, and freight apart), each convênio entry
// and the financing, handed to the condition generator; and the cash
// amounts of the receivables paid at once.
class TDocumentosPDVEnc {
public:
    explicit TDocumentosPDVEnc(TMotorPDVEnc& Motor);
    ~TDocumentosPDVEnc();

    // Tipo 0 receivables, 1 convênio entry Indice (1 for the first entry of
    // the closing's list), 2 financing; the branch and reference the
    // generator wrote them under. Writes inside the caller's transaction;
    // raises on failure.
    void PGeraDocumentos(int Tipo, QString& CodEmpresa, QString& NumDocOrig, int Indice = 0);
    TColValoresCaixa FMontaValoresCaixa();

    // The freight financed apart, and the goods part of the receivables.
    double FValorReceberFrete();
    double FValorReceberMercadoria(double ValorFrete);

private:
    void PPreencheCondicaoReceber(TCondicaoPagamento& Condicao, bool Frete);
    std::unique_ptr<TCondicaoPagamento> FPreparaCondicaoReceber(TCondicaoPagamento& Condicao);
    void PPreencheCondicaoConvenio(TCondicaoPagamento& Condicao, int Indice);
    void PPreencheCondicaoFinanciamento(TCondicaoPagamento& Condicao);
    static TValoresCaixa FNovoValorCaixa(const QString& ContaCx, const QString& Historico, double Valor);
    // What every kind of condition carries: branch, operation, order,
    // seller, movement date, user and system.
    void preencheComum(TCondicaoPagamento& Condicao);
    static void adicionaParcelas(TCondicaoPagamento& Condicao, const QList<TParcelaVenda>& Parcelas);
    QString contaMercadoria();
    // The condition generator of the engine's connection, kept from one
    // generation to the next so its statements are prepared once; it reads
    // its parameters afresh on every generation.
    TCondicaoPagamentoDAO& gerador();

    TMotorPDVEnc& m_;
    std::unique_ptr<TCondicaoPagamentoDAO> gerador_;
    TSQLConnection* conexaoGerador_ = nullptr;
};
