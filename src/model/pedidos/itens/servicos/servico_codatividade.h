#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/dao_tabela.h"

#include <QMetaType>
#include <QString>
#include <memory>

// The activity code of a service product in a city: one
// SERVICO_CODATIVIDADE row.
class TServico_codatividade {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codmunicipio, {})
    MOVANTA_COLUNA(QString, Codigoatividade, {})
    MOVANTA_COLUNA(QString, Codigolistaservico, {})
};

// SERVICO_CODATIVIDADE on the connection given (not owned).
class TServico_codatividadeDao : public db::TDaoModelo<TServico_codatividade> {
public:
    explicit TServico_codatividadeDao(TCustomConnection* Conexao);

    // The product's activity code in the city, or nullptr.
    std::unique_ptr<TServico_codatividade> RetornaCodigoAtividade(const QString& Codprod,
                                                                  const QString& Codmunicipio);
    // The product's activity and list item in the city: written over the
    // row of the product and city, or a new one (servico_codatividade_dao.cpp).
    void GravaCodigoAtividade(const QString& Codprod, const QString& Codmunicipio, const QString& Codigoatividade,
                              const QString& Codigolistaservico);
    // The service × activity code screen's save: every row of the product
    // deleted, and one row added.
    void ExcluirDoProduto(const QString& Codprod);
    void Incluir(const TServico_codatividade& Linha);

    // The entry form's item entry and item taxes (invoicing/entryform/itementry, taxes).
    // Whether the product has a row with an activity code (not NULL).
    bool TemCodigoAtividade(const QString& Codprod);
    // Whether the product has a row with an activity code that is not blank.
    bool TemCodigoAtividadePreenchido(const QString& Codprod);
};
