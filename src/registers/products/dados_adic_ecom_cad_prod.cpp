#include "registers/products/dados_adic_ecom_cad_prod.h"

#include "registers/ecommerce/class_dados_adic_ecom.h"
#include "registers/ecommerce/dadosadicecom.h"
#include "registers/ecommerce/dadosadicecom_dao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraecom.h"
#include "registers/products/visao_cad_prod.h"
#include "rotinas/conexao/parametros_da_conexao.h"

using namespace Qt::Literals::StringLiterals;

TDadosAdicEcomCadProd::TDadosAdicEcomCadProd(TContextoCadProd& Contexto, IRotinasDadosAdicEcomCadProd& Rotinas)
    : ctx_(Contexto), rotinas_(Rotinas)
{
}

TDadosAdicEcomCadProd::~TDadosAdicEcomCadProd() = default;

void TDadosAdicEcomCadProd::PCarregaDadosAdicEcom(const QString& CodProd, int PrecoIndice, double Preco)
{
    dados_ = TDadosadicecomDao(ctx_.Conexao).Retornar(CodProd);
    if (dados_ && PrecoIndice >= 1 && PrecoIndice <= 4)
        dados_->SetPreco(Preco);
}

void TDadosAdicEcomCadProd::DefinirDadosAdicEcom(std::unique_ptr<TDadosadicecom> Dados)
{
    dados_ = std::move(Dados);
}

void TDadosAdicEcomCadProd::PLiberaDadosAdicEcom()
{
    dados_.reset();
}

void TDadosAdicEcomCadProd::PGravaDadosAdicEcom(const QString& CodProd, bool Inclusao)
{
    if (!dados_)
        return;
    TDadosadicecomDao dao(ctx_.Conexao);
    dados_->SetCodprod(CodProd);
    if (!Inclusao && TClassDadosAdicEcom(ctx_.Conexao).Existe(CodProd))
        dao.Atualizar(*dados_);
    else
        dao.Inserir(*dados_);
}

bool TDadosAdicEcomCadProd::recusa(const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    ctx_.Visao.MostrarAba(u"DadosIniciais"_s);
    ctx_.Visao.Focar(u"btnAdicEcom"_s);
    return false;
}

bool TDadosAdicEcomCadProd::FValidaDadosECommerce()
{
    if (!ctx_.Estado.Alteracao() || ctx_.Visao.Texto(u"chkIntegraProdEcom"_s) != u"S" || !dados_)
        return true;
    const auto paraecom = ParametrosDaConexao(ctx_.Conexao)->RetornaParaecom(ValoresLogin().FilialLogada);
    const int tipoGrade = rotinas_.TipoGrade();
    if (paraecom && paraecom->GetTipointegracao() == 2) {
        if (tipoGrade == 2)
            return recusa(u"Não é possível integrar produto com grade especial para loja virtual."_s);
        return true;
    }
    if (tipoGrade == 1 && dados_->GetCodatributo1().trimmed().isEmpty())
        return recusa(u"Informe o atributo de grade na tela de dados adicionais do e-commerce."_s);
    if (tipoGrade == 3 && dados_->GetCodatributo1().trimmed().isEmpty() && dados_->GetCodatributo2().trimmed().isEmpty())
        return recusa(u"Informe o atributo de grade nível 1 e nível 2 na tela de dados adicionais do e-commerce."_s);
    return true;
}
