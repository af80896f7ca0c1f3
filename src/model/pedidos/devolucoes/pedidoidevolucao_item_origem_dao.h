#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"

#include <QString>
#include <QVariant>
#include <memory>

// What the DAOs of returned-item rows (PEDIDOIDEVOLUCAO) and related-item
// links (PEDIDOIRELACIONADO) share: both tie an item of an order to an item
// of an origin document (TItemDocumentoOrigem), with the same columns.
namespace pedidos {

// Adds "Coluna = :Coluna" (the column of that table alias, when one is
// given) with its value to the condition, joined by AND.
void CondicaoIgual(TCondicaoSQL& Onde, const QString& Coluna, const QVariant& Valor, const QString& Alias = {});
// Adds a condition of text alone, joined by AND.
void CondicaoTexto(TCondicaoSQL& Onde, const QString& Texto);

// The rows (of the alias) tied to one origin item: branch, origin document
// and complement, product and grade; with a stock code, only its rows; the
// rows of an order that already wrote the lot off left out when a stock code
// is given or always (SempreSemMovimentoLote); with IdItemOrigem 0 or more,
// only that origin item.
void CondicaoDaOrigem(TCondicaoSQL& Onde, const QString& Alias, const QString& Codempresa,
                      const QString& DoctoOrigem, const QString& CompDoctoOrigem, const QString& Codprod,
                      const QString& Codgrade, const QString& CodEstoque, bool SempreSemMovimentoLote,
                      int IdItemOrigem);

// Leaves out the order under edit: with an item id below 0, every row of
// the order (when PedidoInformado); with 0 or more, the rows of that item
// id, of that order only when PedidoInformado.
void ExcluiPedidoEmEdicao(TCondicaoSQL& Onde, const QString& Alias, const QString& Tipopedido,
                          const QString& Codpedido, int IdItem, bool PedidoInformado);

// The condition of the values given, joined by AND: each text that is not
// empty and each number above 0 makes its column equal to it.
TCondicaoSQL CondicaoDosInformados(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                   const QString& Codprod, const QString& Codgrade, int Sequencia, int Id_item,
                                   const QString& CodEstoque, const QString& TipoEstoque, const QString& DoctoOrigem,
                                   const QString& CompDoctoOrigem, const QString& TipoDoctoOrigem,
                                   int Id_itemOrigem);

// The base of those DAOs: rows of model M read into a list L of shared rows
// (a TListaCompartilhadaDe<M>), written, and deleted where a condition holds,
// with the DAO's prefix on a failed write.
template <class M, class L>
class TDaoItemOrigem : public db::TDaoModelo<M> {
protected:
    TDaoItemOrigem(TCustomConnection* Conexao, const QString& Tabela, QStringList Chave, const char* NomeDao)
        : db::TDaoModelo<M>(Conexao, Tabela, std::move(Chave)), nomeDao_(NomeDao)
    {
    }

    // The rows of a query of the DAO's own, with the order item's sale unit
    // (UNIDADESAIDA) when asked; nullptr when there are none.
    std::unique_ptr<L> LerLista(TSQLQuery& Query, bool ComUnidade)
    {
        auto lista = std::make_unique<L>();
        this->Percorrer(Query, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
            std::shared_ptr<M> linha(l.template Novo<M>());
            if (ComUnidade)
                linha->SetUnidade(Query.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString());
            lista->Adicionar(std::move(linha));
            return true;
        });
        if (lista->Count() == 0)
            return nullptr;
        return lista;
    }
    // The rows (alias R) of one order item where Onde also holds, each with
    // the item's sale unit from PEDIDOI; nullptr when there are none.
    std::unique_ptr<L> LerDoItem(TCondicaoSQL Onde, const QString& Codempresa, const QString& Tipopedido,
                                 const QString& Codpedido, const QString& Codprod, const QString& Codgrade,
                                 int Sequencia, int Id_item)
    {
        const QString r = QStringLiteral("R");
        CondicaoIgual(Onde, QStringLiteral("CODEMPRESA"), Codempresa, r);
        CondicaoIgual(Onde, QStringLiteral("TIPOPEDIDO"), Tipopedido, r);
        CondicaoIgual(Onde, QStringLiteral("CODPEDIDO"), Codpedido, r);
        CondicaoIgual(Onde, QStringLiteral("CODPROD"), Codprod, r);
        CondicaoIgual(Onde, QStringLiteral("CODGRADE"), Codgrade, r);
        CondicaoIgual(Onde, QStringLiteral("SEQUENCIA"), Sequencia, r);
        CondicaoIgual(Onde, QStringLiteral("ID_ITEM"), Id_item, r);
        TSQLQuery& q = this->Consulta(QStringLiteral("SELECT R.*, P.UNIDADESAIDA FROM ") + this->Tabela()
                                          + QStringLiteral(" R INNER JOIN PEDIDOI P ON P.CODEMPRESA = R.CODEMPRESA "
                                                           "AND P.CODPEDIDO = R.CODPEDIDO AND P.CODPROD = R.CODPROD "
                                                           "AND P.CODGRADE = R.CODGRADE AND P.ID_ITEM = R.ID_ITEM WHERE ")
                                          + Onde.Texto,
                                      Onde);
        return LerLista(q, true);
    }
    bool InserirLinha(const M& Linha)
    {
        try {
            this->InserirModelo(const_cast<M*>(&Linha));
        } catch (const std::exception& e) {
            FalhaDeEscrita("inserir", nomeDao_, e);
        }
        return true;
    }
    // Each row inserted in list order; false at the first that is not.
    bool InserirTodas(const L& Lista)
    {
        for (const auto& linha : Lista.Itens())
            if (!InserirLinha(*linha))
                return false;
        return true;
    }
    // Deletes the rows where Onde holds; a call whose caller gave no value
    // (SemCondicao) is refused, for it would empty the table.
    bool ExcluirOnde(const TCondicaoSQL& Onde, bool SemCondicao)
    {
        try {
            if (SemCondicao)
                throw Exception(QStringLiteral("Condição não informada."));
            M modelo;
            this->ExcluirModelo(&modelo, Onde);
        } catch (const std::exception& e) {
            FalhaDeEscrita("apagar", nomeDao_, e);
        }
        return true;
    }

private:
    const char* nomeDao_;
};

}  // namespace pedidos
