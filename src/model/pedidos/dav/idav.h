#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class TItem;
class TParamdav;
class TSQLConnection;
class TVenda;

// The document a sale is saved as (DAV, pre-sale, DAV quote, order, billed
// DAV): how it is numbered, what entering an item writes, and the save of
// the whole sale in one transaction. The sale holds its document.
class IDav {
public:
    virtual ~IDav() = default;

    // Called by a sales screen for each item entered or changed; a new
    // item joins the sale's list.
    virtual void ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item) = 0;
    // Writes the document, its items and everything attached in one
    // transaction.
    virtual void Gravar(TVenda& Venda) = 0;
    // The DAV number the header of a new sale stores in ID_DAVPV.
    virtual QString GerarNumeroDAV(TVenda& Venda) = 0;
};

// Chooses the document class of a sale kind. The document classes register
// their choice once (Registro<TFactoryDAV::TFabrica>); kinds that have no document (3, 4, 5, 7, 8,
// 9, above 10) give none.
class TFactoryDAV {
public:
    struct TFabrica : FuncaoRegistrada<std::shared_ptr<IDav>(TSQLConnection* Conexao, uint8_t TipoDAV,
                                                         std::shared_ptr<const TParamdav> Paramdav,
                                                         const QString& Codempresa)> {};

    // Raises "Erro ao obter tipo de venda.\r" and the cause; a kind that has
    // a document while no document classes are registered is such a cause.
    static std::shared_ptr<IDav> ObterTipoDeVenda(TSQLConnection* Conexao, uint8_t TipoDAV,
                                                  std::shared_ptr<const TParamdav> Paramdav,
                                                  const QString& Codempresa);
    // Whether the kind has a document class: 0, 1, 2, 6 and 10.
    static bool TemDocumento(uint8_t TipoDAV);
};
