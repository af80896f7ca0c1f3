#pragma once

#include "core/db/coluna_modelo.h"
#include "registers/partners/dados_integracao_b2b.h"
#include "registers/partners/prazos_b2b.h"

#include <QMetaType>
#include <QString>
#include <memory>

// The link of a supplier and branch to a distributor's B2B service (a
// DISTRIBUIDORB2B row), with its payment terms and integration data. Both
// lists start empty and belong to the link.
class TDistribuidorb2b {
    Q_GADGET
    MOVANTA_COLUNA(int, Codigodistribuidor, 0)
    MOVANTA_COLUNA(QString, Nomedistribuidor, {})
    MOVANTA_COLUNA(int, Tipodistribuidor, 0)
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Urlwebservice, {})
    MOVANTA_COLUNA(QString, Emailparceiro, {})
public:
    TDistribuidorb2b();
    ~TDistribuidorb2b();
    TDistribuidorb2b(const TDistribuidorb2b&) = delete;
    TDistribuidorb2b& operator=(const TDistribuidorb2b&) = delete;

    TColPrazosb2b* GetPrazos() const { return prazos_.get(); }
    TColDadosintegracaob2b* GetDadosIntegracao() const { return dados_.get(); }
    // The list given replaces the one held (an empty one for none).
    void SetPrazos(std::unique_ptr<TColPrazosb2b> Prazos);
    void SetDadosIntegracao(std::unique_ptr<TColDadosintegracaob2b> Dados);

private:
    std::unique_ptr<TColPrazosb2b> prazos_;
    std::unique_ptr<TColDadosintegracaob2b> dados_;
};
