#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/entregas/entregai.h"

#include <memory>

// The delivery items (ENTREGAI) on the connection given (not owned), in
// whatever transaction the caller holds on it. Readers answer nothing (not
// an empty list) when no row matches and pass database failures unchanged.
// Writes answer true or raise "Ocorreu um erro ao tentar <inserir|atualizar|
// apagar> os dados da TEntregaiDAO.\rMotivo: " + the cause, keeping a
// database failure's codes.
class TEntregaiDAO : public db::TDaoModelo<TEntregai> {
public:
    explicit TEntregaiDAO(TCustomConnection* Conexao);

    // Every item where the condition holds (none: every item).
    std::unique_ptr<TColEntregai> RetornarLista(const TCondicaoSQL& Filtro = {});
    std::unique_ptr<TEntregai> Retornar(int IdEntregai, const QString& CodEmpresa);
    // Every column; an item in status "02" (loading) is always stored as a
    // delivery, letter "E", whatever letter it holds.
    bool Inserir(const TEntregai& Item);
    // Inserir for each item, in the list's order.
    bool InserirLista(const TColEntregai& Lista);
    // Every column but the key, the item's own letter included.
    bool Atualizar(const TEntregai& Item);
    bool Excluir(int IdEntregai, const QString& CodEmpresa);
    // Excluir for each item of the list (its id and branch), in order.
    bool ExcluirLista(const TColEntregai& Lista);
    // The items of one header, narrowed by the condition (its text begins
    // with "AND"), ordered by product and expected delivery day.
    std::unique_ptr<TColEntregai> RetornarItensEntrega(int IdEntregac, const QString& CodEmpresa,
                                                       const TCondicaoSQL& Filtro = {});
    // Whether the delivery of that document holds that order item of that
    // product in transport ("03" or "04"). False without asking when a key is
    // blank. Any failure is raised as its text + "\r" + its class name.
    bool ItemEmTransporte(const QString& CodEmpresa, const QString& Tipo, const QString& Documento,
                          const QString& CodProd, int IdItem);

    // Whether an item of the exchange in the branch came back (status "14").
    bool ExisteItemTrocaDevolvido(const QString& IdTroca, const QString& CodEmpresa);

    // The writes and reads of the delivery routines (funcoes_entregas);
    // failures pass unchanged.

    // The condition on ENTREGAI (alias I) of an item under way: a status
    // that is not empty and not one of ForaDoAndamento.
    static QString CondicaoEmAndamento();
    // Gives Status (from Data and Hora) to the header's items without a
    // status whose delivery letter is Tipo, or, with Tipo empty, whose
    // letter is none of ComStatusProprio.
    void DaPrimeiroStatus(int IdEntregac, const QString& CodEmpresa, const QString& Tipo,
                          const QStringList& ComStatusProprio, const QString& Status, const QDateTime& Data,
                          const QString& Hora);
    // The header's items to be picked up at the branch CodEmpresa itself
    // (letter OutraFilial) become counter pickups (letter Retirada, status
    // Status).
    void MarcaRetiradaNaFilial(int IdEntregac, const QString& CodEmpresa, const QString& Retirada,
                               const QString& Status, const QString& OutraFilial);
    // How many of the header's items are under way.
    int ContaEmAndamento(int IdEntregac, const QString& CodEmpresa);
    // Takes the statuses and the delivery day off every item of the header.
    void LimpaStatus(int IdEntregac, const QString& CodEmpresa);
    // Takes the invoice number off the branch's items that carry it.
    void LimpaNota(const QString& NumNf, const QString& CodEmpresa);
    // Whether an item of the branch that carries the invoice number is
    // under way.
    bool ExisteEmAndamentoNaNota(const QString& CodEmpresa, const QString& NumNf);
    // The next item id of the generator GEN_ID_ENTREGA_I.
    int ProximoId();

};
