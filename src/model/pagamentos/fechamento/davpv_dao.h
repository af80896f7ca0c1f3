#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/pagamentos/fechamento/davpv.h"

#include <functional>
#include <memory>

class TSQLQuery;

namespace pagamentos {

class TCadastrosDavpv;

// What the DAOs of the DAV payment rows share. They run on the caller's
// connection (not owned) and in whatever transaction it holds, and never
// start, commit or roll one back: a sale's save writes every kind in one
// transaction of its own. Writers answer whether a row was affected and
// raise "Ocorreu um erro ao tentar <inserir|atualizar|apagar> os dados da
// <DAO>.\rMotivo: " + the cause, keeping a database failure's codes;
// readers give nullptr when nothing comes back and let failures through.
// List readers take a condition (none: every row of the table).
template <class M>
class TDavpvDao : public db::TDaoModelo<M> {
protected:
    TDavpvDao(TCustomConnection* Conexao, const char* Tabela, QStringList Chave, const char* NomeDao);

    // The DAV's row of a one-row kind, or nullptr.
    std::unique_ptr<M> retornarDoDav(const QString& CodEmpresa, const QString& Id_davpv);
    // The rows of the condition in that order, or nullptr.
    template <class L>
    std::unique_ptr<L> retornarLista(const TCondicaoSQL& Where, const QString& Ordem = {})
    {
        auto lista = std::make_unique<L>();
        if (this->Acrescentar(*lista, Where, Ordem) == 0)
            return nullptr;
        return lista;
    }
    // One INSERT of every column of the row; Ajuste may change a bound
    // value before the statement runs.
    bool inserir(const M& Linha, const std::function<void(TSQLQuery&)>& Ajuste = {});
    // One UPDATE of every column but the key, by the row's key.
    bool atualizar(const M& Linha);
    // One DELETE of every row of the DAV.
    bool excluirDoDav(const QString& CodEmpresa, const QString& Id_davpv);

    const char* nomeDao_;
};

}  // namespace pagamentos

// The cheques of a DAV (DAVPV_CHEQUE). Each row read comes with its bank,
// agency and customer from their registers (an object holding only the
// code when the register lacks it); a cheque without a customer takes the
// DAV's own customer, with the cheque's taxpayer number. The holder's name
// is written with at most 45 characters.
class TDavpv_chequeDaoImpl : public pagamentos::TDavpvDao<TDavpv_cheque> {
public:
    explicit TDavpv_chequeDaoImpl(TCustomConnection* Conexao);
    ~TDavpv_chequeDaoImpl() override;

    // The cheques of the condition. The condition also picks the DAV's own
    // customer out of PEDIDOC, so it names only columns both tables have
    // (CODEMPRESA, ID_DAVPV); with no condition, a cheque without a
    // customer keeps none.
    std::unique_ptr<TColDavpv_cheque> RetornarLista(const TCondicaoSQL& Where);
    bool Inserir(const TDavpv_cheque& Linha);
    // Inserir for each row in order; false at the first row that gives
    // false; true for an empty list.
    bool InserirLista(const TColDavpv_cheque& Lista);
    // Deletes every cheque of the row's DAV (its branch and DAV id).
    bool Excluir(const TDavpv_cheque& Linha);

private:
    std::unique_ptr<pagamentos::TCadastrosDavpv> cadastros_;
};

// The cash amount of a DAV (DAVPV_DINHEIRO).
class TDavpv_dinheiroDaoImpl : public pagamentos::TDavpvDao<TDavpv_dinheiro> {
public:
    explicit TDavpv_dinheiroDaoImpl(TCustomConnection* Conexao);

    std::unique_ptr<TDavpv_dinheiro> Retornar(const QString& CodEmpresa, const QString& Id_davpv);
    // Writes the DAV's amount, replacing the one it had (a failure says
    // "inserir").
    bool Gravar(const TDavpv_dinheiro& Linha);
    bool Excluir(const QString& CodEmpresa, const QString& Id_davpv);
};

// The vouchers of a DAV (DAVPV_TICKET).
class TDavpv_ticketDaoImpl : public pagamentos::TDavpvDao<TDavpv_ticket> {
public:
    explicit TDavpv_ticketDaoImpl(TCustomConnection* Conexao);

    std::unique_ptr<TDavpv_ticket> Retornar(const QString& CodEmpresa, const QString& Id_davpv);
    bool Inserir(const TDavpv_ticket& Linha);
    bool Excluir(const QString& CodEmpresa, const QString& Id_davpv);
};

// The receivable by payment term of a DAV (DAVPV_RECEBER).
class TDavpv_receberDaoImpl : public pagamentos::TDavpvDao<TDavpv_receber> {
public:
    explicit TDavpv_receberDaoImpl(TCustomConnection* Conexao);

    std::unique_ptr<TDavpv_receber> Retornar(const QString& CodEmpresa, const QString& Id_davpv);
    bool Inserir(const TDavpv_receber& Linha);
    bool Excluir(const QString& CodEmpresa, const QString& Id_davpv);
};

// The installments of a DAV's hand-made schedule (DAVPV_RECEBERMANUALPARC).
class TDavpv_recebermanualparcDaoImpl : public pagamentos::TDavpvDao<TDavpv_recebermanualparc> {
public:
    explicit TDavpv_recebermanualparcDaoImpl(TCustomConnection* Conexao);

    // The installments of the condition by ascending number.
    std::unique_ptr<TColDavpv_recebermanualparc> RetornarLista(const TCondicaoSQL& Where);
    bool Inserir(const TDavpv_recebermanualparc& Linha);
    bool InserirLista(const TColDavpv_recebermanualparc& Lista);
    bool Excluir(const QString& CodEmpresa, const QString& Id_davpv);
};

