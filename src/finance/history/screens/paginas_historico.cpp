#include "finance/history/screens/paginas_historico.h"

#include "finance/history/screens/pagina_cartao_convenio.h"
#include "finance/history/screens/pagina_cheques.h"
#include "finance/history/screens/pagina_credito.h"
#include "finance/history/screens/pagina_emprestimo.h"
#include "finance/history/screens/paginas_depositos_dinheiro.h"

std::vector<FabricaPaginaHistorico> fabricasPaginasHistorico()
{
    std::vector<FabricaPaginaHistorico> paginas;
    // FichaHistorico "Histórico"
    // FichaVencimentos "Vencimentos", FichaMovimentos "Movimentos"
    // FichaVendas "Vendas", FichaOrcamento "Orçamentos"
    paginas.push_back([](TEstadoHistorico& e, QWidget* p) { return std::make_unique<TPaginaCheques>(e, p); });
    paginas.push_back([](TEstadoHistorico& e, QWidget* p) { return std::make_unique<TPaginaCredito>(e, p); });
    // Trocas "Trocas"
    // FichaNf "NF's"
    // PageObs "Observação"
    // PageFotos "Fotos"
    paginas.push_back([](TEstadoHistorico& e, QWidget* p) { return std::make_unique<TPaginaEmprestimo>(e, p); });
    paginas.push_back([](TEstadoHistorico& e, QWidget* p) { return std::make_unique<TPaginaCartaoConvenio>(e, p); });
    // PageOS "O.S's"
    paginas.push_back(&NovaPaginaDepositos);
    paginas.push_back(&NovaPaginaDinheiro);
    return paginas;
}
