/*
 * Supplies the customer history with its pages as a list of functions, one for each page. No page
 * is built here: a page comes into being when the caller runs its function with the shared state
 * and a parent widget, and it is handed over as a unique_ptr to the common interface.
 */
#include "finance/history/screens/paginas_historico.h"

#include "finance/history/screens/pagina_cartao_convenio.h"
#include "finance/history/screens/pagina_cheques.h"
#include "finance/history/screens/pagina_credito.h"
#include "finance/history/screens/pagina_emprestimo.h"
#include "finance/history/screens/pagina_ficha_historico.h"
#include "finance/history/screens/ficha_movimentos.h"
#include "finance/history/screens/ficha_nf.h"
#include "finance/history/screens/ficha_vencimentos.h"
#include "finance/history/screens/pagina_historico_fotos.h"
#include "finance/history/screens/pagina_historico_os.h"
#include "finance/history/screens/pagina_observacao.h"
#include "finance/history/screens/pagina_orcamentos_historico.h"
#include "finance/history/screens/pagina_trocas_historico.h"
#include "finance/history/screens/pagina_vendas_historico.h"
#include "finance/history/screens/paginas_depositos_dinheiro.h"

namespace {

// Makes such a function from a page class. The class must derive from IPaginaHistorico and accept
// the state and the parent as its constructor arguments.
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
    // The caller receives the functions in the order of these calls, so a new page's place in the
    // list is decided here.
    paginas.push_back(pagina<TPaginaFichaHistorico>());
    paginas.push_back(pagina<TFichaVencimentos>());
    paginas.push_back(pagina<TFichaMovimentos>());
    paginas.push_back(pagina<TPaginaVendasHistorico>());
    paginas.push_back(pagina<TPaginaOrcamentosHistorico>());
    paginas.push_back(pagina<TPaginaCheques>());
    paginas.push_back(pagina<TPaginaCredito>());
    paginas.push_back(pagina<TPaginaTrocasHistorico>());
    paginas.push_back(pagina<TFichaNf>());
    paginas.push_back(pagina<TPaginaObservacao>());
    paginas.push_back(pagina<TPaginaHistoricoFotos>());
    paginas.push_back(pagina<TPaginaEmprestimo>());
    paginas.push_back(pagina<TPaginaCartaoConvenio>());
    paginas.push_back(pagina<TPaginaHistoricoOS>());
    // These two share a class whose constructor also needs a Tipo, so the template does not fit
    // and their own functions are used.
    paginas.push_back(&NovaPaginaDepositos);
    paginas.push_back(&NovaPaginaDinheiro);
    return paginas;
}
