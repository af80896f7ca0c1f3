/*
 * Joins the link row, its payment terms and its integration data into one object, and lets the
 * deletion guard ask whether a supplier has a link. The link is read first because its distributor
 * code is the key of the other two reads. Each read asks TConexao for the connection again instead
 * of keeping it.
 */
#include "registers/partners/distribuidor_b2b_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/interface/visao_controles.h"
#include "params/parametros_bo.h"
#include "registers/partners/dados_integracao_b2b_dao.h"
#include "registers/partners/distribuidor_b2b_dao.h"
#include "registers/partners/prazos_b2b_dao.h"

TDistribuidorB2BBO* TDistribuidorB2BBO::getInstancia()
{
    static TDistribuidorB2BBO* instancia = new TDistribuidorB2BBO;
    return instancia;
}

TCustomConnection* TDistribuidorB2BBO::conexao()
{
    return TConexao::getInstancia()->GetConexao();
}

std::unique_ptr<TDistribuidorb2b> TDistribuidorB2BBO::RetornaDistribuidor(const QString& CodFornec,
                                                                         const QString& CodEmpresa,
                                                                         bool CarregaPrazos)
{
    auto distribuidor = TDistribuidorb2bDao(conexao()).RetornaDistribuidor(CodFornec, CodEmpresa);
    if (!distribuidor)
        return nullptr;
    // The bool parameter hides the method of the same name, hence this->. When it is false the
    // link keeps the empty list it was built with.
    if (CarregaPrazos)
        this->CarregaPrazos(*distribuidor);
    distribuidor->SetDadosIntegracao(RetornaDadosIntegracao(distribuidor->GetCodigodistribuidor()));
    return distribuidor;
}

void TDistribuidorB2BBO::CarregaPrazos(TDistribuidorb2b& Distribuidor)
{
    Distribuidor.SetPrazos(TPrazosb2bDao(conexao()).RetornaPrazos(Distribuidor.GetCodigodistribuidor()));
}

std::unique_ptr<TColDadosintegracaob2b> TDistribuidorB2BBO::RetornaDadosIntegracao(int CodigoDistribuidor)
{
    auto dados = TDadosintegracaob2bDao(conexao())
                     .RetornaLista(TCondicaoSQL(QStringLiteral("CODIGODISTRIBUIDOR = :CODIGODISTRIBUIDOR"),
                                                {{QStringLiteral("CODIGODISTRIBUIDOR"), CodigoDistribuidor}}));
    // The DAO answers nullptr for no rows; callers of this method get an empty list instead.
    return dados ? std::move(dados) : std::make_unique<TColDadosintegracaob2b>();
}

bool TDistribuidorB2BBO::FornecedorVinculado(const QString& CodFornec)
{
    // The empty branch leaves the branch filter out of the query, so a link in any branch counts.
    // The payment terms are not loaded, since only existence matters here.
    return RetornaDistribuidor(CodFornec, QString(), false) != nullptr;
}

TGuardaB2BFornecedor::TGuardaB2BFornecedor(IVisaoControles* Visao, QString ControleCodigo)
    : visao_(Visao), controleCodigo_(std::move(ControleCodigo))
{
}

bool TGuardaB2BFornecedor::FFornecedorVinculadoB2B(const QString& CodFornec)
{
    // Tested before the link: with the parameter missing or 0 the answer is false and
    // DISTRIBUIDORB2B is not queried.
    const auto integracao = TParametrosBO::getInstancia()->RetornaParaDiv(QStringLiteral("UTILIZAINTEGRACAOB2B"));
    if (!integracao || integracao->GetCampoInteger() == 0)
        return false;
    if (!TDistribuidorB2BBO::getInstancia()->FornecedorVinculado(CodFornec))
        return false;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("Não será permitido a exclusão pois o fornecedor está vinculado a um distribuidor B2B."));
    if (visao_ && visao_->Habilitado(controleCodigo_) && visao_->Visivel(controleCodigo_))
        visao_->Focar(controleCodigo_);
    return true;
}
