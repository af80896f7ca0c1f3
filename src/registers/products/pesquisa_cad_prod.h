#pragma once

#include <QString>

class IPortaCadProd;
class IRotinasModosCadProd;
class TModosCadProd;
struct TContextoCadProd;

// Finding a product from the product register without the window: the
// search dialog and its configuration, the selection and listing screen,
// the shown state a found product is brought to, and stepping to the
// previous or next product by code or by description.
class TPesquisaCadProd {
public:
    TPesquisaCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta, IRotinasModosCadProd& Rotinas,
                     TModosCadProd& Modos);

    void BtPesqClick();
    // The search button's menu entry "Configurar Pesquisa".
    void PesquisaClick();
    void BtProcuraClick();
    void BtListaClick();
    void BtAnteriorClick() { PProdutoAnterior(); }
    void BtProximoClick() { PProdutoPosterior(); }
    void PProdutoAnterior();
    void PProdutoPosterior();

    // The product in the controls brought to the shown state "P".
    void VoltaCons();
    // Buttons and fields back after an in-form search panel.
    void PVoltarDaPesquisa();

private:
    void navegar(bool Posterior);

    TContextoCadProd& ctx_;
    IPortaCadProd& porta_;
    IRotinasModosCadProd& rotinas_;
    TModosCadProd& modos_;
};
