#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class TColParcelas;
class TCondicaoPagamento;
class TCustomConnection;

// What the at-sight test of a sale reads of the sale's payment composite:
// its receivables condition and the payment term of each of its covenant
// entries. The composite of the invoice screens answers it.
class IPrazosPagamento {
public:
    virtual ~IPrazosPagamento() = default;
    virtual const TCondicaoPagamento* Condicao() const = 0;
    virtual QStringList PrazosConvenios() const = 0;
};

// The payment conditions against the database. So far: whether a sale is
// paid at sight, by its payment term, its installments or the terms of its
// covenant payments; these class functions read on the connection given, in
// its transaction.
class TCondicaoPagamentoDAO {
public:
    // False for a blank code; true for "000"; otherwise true when the term
    // has fewer than one equal installment and a first day count below one
    // (false when it does not exist). A code that is not three characters
    // long once trimmed is refused with "O código do prazo de pagamento
    // deve conter 3 digitos.".
    static bool PrazoAVista(TCustomConnection* Conexao, const QString& CodPrazo);
    // The term at sight, or else some installment due on Data.
    static bool CondicaoAVista(TCustomConnection* Conexao, const QString& CodPrazo, const QDate& Data,
                               const TColParcelas* Parcelas);
    // The composite's condition at sight (by the term and its installments),
    // or else the term of one of its covenant payments at sight.
    static bool PagamentoAVista(TCustomConnection* Conexao, const QString& CodPrazo, const QDate& Data,
                                const IPrazosPagamento& Forma);
};
