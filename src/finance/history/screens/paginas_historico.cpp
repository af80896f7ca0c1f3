#include "finance/history/screens/paginas_historico.h"

#include "finance/history/screens/pagina_ficha_historico.h"
#include "finance/history/screens/pagina_observacao.h"

std::vector<FabricaPaginaHistorico> fabricasPaginasHistorico()
{
    std::vector<FabricaPaginaHistorico> paginas;
    paginas.push_back([](TEstadoHistorico& Estado, QWidget* Pai) -> std::unique_ptr<IPaginaHistorico> {
        return std::make_unique<TPaginaFichaHistorico>(Estado, Pai);
    });
    // FichaVencimentos "Vencimentos", FichaMovimentos "Movimentos"
    // FichaVendas "Vendas", FichaOrcamento "Orçamentos"
    // FichaChegues "Cheques", PageCredito "Crédito"
    // Trocas "Trocas"
    // FichaNf "NF's"
    paginas.push_back([](TEstadoHistorico& Estado, QWidget* Pai) -> std::unique_ptr<IPaginaHistorico> {
        return std::make_unique<TPaginaObservacao>(Estado, Pai);
    });
    // PageFotos "Fotos"
    // PageEmprestimo "Empréstimo", PageCartConv "Cartão/Convênio"
    // PageOS "O.S's"
    // pgDepositos "Depósitos bancários", pgMovDinheiro "Dinheiro"
    return paginas;
}
