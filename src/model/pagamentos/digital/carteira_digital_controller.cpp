/*
 * Answers a wallet question through one controller created on demand, with a DAO that lives only
 * for the call. Destroying the instance invalidates the pointers get() handed out before, and the
 * next get() creates a new one.
 */
#include "model/pagamentos/digital/carteira_digital_controller.h"

#include "core/conexao/conexao.h"
#include "model/pagamentos/digital/carteiradigital_dao.h"
#include "model/pedidos/falha_dao.h"

#include <memory>

namespace {
std::unique_ptr<TCarteiraDigitalController> g_controlador;
}

TCarteiraDigitalController* TCarteiraDigitalController::get()
{
    if (!g_controlador)
        g_controlador.reset(new TCarteiraDigitalController());
    return g_controlador.get();
}

void TCarteiraDigitalController::destruirInstancia()
{
    g_controlador.reset();
}

bool TCarteiraDigitalController::UsaZevirArid(int IdCarteira)
{
    try {
        TCarteiradigitalDAO dao(TConexao::getInstancia()->GetConexao());
        return dao.UsaZevirArid(IdCarteira);
    } catch (const std::exception& e) {
        // The empty prefix is why the raised text begins with a carriage return.
        pedidos::FalhaComClasse(QString(), e);
    }
}
