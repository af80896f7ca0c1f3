#pragma once

#include <QString>
#include <memory>

class TImpressaoFatura;
class TMotorFatura;
class TPrintFast;
class TSQLQuery;

// The invoices of a quote billed in proposal mode, printed in the
// proposal's own fixed layout rather than by the invoice layout: every
// invoice of series "U" from the billed number on, each with its header, the
// quote's descriptions of its items and its footer. Reads only: the
// invoices are already stored.
class TImpressaoPropostaFatura {
public:
    explicit TImpressaoPropostaFatura(TMotorFatura& Motor);
    ~TImpressaoPropostaFatura();
    TImpressaoPropostaFatura(const TImpressaoPropostaFatura&) = delete;
    TImpressaoPropostaFatura& operator=(const TImpressaoPropostaFatura&) = delete;

    // The text print engine; the caller ends the report.
    TPrintFast& PFDigEmNf();

    // Prints the invoices. Raises when the print cannot start.
    void PImpNFComProp();

    // Header and footer of the invoice in NfSaidC (one row, all columns).
    void PImpCabecalho(TSQLQuery& NfSaidC);
    void PImpRodape(TSQLQuery& NfSaidC);

private:
    void imprimir(const QString& Texto, int Coluna, bool FimLinha);
    void saltar(int Linhas);
    QString valor(double Valor) const;
    void imprimirItens(const QString& NumNF, const QString& CodOrc);
    // The city name and state of CodCidade; false when there is no such city.
    bool cidade(const QString& CodCidade, QString& Nome, QString& Estado);

    TMotorFatura& m_;
    std::unique_ptr<TImpressaoFatura> impressao_;
};
