#pragma once

#include <QDateTime>

#include "core/db/dao_tabela.h"
#include "model/pagamentos/titulos/docurec.h"
#include <QList>
#include <QDate>

#include <QList>

#include <QDateTime>
#include <QList>
#include <QPair>

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include <optional>

class ITrocaFinanceira;
struct TLinhaTrocaFinanceira;
class TCartconDao;
class TClienteDao;
class TSQLQuery;

// The receivables an NF-e's charge group lists: each document's number, due
// and issue dates and value, and what the origin key still receives
// (the value of its last document read).
struct TRecebiveisNFe {
    struct Parcela {
        QString CodDocto;
        QDate Vencimento, Emissao;
        double Valor = 0;
    };
    QList<Parcela> Parcelas;
    double ValorReceber = 0;
};

// The receivable documents (DOCUREC) on the connection given (not owned),
// in the caller's transaction: nothing here starts, commits or rolls back
// one. Reads give documents and lists the caller owns, nullptr when no row
// matches, each document with its customer and its card administrator or
// covenant and no pending change. Writes raise "Ocorreu um erro ao tentar
// atualizar (apagar) os dados da TDocurecDao." + carriage return +
// "Motivo: " + the cause; read errors reach the caller unchanged.
class TDocurecDao : public db::TDaoModelo<TDocurec> {
public:
    explicit TDocurecDao(TCustomConnection* Conexao);
    ~TDocurecDao() override;

    // Every document of "SELECT * FROM DOCUREC" followed by the caller's
    // clauses (WHERE and ORDER BY, values bound), without two of one key.
    std::unique_ptr<TColDocurec> RetornarLista(const TCondicaoSQL& Filtro = {});
    // The document of that key.
    std::unique_ptr<TDocurec> Retornar(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                                       const QString& CodDocto);
    // The first document where the condition holds; a condition that
    // begins with WHERE goes as it is, any other gets WHERE in front.
    std::unique_ptr<TDocurec> RetornarPrimeiro(const TCondicaoSQL& Filtro = {});
    // The documents of one sale (its origin key) in the branch.
    std::unique_ptr<TColDocurec> RetornarPorDocOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
    // As RetornarPorDocOrigem; nullptr without asking when the branch or
    // the origin is blank.
    std::unique_ptr<TColDocurec> RetornarDocumentosOrigem(const QString& CodEmpresa, const QString& NumDocOrig);

    // Writes the columns the document changed, finding the row by the key
    // it holds now; false (nothing sent) when it changed none. The change
    // list stays as it is.
    bool Atualizar(const TDocurec& Docurec);
    // Atualizar for each document in order; false at the first that
    // changed nothing, the rest left unwritten.
    bool AtualizarLista(const TColDocurec& ColDocurec);
    bool Excluir(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                 const QString& CodDocto);

    // True when no document of the sale is settled in full or in part, nor
    // any "FT" document of the invoice its documents were grouped into.
    bool DocumentosSemLiquidacao(const QString& NumDocOrig, const QString& CodEmpresa, const QString& CodCliente);
    // The invoice number the sale's documents were grouped into; empty when
    // none.
    QString RetornaFatura(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);

    // Raises "Já existe um contas a receber cadastrado para o documento "
    // + carriage return + the quoted type " - " number + " para a empresa "
    // + the quoted branch + "." when a document of that key exists. The
    // number is compared exactly, for grouped invoices ("FT") too: an
    // invoice whose number merely contains it is another document. Asked on
    // the DAO's connection, so that it sees the rows its own transaction
    // wrote.
    void ValidarDocumentoInexistente(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                                     const QString& CodDocto);

