#include "finance/history/screens/paginas_historico.h"

#include "finance/history/screens/ficha_movimentos.h"
#include "finance/history/screens/ficha_nf.h"
#include "finance/history/screens/ficha_vencimentos.h"

std::vector<FabricaPaginaHistorico> fabricasPaginasHistorico()
{
    std::vector<FabricaPaginaHistorico> paginas;
    // FichaHistorico "Histórico"
    paginas.push_back([](TEstadoHistorico& E, QWidget* P) { return std::make_unique<TFichaVencimentos>(E, P); });
    paginas.push_back([](TEstadoHistorico& E, QWidget* P) { return std::make_unique<TFichaMovimentos>(E, P); });
    // FichaVendas "Vendas", FichaOrcamento "Orçamentos"
    // FichaChegues "Cheques", PageCredito "Crédito"
    // Trocas "Trocas"
    paginas.push_back([](TEstadoHistorico& E, QWidget* P) { return std::make_unique<TFichaNf>(E, P); });
    // PageObs "Observação"
    // PageFotos "Fotos"
    // PageEmprestimo "Empréstimo", PageCartConv "Cartão/Convênio"
    // PageOS "O.S's"
    // pgDepositos "Depósitos bancários", pgMovDinheiro "Dinheiro"
    return paginas;
}
