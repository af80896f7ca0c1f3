#include "registers/ecommerce/screens/ecommerce_produto_telas.h"

#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/screens/frm_basico.h"
#include "registers/ecommerce/dadosadicecom.h"
#include "registers/ecommerce/screens/cad_produto_ecom.h"
#include "registers/ecommerce/screens/frm_dados_adic_ecom.h"
#include "registers/ecommerce/screens/frm_dados_ecomerce.h"

using namespace Qt::Literals::StringLiterals;

bool TEcommerceProdutoTelas::EditarDadosAdicionais(const TAberturaDadosAdicEcom& Abertura, TDadosadicecom* Dados,
                                                   std::unique_ptr<TDadosadicecom>& Novo)
{
    return TfrmDadosAdicEcom::Abrir(Abertura, Dados, &Novo);
}

void TEcommerceProdutoTelas::AbrirDadosProdutoEcommerce(const QString& CodProd)
{
    TFCadProdutoECom::AbreCadastroProdutoECom(CodProd);
}

void TEcommerceProdutoTelas::AbrirVisaoEcommerce(const QString& CodProd)
{
    TFrmDadosEComerce::MostraDadosEComerce(nullptr, CodProd, TFrmBasico::ConexaoPrincipal());
}

void TEcommerceProdutoTelas::Registrar()
{
    static TEcommerceProdutoTelas telas;
    Registro<IEcommerceProduto>::registrar(&telas);
}
