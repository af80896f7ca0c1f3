#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/lotes/lotemovbaixa.h"

#include <QDate>
#include <QList>
#include <memory>

// Reads and writes the lot movements of document lines (LOTEMOVBAIXA) on
// the connection it is given (not owned), in whatever transaction it holds;
// it never starts or ends one. Rows read get their lot attached (see
// RetornarLista); what it answers belongs to the caller, and nothing means
// nothing was found. Whether the table has ID_LOTE is asked once, when the
// DAO is made ("Erro ao instanciar TLotemovbaixaDaoImpl." + carriage return
// + the cause when that fails).
//
// A batch written off for an invoice, as its NF-e texts show it: product and
// batch trimmed, a date not given (NULL) invalid.
struct TLoteBaixaNota {
    QString CodProd, CodLote;
    double Quantidade = 0;
    QDate Fabricacao, Validade;
};

// Inserting and deleting rows is what moves the lots: the database adds a
// row's reserved and written-off quantities to the lot's entries when it is
// inserted and takes them back when it is deleted.
class TLotemovbaixaDaoImpl : public db::TDaoModelo<TLotemovbaixa> {
public:
    explicit TLotemovbaixaDaoImpl(TCustomConnection* Conexao);

    bool TemIdLote() const { return temIdLote_; }

    // The rows that meet the caller's condition (its WHERE included); every
    // row for an empty one. Each gets as lot the same document's LOTES entry
    // of that lot, failing that the lot group with the row's dates, failing
    // that the group without dates, else none. ID_Lote is not read.
    std::unique_ptr<TColLotemovbaixa> RetornarLista(const TCondicaoSQL& Filtro = {});
    // The row with that key; its lot is the group with the row's dates,
    // failing that without.
    std::unique_ptr<TLotemovbaixa> RetornaMovimento(const QString& CodEmpresa, const QString& TipoMov,
                                                    const QString& Documento, const QString& CodProd,
                                                    const QString& CodLote, int IdItem);
    // The first row that meets the condition; its lot is the entry the row
    // names by ID_LOTE where the table has it, else the same document's
    // entry of that lot. Failures read "Erro ao obter movimentação de lote."
    // + carriage return + the cause.
    std::unique_ptr<TLotemovbaixa> RetornaMovimentoPorFiltro(const TCondicaoSQL& Filtro);
    // Appends to Lista (made when empty) one element per lot code, lot dates,
    // quantity and origin document among the document's rows for the
    // product whose lot has something written off; each holds CodEmpresa,
    // CodProd, Quantidade, Codlote and the lot's first entry. Lista stays
    // empty when nothing matches.
    void RetornaLotesBaixadosPedido(std::unique_ptr<TColLotemovbaixa>& Lista, const QString& CodEmpresa,
                                    const QString& CodProd, const QString& TipoMov, const QString& CodPedido);
    // Inserts the row; ID_LOTE (where the table has it) is the ID of the
    // attached lot, or the row's own when none is attached.
    bool Inserir(const TLotemovbaixa& Mov);
    bool InserirLista(const TColLotemovbaixa& Lista);
    // Updates what a row carries (quantities, client, dates, origin document,
    // lot change) by its key, document and lot code trimmed; true when a row
    // changed.
    bool Atualizar(const TLotemovbaixa& Mov);
    bool ExcluirChave(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                      const QString& CodProd, const QString& CodLote, int IdItem);
    // ExcluirChave with the row's key ("Erro ao deletar lote." + carriage
    // return + the cause on failure).
    bool Excluir(const TLotemovbaixa& Mov);
    // Every lot row of the document line.
    bool ExcluirItem(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                     const QString& CodProd, int IdItem);
    // Releases the document's reservations: its rows with a reserved
    // quantity are deleted, or with ManterPrevisao kept as expected
    // quantities (QUANTPREVISTA = the reservation, QUANTRESERVADA = 0).
    // Written-off rows without a reservation are never touched. True when a
    // row changed.
    bool ExcluirReservasPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                               bool ManterPrevisao);

    // Whether the branch's document of that movement type wrote lots of the
    // product off, as the issuing form's printout asks.
    bool ExisteBaixaDoDocumento(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                const QString& CodProd);

    // What a document wrote off of the product, summed by lot code in the
    // server's order (of the document line IdItem only, when given).
    QList<QPair<QString, double>> RetornaQuantidadesPorLote(const QString& CodProd, const QString& CodEmpresa,
                                                            const QString& TipoMov, const QString& Documento,
                                                            const int* IdItem);
    // The lot code (trimmed) of the customer's first write-off of the
    // product on the document; empty when none.
    QString RetornaLoteCliente(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                               const QString& CodProd, const QString& CodCliente);
    // Whether the row of that key (lot code as given) exists.
    bool ExisteMovimento(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                         const QString& CodProd, int IdItem, const QString& CodLote);

    // The write-offs of the branch's invoice of its own (movement 51 of the
    // document given), in the table's order.
    QList<TLoteBaixaNota> RetornaLotesNota(const QString& Documento, const QString& CodEmpresa);

private:
    std::unique_ptr<TLotemovbaixa> primeiro(const QString& Texto, const TCondicaoSQL& Valores);
    // The lot group of the row's branch, product and lot code, with the
    // row's dates, failing that without.
    std::shared_ptr<TLotes> grupoDoLote(const TLotemovbaixa& Mov);

    bool temIdLote_ = false;

public:
    // The invoice entry form's item rules (invoicing/entryform/items).
    // Whether the pre-sale (kind "55") of the branch reserved something
    // (QUANTRESERVADA above 0 on its first row) of the product's lot.
    bool LoteReservadoNaPreVenda(const QString& CodEmpresa, const QString& Documento, const QString& CodProd,
                                 const QString& CodLote);

    // Removes the lot write-offs of the product in the document.
    void ExcluiDoDocumentoProduto(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                  const QString& CodProd);
};