    // The financial effects of an exchange, in one transaction (the
    // connection's running one, left to its owner, or one of its own), so
    // that a failure leaves none of them. Each line either reduces the open
    // receivables of the sale it came from in proportion to their values
    // (SP_ABATER_DOCUREC_PROPORCIONAL), first noting the sale in
    // Abatimentos when part of it is settled or with the bank, or, when the
    // sale has no receivables, pays the line back in cash: a "D" cash
    // movement on the exchanges' payback account and, with the user's cash
    // session open, a "D" withdrawal. False when TrocaCab is nullptr. A
    // failure is raised with carriage return + its class name added, twice
    // for a failure of the reduction itself.
    bool AbaterTroca(const ITrocaFinanceira* TrocaCab);
    // Gives back to the receivables of each line of the exchange the values
    // they had before their reductions; false when the exchange has no
    // lines. In one transaction as AbaterTroca. Raises "Erro ao atualizar
    // abatimento: " + the cause.
    bool EstornarAbatimentoTroca(const QString& IdTroca);
    // Appends to Abatimentos NumDocOrig/CodEmpresa/CodCliente/
    // TipoDoctoOrigem/Valor/open total when some document of the sale is
    // settled, or has a bank slip number and was not sent in a remittance;
    // the open total is the sale's value less what was paid.
    void RegistrarSaldoAbatimento(const QString& NumDocOrig, const QString& CodEmpresa, const QString& CodCliente,
                                  const QString& TipoDoctoOrigem, const QString& Valor);
    // TIPOPEDIDO + SERIE + NUMNF of the first invoice of the order issued
    // on the day, branch and (unless MesmoCliente is false) customer of one
    // of its receivables; NumDocOrig is left as it is when there is none.
    void RetornaNumDocOrigNota(const QString& CodPedido, QString& NumDocOrig, bool MesmoCliente = true);
    // The sales noted by the last AbaterTroca.
    const QStringList& Abatimentos() const { return abatimentos_; }

    // The key texts of a document: the trimmed branch, customer code and
    // type followed, for Tipo "F" (and any other than "P"), by the trimmed
    // number, for "P" by the trimmed number up to and including its first
    // "-" (nothing when it has none).
    static void MontarChave(const TDocurec& Docurec, const QString& Tipo, QString& Chave);
    // The current row of a query over DOCUREC as a new document.
    std::unique_ptr<TDocurec> CriarDocurec(TSQLQuery& Query);
    // The situation, without trailing blanks, of a receivable of the
    // customer's document that is settled ("2") or partly settled ("3");
    // none when there is none.
    std::optional<QString> SituacaoLiquidada(const QString& CodEmpresa, const QString& CodCliente,
                                             const QString& NumDocOrig);
    // How many receivables of the branch's document are settled ("2") or
    // partly settled ("3").
    int ContaLiquidadosDoDocumento(const QString& CodEmpresa, const QString& NumDocOrig);
    // How many of the customer's trade-bill receivables (kind "FT") of the
    // bill are settled or partly settled.
    int ContaLiquidadosDaFatura(const QString& CodEmpresa, const QString& CodCliente, const QString& Fatura);
    // The bill (DOCURECFATURA) that grouped the customer's document's
    // receivables in the branch, as stored; a null text without one.
    QString FaturaDoDocumento(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);

    // What the issuing form reads and writes of the receivables.

