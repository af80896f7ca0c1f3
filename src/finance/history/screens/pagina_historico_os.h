#pragma once

#include "finance/history/screens/pagina_historico.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QCheckBox;
class QTabWidget;
class TGradePesquisa;
class TOrdensServicoHistorico;

// The customer history's "O.S's" page (PageOS): the customer's service
// orders of the logged branch (GridOs), with the services (GridServicos)
// and parts (GridPecas) of the current one, reloaded whenever it changes.
// Cancelled orders and quotes past their validity show only when their
// boxes are checked.
class TPaginaHistoricoOS : public IPaginaHistorico {
public:
    TPaginaHistoricoOS(TEstadoHistorico& Estado, QWidget* Pai);
    ~TPaginaHistoricoOS() override;

    QString Nome() const override;
    QString Titulo() const override;
    QWidget* Widget() override { return widget_; }
    void Carregar() override;

    void PCarregaOrdensServico();
    void PCarregaServicosOS();
    void PCarregaPecasOS();
    void cbOsCancClick();
    void cbOrcVencClick();
    void DsOrdemServicoDataChange();

private:
    // A box's click reloads the page; an error is shown in place of reaching
    // the event loop.
    void recarregar();

    TEstadoHistorico& estado_;
    QPointer<QWidget> widget_;
    std::unique_ptr<TOrdensServicoHistorico> dados_;
    QCheckBox* cbOsCanc;
    QCheckBox* cbOrcVenc;
    TGradePesquisa* GridOs;
    QTabWidget* PageControlOS;
    QWidget* TabServicos;
    QWidget* TabPecas;
    TGradePesquisa* GridServicos;
    TGradePesquisa* GridPecas;
    bool carregando_ = false;
};
