#include "finance/history/screens/paginas_historico.h"

#include "finance/history/screens/pagina_orcamentos_historico.h"
#include "finance/history/screens/pagina_trocas_historico.h"
#include "finance/history/screens/pagina_vendas_historico.h"

std::vector<FabricaPaginaHistorico> fabricasPaginasHistorico()
{
    std::vector<FabricaPaginaHistorico> paginas;
    // FichaHistorico "Histórico"
    // FichaVencimentos "Vencimentos", FichaMovimentos "Movimentos"
    paginas.push_back([](TEstadoHistorico& Estado, QWidget* Pai) -> std::unique_ptr<IPaginaHistorico> {
        return std::make_unique<TPaginaVendasHistorico>(Estado, Pai);
    });
    paginas.push_back([](TEstadoHistorico& Estado, QWidget* Pai) -> std::unique_ptr<IPaginaHistorico> {
        return std::make_unique<TPaginaOrcamentosHistorico>(Estado, Pai);
    });
    // FichaChegues "Cheques", PageCredito "Crédito"
    paginas.push_back([](TEstadoHistorico& Estado, QWidget* Pai) -> std::unique_ptr<IPaginaHistorico> {
        return std::make_unique<TPaginaTrocasHistorico>(Estado, Pai);
    });
    // FichaNf "NF's"
    // PageObs "Observação"
    // PageFotos "Fotos"
    // PageEmprestimo "Empréstimo", PageCartConv "Cartão/Convênio"
    // PageOS "O.S's"
    // pgDepositos "Depósitos bancários", pgMovDinheiro "Dinheiro"
    return paginas;
}
