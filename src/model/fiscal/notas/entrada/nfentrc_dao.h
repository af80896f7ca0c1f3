#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/notas/entrada/nfentrc.h"

#include <QDateTime>
#include <QStringList>
#include <memory>

class TClientDataSet;
class TSQLConnection;
class TSQLQuery;

class TColDocumentoOrigem;
class TDocumentoOrigem;
class TSelecaoDoctoOrigemFiltro;

// The headers of received invoices (NFENTRC), read only, in the caller's
// transaction on the connection given (not owned). Readers answer nullptr
// when no row matches (lists too, never an empty list); database errors
// reach the caller unchanged. A header needs every column but the three
// newer ones: a table that lacks one fails the read.
//
// The searches for purchase returns offer received invoices that can still
// be returned against. The customer of a search is the supplier's customer
// record (FORNECE.CODCLIENTE); entries of an operation that is itself a
// purchase return (CDOPERC.DEVCMP "S") are never offered; what went back
// already is read from PEDIDOIDEVOLUCAO by the internal number and series.
// Every value, the lists of numbers, serials and lots included, is bound.
class TNfentrcDao : public db::TDaoModelo<TNfentrc> {
public:
    explicit TNfentrcDao(TSQLConnection* Conexao);
    ~TNfentrcDao() override;

    static QString TextoSelect();
    static QString TextoSelectPrimeiro();
    static QString TextoSelectChave();

    // The headers the condition selects (every header for an empty one), in
    // the order of the result.
    std::unique_ptr<TColNfentrc> RetornaNotas(const TCondicaoSQL& Where);
    std::unique_ptr<TNfentrc> RetornaNota(const QString& CodEmpresa, const QString& CodFornec, const QString& NumeroNF);
    // The first header the condition selects (the first of the table for an
    // empty one).
    std::unique_ptr<TNfentrc> RetornaPrimeiraNota(const TCondicaoSQL& Where);
    // The header of the query's current row (the query opened when it is
    // not); nullptr when the result is empty. The query stays open.
    std::unique_ptr<TNfentrc> CriaNota(TSQLQuery& Query);

    // Whether the branch has an entry whose printed number is NumeroNF (and
    // series, when given; and a line of the product and grade, when a
    // product is given) from a supplier of the customer (any supplier with
    // QualquerCliente).
    bool ExisteNotaOrigem(const QString& NumeroNF, const QString& Serie, const QString& CodProd,
                          const QString& CodGrade, const QString& CodEmpresa, const QString& CodCliente,
                          bool QualquerCliente);
    // The quantity (entry unit) of the product and grade on the entry of
    // internal number NumeroNF (of the item Id_Item when above 0; of a
    // supplier of the customer unless SemFornecedor); 0 when none. The
    // series plays no part.
    double RetornaQuantidadeNota(const QString& NumeroNF, const QString& Serie, int Id_Item, bool SemFornecedor,
                                 const QString& CodCliente, const QString& CodEmpresa, const QString& CodGrade,
                                 const QString& CodProd);
    // The entries of the filter with something left to return, one document
    // each (order type "51", "Nota Fiscal"), without items; never nullptr.
    // SomenteModelosFiscais keeps the models 55, 04 and 01.
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosOrigem(const TSelecaoDoctoOrigemFiltro& Filtro,
                                                                 bool SomenteModelosFiscais);
    // The entries of internal numbers Numeros that brought the serial
    // numbers (Tipo "S") or lots (Tipo "L") Codigos, with one item per
    // serial number or lot still returnable; never nullptr.
    std::unique_ptr<TColDocumentoOrigem> RetornaDocumentosSerieLote(const QString& CodCliente,
                                                                    const QString& CodEmpresa,
                                                                    bool SomenteModelosFiscais,
                                                                    const QStringList& Numeros,
                                                                    const QStringList& Codigos,
                                                                    const QString& Tipo,
                                                                    const QString& CodProd);
    // Adds to the document the item of the search's current row when it
    // still has something to return; always false.
    bool AdicionaItemSerieLote(TDocumentoOrigem& Documento, TSQLQuery& Query);
    // The condition of the origin-document search and its values.
    void MontaSqlDocumentosOrigem(const TSelecaoDoctoOrigemFiltro& Filtro, TCondicaoSQL& Sql,
                                  bool SomenteModelosFiscais);
    static QString TextoCamposItem();
    // "(:P0, :P1, ...)" for a list of codes, each value trimmed and bound to
    // the condition under its own name (Prefixo followed by its index).
    static QString ListaParametros(TCondicaoSQL& Onde, const QString& Prefixo, const QStringList& Valores);
    // " AND ..." leaving out the entries of a purchase-return operation
    // type, its codes bound to the condition.
    QString NaoDevolucao(TCondicaoSQL& Onde);

    // The running lot balances of one search: lots returned to be shared
    // out (codprod, codlote, QtdDevolvida, QtdBaixada, Saldo) and lots whose
    // write-offs are shared among invoice lines (codprod, codlote, QtdLote,
    // QtdBaixada, QTDLOTENF, SaldoQtdBaixada). Created open and empty.
    static std::unique_ptr<TClientDataSet> CriaSaldoDevolvido();
    static std::unique_ptr<TClientDataSet> CriaSaldoBaixado();
    // Whether an inbound invoice has that NF-e access key.
    bool ExisteChaveNfe(const QString& Chave);
    // The NF-e access key of the branch's inbound invoice (number and
    // series) without trailing blanks; empty without the invoice.
    QString ChaveNfeDaNota(const QString& NumeroNf, const QString& Serie, const QString& CodEmpresa);

    // What the issuing form reads of entry invoices.

    // NUMERONFORIGINAL and DT_EMISSAO of the branch's entry of that number
    // from that supplier; false when there is none.
    bool LeNumeroOriginal(const QString& NumeroNF, const QString& CodFornec, const QString& CodEmpresa,
                          QString& NumeroOriginal, QDateTime& Emissao);

private:
    std::unique_ptr<TNfentrc> primeira(TSQLQuery& Query);

    std::unique_ptr<TClientDataSet> saldoDevolvido_;
    std::unique_ptr<TClientDataSet> saldoBaixado_;
};
