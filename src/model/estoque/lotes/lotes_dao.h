#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/lotes/lotes.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QVariant>
#include <memory>
#include <utility>
#include <optional>
#include <QVariantHash>

class TClientDataSet;

// Reads and writes the lot entries (LOTES) on the connection it is given
// (not owned), in whatever transaction it holds; it never starts or ends
// one. What it answers belongs to the caller; nothing means nothing was
// found. Whether the table has the column ID is asked once, when the DAO is
// made ("Erro ao instanciar TLotesDaoImpl." + carriage return + the cause
// when that fails).
//
// Lists meant for choosing lots come in consumption order: the lot that
// expires first, then by lot code.
class TLotesDaoImpl : public db::TDaoModelo<TLotes> {
public:
    explicit TLotesDaoImpl(TCustomConnection* Conexao);

    bool TemId() const { return temId_; }

    // The entries that meet the caller's condition (its WHERE included), in
    // consumption order; every entry for an empty condition.
    std::unique_ptr<TColLotes> RetornarLista(const TCondicaoSQL& Filtro = {});
    // The entry with that whole key; an empty NumDocOrig also finds an entry
    // stored without one. Its ID is not read (0).
    std::unique_ptr<TLotes> RetornaLote(const QString& CodEmpresa, const QString& TipoMov, const QString& CodFornec,
                                        const QString& Documento, const QString& CodProd, const QString& CodLote,
                                        const QString& NumDocOrig);
    // The first entry that meets the condition (which may end with its own
    // ORDER BY); its ID is not read (0).
    std::unique_ptr<TLotes> RetornaLotePorFiltro(const TCondicaoSQL& Filtro);
    // The entry a document brought of that lot ("Erro ao obter lote." +
    // carriage return + the cause on failure).
    std::unique_ptr<TLotes> RetornaLoteDocumento(const QString& CodEmpresa, const QString& TipoMov,
                                                 const QString& Documento, const QString& CodProd,
                                                 const QString& CodLote);
    // The first entry of the branch, product and lot (same failure text).
    std::unique_ptr<TLotes> RetornaLoteProduto(const QString& CodEmpresa, const QString& CodProd,
                                               const QString& CodLote);
    // The product's lots in the branch: one element per lot code and pair of
    // dates, with the sums of Quantidade, Qtdebaixada and QtdeReservada over
    // its entries, in consumption order; lots with nothing left too. Failures
    // read "Erro ao retornar coleção de lotes." + carriage return + the cause.
    std::unique_ptr<TColLotes> RetornaLotesDisponiveis(const QString& CodProd, const QString& CodEmpresa);
    // The same grouping for one lot code, and for those dates when they are
    // not the zero date; the first group.
    std::unique_ptr<TLotes> RetornaLoteAgrupado(const QString& CodEmpresa, const QString& CodProd,
                                                const QString& CodLote, const QDateTime& DtFabricacao,
                                                const QDateTime& DtValidade);
    // The same grouping, narrowed to one lot code (when not empty) and to
    // those dates (when not the zero date); SomenteLivres reads only the
    // entries with something neither written off nor reserved.
    std::unique_ptr<TColLotes> RetornaLotesAgrupados(const QString& CodEmpresa, const QString& CodProd,
                                                     const QString& CodLote, const QDateTime& DtFabricacao,
                                                     const QDateTime& DtValidade, bool SomenteLivres);
    // Σ QUANTIDADE − Σ QTDEBAIXADA of the lot (reservations not deducted);
    // 0 for a lot without entries.
    double RetornaSaldoLote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote);
    // The names of the suppliers (FORNECE.NOME) of the product's lot entries,
    // by trimmed supplier code, in one read.
    QHash<QString, QString> RetornaNomesFornecedores(const QString& CodProd);
    // The lot's entries with something written off, when the document has a
    // lot movement of that lot: only Codlote, the dates and (when the table
    // has it) ID are filled.
    std::unique_ptr<TColLotes> RetornaLotesBaixadosDocumento(const QString& TipoMov, const QString& Documento,
                                                             const QString& CodLote, const QString& CodEmpresa,
                                                             const QString& CodProd);
    // --- What of a lot can still go back to its supplier ------------------

    // The entries of lots that entry invoices brought (LOTES.DOCUMENTO the
    // invoice number) and that the invoice items' lot lines (NFENTRILOTES)
    // name, narrowed by the caller's condition (WHERE written or not), one
    // element per branch, kind, product and lot code by lot code: Quantidade
    // and Qtdebaixada summed over the entries, QtdeNFEntrada over the lot
    // lines. nullptr when none.
    std::unique_ptr<TColLotes> RetornaLotesNFEntrada(const TCondicaoSQL& Filtro);
    // What sale returns issued from DataEmissao on brought back of a lot:
    // the entries (kind "01") the return's lot movements (kind "06") made,
    // for invoices not cancelled whose operation is a sale return, narrowed
    // by the caller's condition (text starting with AND; LOTES names the
    // entries), grouped by branch, kind, product and lot code. The first
    // group by lot code, when it has something left (Quantidade above
    // Qtdebaixada); nullptr otherwise.
    std::unique_ptr<TLotes> RetornaLoteDevolvido(const TCondicaoSQL& Filtro, const QDateTime& DataEmissao);
    // Adds to the quantity of an invoice line being offered (QuantidadeItem,
    // up to Quantidade) what the returned lot of Filtro still has. The
    // balances per product and lot live in DataSet (fields codprod, codlote,
    // QtdDevolvida, QtdBaixada, Saldo), which the caller keeps for the whole
    // selection, so one returned lot is shared out first come first served.
    void DistribuirLoteDevolvido(TClientDataSet& DataSet, double& QuantidadeItem, const QDateTime& DataEmissao,
                                 double Quantidade, const TCondicaoSQL& Filtro);
    // What of an entry invoice's lot line can still go back: QtdLote and
    // QtdBaixada are the lot's entered and written-off totals, QtdLoteNF the
    // line's quantity (as RetornaLotesNFEntrada gives them). Unless the lot
    // is the line's alone, the running balance of the lot is kept in DataSet
    // (fields codprod, codlote, QtdLote, QtdBaixada, QTDLOTENF,
    // SaldoQtdBaixada).
    double CalcularSaldoLoteNF(TClientDataSet& DataSet, const QString& CodProd, double QtdLote, double QtdBaixada,
                               double QtdLoteNF, const QString& CodLote);

    // Inserts the entry; where the table has ID, the identifier the database
    // gives is written back into Lote. Failures read "Ocorreu um erro ao
    // tentar inserir os dados da TLotesDaoImpl." + carriage return +
    // "Motivo: " + the cause.
    bool Inserir(TLotes& Lote);
    // Each row in order; false at the first one not written.
    bool InserirLista(TColLotes& Lista);
    // Deletes the entries a document brought into the branch; whether some
    // went. Failures pass unchanged.
    bool ExcluirDocumento(const QString& CodEmpresa, const QString& Documento);
    // Σ QUANTIDADE − Σ QTDEBAIXADA of every lot of the product in the
    // branch; 0 without entries.
    double RetornaSaldoProduto(const QString& CodEmpresa, const QString& CodProd);
    // How many entries the lot has in the branch and what of them is free
    // (neither written off nor reserved); the statement is prepared once
    // for the DAO's life.
    void RetornaLivreLote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote, int& Entradas,
                          double& Livre);
    // Locks the lot's entries until the caller's transaction ends: a second
    // station locking the same lot waits here, and then fails.
    void TravarLote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote);
    // What the lot's entries hold less what was written off (and, with
    // DescontaReservas, less what is reserved); 0 for none.
    double SomaLote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote, bool DescontaReservas);

    // The manufacturing and expiry dates of the product's batch in the
    // branch (its first row in code and date order), a NULL as an invalid
    // date; false without the batch.
    bool RetornaDatasLote(const QString& CodProd, const QString& CodEmpresa, const QString& CodLote,
                          QDateTime& Fabricacao, QDateTime& Validade);

    // Whether the branch's document has entry lots (movement '01') of the
    // product, as the issuing form's printout asks.
    bool ExisteLoteDoDocumento(const QString& CodEmpresa, const QString& Documento, const QString& CodProd);

    // Used by the entry form's entry lots (TServicosDocumentoDigEmNf).
    // Whether the lot of that whole key (NumDocOrig aside) has an entry.
    bool ExisteLote(const QString& CodEmpresa, const QString& TipoMov, const QString& CodFornec,
                    const QString& Documento, const QString& CodProd, const QString& CodLote);
    // Adds Quantidade to the entry lot (kind "01") of that key.
    void SomaQuantidadeLoteEntrada(const QString& CodEmpresa, const QString& CodFornec, const QString& Documento,
                                   const QString& CodProd, const QString& CodLote, double Quantidade);
    // A new entry lot (kind "01") of that key, nothing written off, whose
    // original document is Documento.
    void InsereLoteEntrada(const QString& CodEmpresa, const QString& CodFornec, const QString& Documento,
                           const QString& CodProd, const QString& CodLote, const QDateTime& DtFabricacao,
                           const QDateTime& DtValidade, const QDateTime& DtEntrada, double Quantidade,
                           double Preco);

    // The entry form's item save (invoicing/entryform/itementry).
    // What the lot's entries (kinds below "50") hold free (neither written
    // off nor reserved) and reserved; 0 for none.
    std::pair<double, double> LivreEReservadoDoLote(const QString& CodEmpresa, const QString& CodProd,
                                                    const QString& CodLote);

    // --- the entry form's imports (importacao_*_dig_em_nf) -----------------
    // CODFORNEC, DT_VALIDADE and DT_FABRICACAO of the first row of the
    // branch's lot of the product, by column name; empty without one.
    QVariantHash FornecedorEDatasDoLote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote);

