/*
 * Stores and fetches the parent row of a product by CODPROD_KXE, with the generic model DAO doing
 * the SQL. The two writes share one error path: whatever std::exception the base raises goes
 * through ecomPaiFalha, which adds the action, the code and the cause. Reads have no such wrapper.
 */
#include "model/produto/cadastro/ecom_produto_pai_dao.h"

#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Does not return, so a failed write cannot reach the "return true" after its catch block.
[[noreturn]] void ecomPaiFalha(const QString& Acao, const TRegistroEcom_produto_pai& Registro,
                               const std::exception& Causa)
{
    db::RelancarComMensagem(u"Ocorreu um erro ao tentar %1 os dados da TEcom_produto_paiDao.\rCodprod_kxe:  "_s.arg(Acao)
                                + Registro.GetCodprod_kxe() + u"\rMotivo: "_s + MensagemDe(Causa),
                            Causa);
}

}  // namespace

TEcom_produto_paiDao::TEcom_produto_paiDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, u"ECOM_PRODUTO_PAI"_s, {u"CODPROD_KXE"_s})
{
}

std::unique_ptr<TRegistroEcom_produto_pai> TEcom_produto_paiDao::Retornar(const QString& Codprod_kxe)
{
    return Primeiro(TCondicaoSQL(u"CODPROD_KXE = :CODPROD_KXE"_s, {{u"CODPROD_KXE"_s, Codprod_kxe}}));
}

bool TEcom_produto_paiDao::Inserir(const TRegistroEcom_produto_pai& Registro)
{
    try {
        // InserirModelo takes a non-const pointer, unlike AtualizarModelo, hence the cast on a
        // record the caller passed as const.
        InserirModelo(const_cast<TRegistroEcom_produto_pai*>(&Registro));
    } catch (const std::exception& e) {
        ecomPaiFalha(u"inserir"_s, Registro, e);
    }
    return true;
}

bool TEcom_produto_paiDao::Atualizar(const TRegistroEcom_produto_pai& Registro)
{
    try {
        AtualizarModelo(&Registro);
    } catch (const std::exception& e) {
        ecomPaiFalha(u"atualizar"_s, Registro, e);
    }
    return true;
}

std::unique_ptr<TRegistroEcom_produto_pai> TEcom_produto_paiDao::RetornaPai(TCustomConnection* Conexao,
                                                                           const QString& Codprod_kxe)
{
    // The temporary DAO dies with this statement; the record outlives it because the caller
    // receives its ownership.
    return TEcom_produto_paiDao(Conexao).Retornar(Codprod_kxe);
}
