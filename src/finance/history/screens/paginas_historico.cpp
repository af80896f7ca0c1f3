#include "finance/history/screens/paginas_historico.h"

#include "finance/history/screens/pagina_historico_fotos.h"
#include "finance/history/screens/pagina_historico_os.h"

std::vector<FabricaPaginaHistorico> fabricasPaginasHistorico()
{
    std::vector<FabricaPaginaHistorico> paginas;
    // FichaHistorico "Histórico"
    // FichaVencimentos "Vencimentos", FichaMovimentos "Movimentos"
    // FichaVendas "Vendas", FichaOrcamento "Orçamentos"
    // FichaChegues "Cheques", PageCredito "Crédito"
    // Trocas "Trocas"
    // FichaNf "NF's"
    // PageObs "Observação"
    paginas.push_back([](TEstadoHistorico& Estado, QWidget* Pai) -> std::unique_ptr<IPaginaHistorico> {
        return std::make_unique<TPaginaHistoricoFotos>(Estado, Pai);
    });
    // PageEmprestimo "Empréstimo", PageCartConv "Cartão/Convênio"
    paginas.push_back([](TEstadoHistorico& Estado, QWidget* Pai) -> std::unique_ptr<IPaginaHistorico> {
        return std::make_unique<TPaginaHistoricoOS>(Estado, Pai);
    });
    // pgDepositos "Depósitos bancários", pgMovDinheiro "Dinheiro"
    return paginas;
}
