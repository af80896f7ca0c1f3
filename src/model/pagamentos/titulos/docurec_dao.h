#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/titulos/docurec.h"

#include <QStringList>
#include <memory>

class ITrocaFinanceira;
struct TLinhaTrocaFinanceira;
class TCartconDao;
class TClienteDao;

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
    // Marks as returns ("09") the movements of the sale's documents whose
    // value is 0.
    void MarcarDevolucaoMovirec(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);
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
};
