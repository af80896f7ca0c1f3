#include "registers/products/dados_adic_ecom_cad_prod.h"

#include "registers/ecommerce/class_dados_adic_ecom.h"
#include "registers/ecommerce/dadosadicecom.h"
#include "registers/ecommerce/dadosadicecom_dao.h"

TDadosAdicEcomCadProd::TDadosAdicEcomCadProd(TContextoCadProd& Contexto) : ctx_(Contexto) {}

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
