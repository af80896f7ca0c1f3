#pragma once

#include <QString>

class TMotorDigEmNf;
class TCdoperc;

// The origin invoice of a complementary invoice (of value or of FCP): the
// header fields that name it, their check against the branch's issued
// electronic invoices, the header filled from it, and an item's tax data
// read from the origin's item. The same series field names the invoice of
// several orders a sales return gives back.
class TNotaOrigemDigEmNf {
public:
    explicit TNotaOrigemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    void PHabilitaNotaOrigem();
    bool FValidaNotaOrigem();
    void edSerieNfOrigemExit();
    bool FValidaOrigemDevolucao();
    bool FCarregaItemNotaOrigem();
    bool FValidaPrecoComplemento();

private:
    const TCdoperc* operacao() const;
    bool complementoValorOuFcp() const;
    bool complementoFcp() const;
    // Checks 4 to 6 of the origin (items, customer and cancellation, access
    // key); SomenteNFe looks the key up among NF-e only. The invoice's
    // customer and NOP come back.
    bool confereNota(const QString& Numero, const QString& Serie, bool SomenteNFe, QString& CodCliente, QString& Nop);
    // The origin's customer put on the header and checked.
    void preencheCliente(const QString& CodCliente);
    void focar(const QString& Campo);
    void limparEFocar(const QString& Campo);
    QString texto(const QString& Campo) const;

    TMotorDigEmNf& m_;
};
