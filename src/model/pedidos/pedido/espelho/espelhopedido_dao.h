#pragma once

#include <QSet>

#include "core/db/dao_tabela.h"
#include "model/pedidos/pedido/espelho/espelhopedidoc.h"
#include "model/pedidos/pedido/espelho/espelhopedidoi.h"

#include <QString>
#include <memory>

// The DAV header mirrors (ESPELHOPEDIDOC) on the connection given (not
// owned), in whatever transaction it holds. A failing write raises "Ocorreu
// um erro ao tentar <inserir|atualizar|apagar> os dados da
// TEspelhopedidocDaoImpl." and the driver's text.
class TEspelhopedidocDaoImpl : public db::TDaoModelo<TEspelhopedidoc> {
public:
    explicit TEspelhopedidocDaoImpl(TCustomConnection* Conexao);

    bool Inserir(const TEspelhopedidoc& Espelho);
    // The digest and the customer of the row of the mirror's key.
    bool Atualizar(const TEspelhopedidoc& Espelho);
    bool Excluir(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
};

// The DAV item mirrors (ESPELHOPEDIDOI), as TEspelhopedidocDaoImpl; a failed
// insert raises its text after a carriage return.
class TEspelhopedidoiDaoImpl : public db::TDaoModelo<TEspelhopedidoi> {
public:
    explicit TEspelhopedidoiDaoImpl(TCustomConnection* Conexao);

    // The row of that key, or nullptr.
    std::unique_ptr<TEspelhopedidoi> Retornar(const QString& Codempresa, const QString& Tipopedido, int Sequencia,
                                              const QString& Codgrade, const QString& Codprod,
                                              const QString& Codpedido);
    // Retornar with the mirror's key. Raises "Erro ao obter registro de
    // espelho do item.\r" and the cause.
    std::unique_ptr<TEspelhopedidoi> RetornarEspelho(const TEspelhopedidoi& Espelho);
    // Whether the mirror's key has a row; inside a run (TCacheExecucao) the
    // keys of the mirror's order are read once and kept up to date by the
    // run's writes through this class.
    bool ExisteEspelho(const TEspelhopedidoi& Espelho);
    bool Inserir(const TEspelhopedidoi& Espelho);
    // The digest of the row of the mirror's key.
    bool Atualizar(const TEspelhopedidoi& Espelho);
    bool Excluir(const QString& Codempresa, const QString& Tipopedido, int Sequencia, const QString& Codgrade,
                 const QString& Codprod, const QString& Codpedido);
    // Excluir with the mirror's key. Raises "Erro ao deletar espelho do
    // item.\r" and the cause.
    bool ExcluirEspelho(const TEspelhopedidoi& Espelho);

private:
    // The keys of the order's mirrors kept for the run; nullptr outside one.
    std::shared_ptr<QSet<QString>> chavesDaExecucao(const QString& Codempresa, const QString& Tipopedido,
                                                    const QString& Codpedido);
    static TCondicaoSQL chave(const QString& Codempresa, const QString& Tipopedido, int Sequencia,
                              const QString& Codgrade, const QString& Codprod, const QString& Codpedido);
};
