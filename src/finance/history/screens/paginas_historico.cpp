#include "finance/history/screens/paginas_historico.h"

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
    // PageFotos "Fotos"
    // PageEmprestimo "Empréstimo", PageCartConv "Cartão/Convênio"
    // PageOS "O.S's"
    // pgDepositos "Depósitos bancários", pgMovDinheiro "Dinheiro"
    return paginas;
}
