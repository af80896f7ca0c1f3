#pragma once

#include "sales/exchanges/contexto_lancamento_trocas.h"

#include <memory>

class TGradeLancamentoTrocas;
class TGravacaoLancamentoTrocas;
class TImpressaoTrocas;
class TItensOrigemTrocas;
class TModosLancamentoTrocas;
class TPesquisaOrigemTrocas;
class TSemOrigemTrocas;
class TTrocasGravadas;

// "Lançamento de Itens de Troca" without its widgets. The shared state is
// the context; each topic owns its own part and offers the others narrow
// calls:
//   Modos       creation, showing, modes, buttons, keys, resets, closing
//   Grade       the exchange grid, the credit customer, the number's keys,
//               the delivery button, a stored exchange shown
//   Pesquisa    the origin-document search and its filters
//   ItensOrigem the items of an origin document taken into the exchange
//               and the lines they become
//   SemOrigem   the item without an origin document
//   Impressao   the receipt and the two listings
//   Gravacao    "&OK": saving an include, an alteration or a deletion
//   Gravadas    loading, altering and deleting a stored exchange
class TMotorLancamentoTrocas {
public:
    TMotorLancamentoTrocas(IVisaoLancamentoTrocas& Visao, TSQLConnection* Conexao);
    ~TMotorLancamentoTrocas();
    TMotorLancamentoTrocas(const TMotorLancamentoTrocas&) = delete;
    TMotorLancamentoTrocas& operator=(const TMotorLancamentoTrocas&) = delete;

    TContextoLancamentoTrocas& Contexto() { return contexto_; }
    TModosLancamentoTrocas& Modos() { return *modos_; }
    TGradeLancamentoTrocas& Grade() { return *grade_; }
    TPesquisaOrigemTrocas& Pesquisa() { return *pesquisa_; }
    TItensOrigemTrocas& ItensOrigem() { return *itensOrigem_; }
    TSemOrigemTrocas& SemOrigem() { return *semOrigem_; }
    TImpressaoTrocas& Impressao() { return *impressao_; }
    TGravacaoLancamentoTrocas& Gravacao() { return *gravacao_; }
    TTrocasGravadas& Gravadas() { return *gravadas_; }

private:
    TContextoLancamentoTrocas contexto_;
    std::unique_ptr<TModosLancamentoTrocas> modos_;
    std::unique_ptr<TGradeLancamentoTrocas> grade_;
    std::unique_ptr<TPesquisaOrigemTrocas> pesquisa_;
    std::unique_ptr<TItensOrigemTrocas> itensOrigem_;
    std::unique_ptr<TSemOrigemTrocas> semOrigem_;
    std::unique_ptr<TImpressaoTrocas> impressao_;
    std::unique_ptr<TGravacaoLancamentoTrocas> gravacao_;
    std::unique_ptr<TTrocasGravadas> gravadas_;
};