// The header of a DAV's hand-made schedule (DAVPV_RECEBERMANUALCAB). The
// reader brings the installments too; the writers touch the header only.
class TDavpv_recebermanualcabDaoImpl : public pagamentos::TDavpvDao<TDavpv_recebermanualcab> {
public:
    explicit TDavpv_recebermanualcabDaoImpl(TCustomConnection* Conexao);
    ~TDavpv_recebermanualcabDaoImpl() override;

    // The header with its installments (an empty list when it has none).
    std::unique_ptr<TDavpv_recebermanualcab> Retornar(const QString& CodEmpresa, const QString& Id_davpv);
    bool Inserir(const TDavpv_recebermanualcab& Linha);
    bool Excluir(const QString& CodEmpresa, const QString& Id_davpv);

private:
    std::unique_ptr<TDavpv_recebermanualparcDaoImpl> parcelas_;
};

// The bank deposit of a DAV (DAVPV_DEPOSITO), with its bank and agency
// from their registers as for cheques.
class TDavpv_depositoDaoImpl : public pagamentos::TDavpvDao<TDavpv_deposito> {
public:
    explicit TDavpv_depositoDaoImpl(TCustomConnection* Conexao);
    ~TDavpv_depositoDaoImpl() override;

    std::unique_ptr<TDavpv_deposito> Retornar(const QString& CodEmpresa, const QString& Id_davpv);
    bool Inserir(const TDavpv_deposito& Linha);
    bool Atualizar(const TDavpv_deposito& Linha);
    bool Excluir(const QString& CodEmpresa, const QString& Id_davpv);

private:
    std::unique_ptr<pagamentos::TCadastrosDavpv> cadastros_;
};

// The financing of a DAV (DAVPV_FINANCIAMENTO). VLRTOTALPARCELAMENTO is
// always written as the row's computed total.
class TDavpv_financiamentoDaoImpl : public pagamentos::TDavpvDao<TDavpv_financiamento> {
public:
    explicit TDavpv_financiamentoDaoImpl(TCustomConnection* Conexao);

    std::unique_ptr<TDavpv_financiamento> Retornar(const QString& CodEmpresa, const QString& Id_davpv);
    bool Inserir(const TDavpv_financiamento& Linha);
    bool Atualizar(const TDavpv_financiamento& Linha);
    bool Excluir(const QString& CodEmpresa, const QString& Id_davpv);
};

// The covenant-card payments of a DAV (DAVPV_CONVENIO), each with its
// covenant from the card/covenant register.
class TDavpv_convenioDaoImpl : public pagamentos::TDavpvDao<TDavpv_convenio> {
public:
    explicit TDavpv_convenioDaoImpl(TCustomConnection* Conexao);
    ~TDavpv_convenioDaoImpl() override;

    std::unique_ptr<TColDavpv_convenio> RetornarLista(const TCondicaoSQL& Where);
    bool Inserir(const TDavpv_convenio& Linha);
    bool Excluir(const QString& CodEmpresa, const QString& Id_davpv);

private:
    std::unique_ptr<pagamentos::TCadastrosDavpv> cadastros_;
};

// The TEF card payments of a DAV (DAVPV_CARTAO), each with its card
// administrator from the card/covenant register.
class TDavpv_cartaoDaoImpl : public pagamentos::TDavpvDao<TDavpv_cartao> {
public:
    explicit TDavpv_cartaoDaoImpl(TCustomConnection* Conexao);
    ~TDavpv_cartaoDaoImpl() override;

    std::unique_ptr<TColDavpv_cartao> RetornarLista(const TCondicaoSQL& Where);
    bool Inserir(const TDavpv_cartao& Linha);
    bool Excluir(const QString& CodEmpresa, const QString& Id_davpv);

private:
    std::unique_ptr<pagamentos::TCadastrosDavpv> cadastros_;
};

// The customer credits a DAV uses (DAVPV_CREDITO). The update and the
// delete by key match seven of the eight key columns: the credit's origin
// branch is not among them.
class TDavpv_creditoDaoImpl : public pagamentos::TDavpvDao<TDavpv_credito> {
public:
    explicit TDavpv_creditoDaoImpl(TCustomConnection* Conexao);

    std::unique_ptr<TColDavpv_credito> RetornarLista(const TCondicaoSQL& Where);
    // The row of all eight key values, or nullptr.
    std::unique_ptr<TDavpv_credito> RetornarPorChave(const QString& CodEmpresa, const QString& Id_davpv,
                                                     const QString& Tipodocumento, const QString& Documento,
                                                     const QString& Tiporegistro, const QString& Tipodocumentobaixa,
                                                     const QString& Documentobaixa, const QString& CodEmpresaOrigem);
    // RetornarPorChave with the row's values; a failure is raised as "Erro
    // ao buscar crédito.\r" + the cause.
    std::unique_ptr<TDavpv_credito> Retornar(const TDavpv_credito& Linha);
    bool Inserir(const TDavpv_credito& Linha);
    // Writes the amount reserved to the rows of the row's seven key values.
    bool Atualizar(const TDavpv_credito& Linha);
    bool ExcluirPorChave(const QString& CodEmpresa, const QString& Id_davpv, const QString& Tipodocumento,
                         const QString& Documento, const QString& Tiporegistro, const QString& Tipodocumentobaixa,
                         const QString& Documentobaixa);
    // ExcluirPorChave with the row's values; a failure is raised as "Erro
    // ao deletar crédito.\r" + the cause.
    bool Excluir(const TDavpv_credito& Linha);
    // The amount the DAV's credit rows reserve; 0 when it has none.
    double TotalReservado(const QString& CodEmpresa, const QString& Id_davpv);
};