private:
    std::unique_ptr<TLotes> primeiro(const QString& Texto, const TCondicaoSQL& Valores, db::ColunaAusente Ausente);
    std::unique_ptr<TColLotes> lista(const QString& Texto, const TCondicaoSQL& Valores, db::ColunaAusente Ausente);

    bool temId_ = false;

public:
    // The invoice entry form's returns (entryform/specialdocs).
    // The manufacture and expiry dates (as read, NULL kept) of the first
    // stock row of the lot; with SaldoMinimo, only of a row whose balance
    // (quantity less written off) reaches it. False without one.
    bool DatasDoLoteEmEstoque(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote,
                              const std::optional<double>& SaldoMinimo, QVariant& Fabricacao, QVariant& Validade);

    // The invoice entry form's item rules (invoicing/entryform/items).
    // How many entries the product has in every branch and what of them is
    // not written off (0 without entries).
    std::pair<int, double> EntradasESaldoDoProduto(const QString& CodProd);
    // The product's lots of the branch with something not written off, by
    // lot and dates: the dates as stored and the quantity left; by expiry
    // date and lot.
    struct TLoteLivre {
        QString CodLote;
        QVariant Fabricacao;
        QVariant Validade;
        double Livre = 0;
    };
    QList<TLoteLivre> LotesLivresDoProduto(const QString& CodEmpresa, const QString& CodProd);
    // The entries of the lot of the product in the branch, in the server's
    // order: their dates, quantity and what was written off.
    struct TEntradaLote {
        QDateTime Fabricacao;
        QDateTime Validade;
        double Quantidade = 0;
        double QtdeBaixada = 0;
    };
    QList<TEntradaLote> EntradasDoLote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote);

    // Removes the supplier's lots of the product that a document created:
    // those whose DOCUMENTO contains it, in any letter case.
    void ExcluiLotesDoFornecedor(const QString& CodEmpresa, const QString& CodFornec, const QString& CodProd,
                                 const QString& Documento);
};
