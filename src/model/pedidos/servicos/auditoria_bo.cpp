/*
 * Hands a given audit record to a DAO created for that one call on the shared connection, through
 * a single lazily created instance.
 */
#include "model/pedidos/servicos/auditoria_bo.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/servicos/auditoria_dao.h"

#include <memory>

namespace {

std::unique_ptr<TAuditoriaBO> g_auditoriaBO;

}  // namespace

TAuditoriaBO* TAuditoriaBO::getInstancia()
{
    if (!g_auditoriaBO)
        g_auditoriaBO.reset(new TAuditoriaBO());
    return g_auditoriaBO.get();
}

void TAuditoriaBO::destruirInstancia()
{
    // The next getInstancia builds a new object, so pointers obtained earlier must not be used
    // after this.
    g_auditoriaBO.reset();
}

bool TAuditoriaBO::RegistraAuditoria(const TAuditoria* Auditoria)
{
    if (!Auditoria)
        return false;
    try {
        TAuditoriaDAO(TConexao::getInstancia()->GetConexao()).Inserir(*Auditoria);
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8("Falha ao registrar Log da movimentação.\r") + MensagemDe(e));
    }
    return true;
}
