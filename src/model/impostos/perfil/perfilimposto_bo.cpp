/*
 * Checks tax codes by looking each one up with a DAO built for that call; a code exists when the
 * DAO returns an object. The four checks go through one helper, which supplies the shared
 * connection and puts the check's own prefix before the text of a failure. The object itself holds
 * no data.
 */
#include "model/impostos/perfil/perfilimposto_bo.h"

#include "model/impostos/codigos/cfop/cfop_dao.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "model/impostos/codigos/situacoes/csosn_dao.h"
#include "model/impostos/codigos/situacoes/cst_dao.h"
#include "refdata/fiscal/cst_cfop_dao.h"

#include <memory>

namespace {

// Returns the holder by reference, so that creating and destroying act on the same pointer.
std::unique_ptr<TPerfilImpostoBO>& instanciaBO()
{
    static std::unique_ptr<TPerfilImpostoBO> instancia;
    return instancia;
}

// The connection is obtained inside the try, so a failure to get it carries the prefix as well. A
// code that is not found is no failure: it comes back as false.
template <class F>
bool validar(const QString& Prefixo, F&& Consulta)
{
    try {
        return Consulta(TConexao::getInstancia()->GetConexao());
    } catch (const std::exception& e) {
        throw Exception(Prefixo + MensagemDe(e));
    }
}

}  // namespace

TPerfilImpostoBO* TPerfilImpostoBO::getInstancia()
{
    auto& instancia = instanciaBO();
    if (!instancia)
        instancia.reset(new TPerfilImpostoBO());
    return instancia.get();
}

// Pointers handed out before this call become invalid; the next getInstancia builds a new object.
void TPerfilImpostoBO::DestroyInstancia()
{
    instanciaBO().reset();
}

bool TPerfilImpostoBO::ExisteCST(const QString& Cst)
{
    return validar(QStringLiteral("Falha ao validar CST. \r"),
                   [&](TSQLConnection* c) { return TCstDaoImpl(c).RetornarCst(Cst) != nullptr; });
}

bool TPerfilImpostoBO::ExisteCFOP(const QString& Cfop)
{
    return validar(QStringLiteral("Falha ao validar CFOP do item. \r"),
                   [&](TSQLConnection* c) { return TCfopDao(c).RetornarCfop(Cfop) != nullptr; });
}

bool TPerfilImpostoBO::ExisteCSOSN(const QString& Csosn)
{
    return validar(QStringLiteral("Falha ao validar CSOSN. \r"),
                   [&](TSQLConnection* c) { return TCsosnDao(c).RetornarCsosn(Csosn) != nullptr; });
}

bool TPerfilImpostoBO::ExisteCSTCFOP(const QString& Cst, const QString& Cfop)
{
    return validar(QStringLiteral("Falha ao validar vinculo entre o CST e CFOP do item. \r"),
                   [&](TSQLConnection* c) { return TCst_cfopDao(c).Busca(Cst, Cfop) != nullptr; });
}