    // Opens Query (text replaced) on the key, values and situation of the
    // customer's receivables of the origin document, by branch and number.
    void AbreDevolucaoDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumDocOrig,
                               const QString& CodCliente);
    // The returned value and the situation a sale return leaves on the
    // receivable of that key.
    void GravaDevolucao(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                        const QString& CodDocto, double ValorDevol, const QString& Situacao);

    // Sums over the origin document's receivables; 0 for none: the settled
    // ones (situation '2') less their discount, all of them, and what the
    // customer's ones are still open for (less discount and returns).
    double SomaLiquidadaDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
    double SomaDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
    double SomaEmAbertoDaOrigem(const QString& NumDocOrig, const QString& CodEmpresa, const QString& CodCliente);
    // How many of the customer's receivables of the branch are open
    // (situation 1, 3 or 5) and due before the day.
    int ContaVencidos(const QString& CodEmpresa, const QString& CodCliente, const QDateTime& Dia);
    // Opens Query (text replaced) on what each open receivable of the
    // customer still owes and its due date, in that column order.
    void AbreEmAbertoDoCliente(TSQLQuery& Query, const QString& CodCliente);

    // Opens Query (text replaced) on every column of the receivables the
    // slips and the printed invoice read, by due date: the customer's ones
    // of the origin document (for the slips, and for the invoice's bills),
    // the quote's ones kept apart for the slips ('OR' and 'RL' of a code
    // LIKE CodDocto, bank '9999' and wallet '999'), and all the origin
    // document's ones of the branch.
    void AbreParaBoletos(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                         const QString& NumDocOrig);
    void AbreParaImpressao(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                           const QString& NumDocOrig);
    void AbreBoletosDoOrcamento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                                const QString& CodDocto);
    void AbreBoletosDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumDocOrig);
    // Type and code of the customer's receivables of the origin document, by
    // due date and code.
    QList<QPair<QString, QString>> DuplicatasDaOrigem(const QString& CodEmpresa, const QString& CodCliente,
                                                      const QString& NumDocOrig);
    // What the slip step writes on the customer's receivables of the origin
    // document: the slip's surcharge, then the bank account and wallet.
    void GravaAcrescimoBoleto(double Acrescimo, const QString& CodEmpresa, const QString& CodCliente,
                              const QString& NumDocOrig);
    void GravaContaBoleto(const QString& Agencia, const QString& Conta, const QString& CodBanco, const QString& CodCart,
                          const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);
    // The bank, wallet and (when given) our number of one slip's receivable.
    void GravaBancoBoleto(const QString& CodBanco, const QString& CodCart, const QString& NossoNumero,
                          const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                          const QString& CodDocto);

    // How many of the customer's documents of that type the entry number
    // holds.
    int ContaDocumentosDoLancamento(const QString& CodEmpresa, const QString& TipoDocto, const QString& NumOrd,
                                    const QString& CodCliente);
    // Opens Query (text replaced) on the key, situation, due and issue dates
    // of the branch's documents of the origin document.
    void AbreDocumentosDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumDocOrig);
    // The receivables "AV" of branch "00" of the customer numbered by the
    // order (the first 8 characters of CODDOCTO) that a bank holds (CODBANCO
    // '9999') become "NF" of the invoice number (the rest of the code kept).
    void RenumeraPluNaCarteira(const QString& CodCliente, const QString& CodPedido, const QString& NumNf);

    // Opens Query (text replaced) on the customer, type and code of the
    // branch's documents of the origin document, in that order.
    void AbreChavesDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumDocOrig);

    // --- the several-orders billing ----------------------------------------
    // The documents of an origin in the branch by due date: type, number
    // and customer.
    struct TDocumentoOrigem {
        QString TipoDocto;
        QString CodDocto;
        QString CodCliente;
    };
    std::vector<TDocumentoOrigem> DocumentosPorVencimento(const QString& CodEmpresa, const QString& NumDocOrig);
    // How many documents the origin has in the branch.
    int ContaDocumentosOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
    // What is left to receive of the customer's documents of an origin. The
    // statement is kept while the DAO lives.
    double SaldoOrigem(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);
    // How many documents of the origin are settled in whole or in part
    // (SITUACAO "2", "3"). The statement is kept while the DAO lives.
    int ContaLiquidadosOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
    // How many "FT" documents of the customer whose number begins with the
    // invoice are settled in whole or in part. The statement is kept while
    // the DAO lives.
    int ContaLiquidadosFatura(const QString& CodEmpresa, const QString& CodCliente, const QString& Fatura);
    // The documents of an origin with their key: branch, origin, customer,
    // type and number. The statement is kept while the DAO lives.
    struct TDocumentoReceber {
        QString CodEmpresa;
        QString NumDocOrig;
        QString CodCliente;
        QString TipoDocto;
        QString CodDocto;
    };
    std::vector<TDocumentoReceber> DocumentosOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
    // Customer, type and number of each document of an origin.
    std::vector<TDocumentoReceber> ChavesDocumentosOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
    // Deletes the document of that key.
    void ExcluiDocumento(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                         const QString& CodDocto);
    // The documents of an origin (of any branch's session: the branch is
    // given) as a form lists its installments: customer, number, due date
    // (null when none), value and discount.
    struct TParcelaDocumento {
        QString CodCliente;
        QString CodDocto;
        std::optional<QDate> Vencimento;
        double ValorDocto = 0;
        double ValorDesc = 0;
    };
    std::vector<TParcelaDocumento> ParcelasOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
    // How many documents of the origin in the branch are settled in whole
    // or in part (SITUACAO "2", "3").
    int ContaBaixadosOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
    // The invoice (DOCURECFATURA) the customer's documents of the origin
    // were gathered into; empty when none.
    QString FaturaDaOrigem(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);
    // How many "FT" documents of the customer whose number begins with the
    // invoice are settled in whole or in part.
    int ContaBaixadosFatura(const QString& CodEmpresa, const QString& CodCliente, const QString& Fatura);
    // The partial update of the document's changed columns, found by the
    // key the document holds now; empty when nothing changed.
    static void MontarSQLAtualizacao(const TDocurec& Docurec, QString& Sql);
    // Writes the bank, agency, account, portfolio and bank number of the
    // customer's document; failures pass unchanged.
    void AtualizaDadosBancarios(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                                const QString& CodCliente, const QString& CodBanco, const QString& CodCart,
                                const QString& Agencia, const QString& Conta, const QString& NossoNumero);

    // The counter order's at-sight receivables ("AV") of the origin
    // document: branch, customer, type and number of each, by number.
    QList<QStringList> DocumentosAVista(const QString& CodEmpresa, const QString& NumDocOrig);
    // Deletes them, prepared once for the DAO's life.
    void ExcluiAVistaDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig);

    // Opens Query on the installments of the branch's origin document:
    // number, due date, value and discount.
    void AbreParcelasDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumDocOrig);

    // The receivables of the customer's origin key due after the date (or
    // on it, with Inclusivo), by due date: less what was returned of them;
    // with OrdemServico those of the service orders whose numbers start with
    // the key, at their full value.
    TRecebiveisNFe RetornaRecebiveisNFe(const QString& CodEmpresa, const QString& Chave, const QString& CodCliente,
                                        const QDate& Emissao, bool Inclusivo, bool OrdemServico);

    // The NFS-e engine's move of a duplicate's receivable ("DP") to the
    // invoice issued for it.
    void PassaDuplicataParaNota(const QString& CodEmpresa, const QString& CodCliente, const QString& Duplicata,
                                const QString& NumNF, const QString& Origem, const QDateTime& Emissao, double Valor);

    // A receivable written by the generation of a payment term's
    // receivables, each column as the generation fills it.
    struct TLinhaCondicao {
        QString CodEmpresa, CodCliente, TipoDocto, CodDocto;
        QDateTime Dt_Venda, Dt_Emissao, Dt_Vencimento;
        QString CodMoeda;
        double ValorVenda = 0, ValorDocto = 0, ValorDesc = 0, ValorPago = 0;
        QString NossoNumero, Numord, NumDocOrig, CodBanco, CodVendedor, CodCart, ContaCxa, Situacao, Observacao,
            CodOper, TipoVinculo, CodVinculo, CodPlanoVinculo, CodFormaVinculo;
        double TaxaRetencao = 0;
        int CodProj = 0;
        QString CodAutorizacao, DoctoAutorizacao;
    };
    // Inserts it (no return, no commission, no slip printed, generated by
    // the system, order 1); failures pass unchanged.
    void InserirDaCondicao(const TLinhaCondicao& Linha);

    // Used by the entry form's header (TCabecalhoDigEmNf and its parts).
    // What the customer owes in the branch's receivables (situations 1, 3
    // and 5) due before Data; 0 without any.
    double TotalDebitoVencido(const QString& CodEmpresa, const QString& CodCliente, const QDateTime& Data);

private:
    std::unique_ptr<TDocurec> criar(const db::TLeitorModelo& Leitor, TSQLQuery& Query);
    std::unique_ptr<TColDocurec> lista(TSQLQuery& Query);
    std::unique_ptr<TDocurec> primeiro(TSQLQuery& Query);

    QString numDocOrigTroca(const QString& Tipo, const QString& Codigo, const QString& CodEmpresa,
                            const QString& CodCliente, bool MesmoClienteNaNota);
    void abaterLinha(const QString& CodEmpresaTroca, const TLinhaTrocaFinanceira& Linha);

    QStringList abatimentos_;
    std::unique_ptr<TClienteDao> clientes_;
    std::unique_ptr<TCartconDao> convenios_;

public:
    // --- the billing cancellation ------------------------------------------
    // The customer's receivables of that type whose number begins with
    // the quote's code go back to the portfolio: bank "9999", portfolio
    // "999". Failures pass unchanged.
    void DevolveOrcamentoACarteira(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                                   const QString& CodOrc);

    // The sales of the exchange whose receivables could not take its
    // deduction, as AbaterTroca would note them in Abatimentos, read
    // without writing anything.
    QStringList SaldosAbatimentoTroca(const ITrocaFinanceira* TrocaCab);
};
