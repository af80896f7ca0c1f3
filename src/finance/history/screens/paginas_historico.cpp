#include "finance/history/screens/paginas_historico.h"

#include "finance/history/screens/pagina_historico_fotos.h"
#include "finance/history/screens/pagina_historico_os.h"
#include "finance/history/screens/pagina_orcamentos_historico.h"
#include "finance/history/screens/pagina_trocas_historico.h"
#include "finance/history/screens/pagina_vendas_historico.h"

namespace {

template <class Pagina>
FabricaPaginaHistorico pagina()
{
    return [](TEstadoHistorico& Estado, QWidget* Pai) -> std::unique_ptr<IPaginaHistorico> {
        return std::make_unique<Pagina>(Estado, Pai);
    };
}

}  // namespace

std::vector<FabricaPaginaHistorico> fabricasPaginasHistorico()
{
    std::vector<FabricaPaginaHistorico> paginas;
    // FichaHistorico "Histórico"
    // FichaVencimentos "Vencimentos", FichaMovimentos "Movimentos"
    paginas.push_back(pagina<TPaginaVendasHistorico>());
    paginas.push_back(pagina<TPaginaOrcamentosHistorico>());
    // FichaChegues "Cheques", PageCredito "Crédito"
    paginas.push_back(pagina<TPaginaTrocasHistorico>());
    // FichaNf "NF's"
    // PageObs "Observação"
    paginas.push_back(pagina<TPaginaHistoricoFotos>());
    // PageEmprestimo "Empréstimo", PageCartConv "Cartão/Convênio"
    paginas.push_back(pagina<TPaginaHistoricoOS>());
    // pgDepositos "Depósitos bancários", pgMovDinheiro "Dinheiro"
    return paginas;
}
